#!/bin/sh
# Checks that every C++ file of the repository is formatted as .clang-format says: prints
# each file that deviates and fails; a clean tree passes. `clang-format-14 -i FILE` formats
# one. The version is fixed so that the check and the formatting agree on every machine.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
format="${CLANG_FORMAT:-clang-format-14}"
if ! command -v "$format" >/dev/null 2>&1; then
  echo "check_format: $format not found: install the Debian package clang-format-14" >&2
  exit 1
fi

cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files="$(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')"
else
  files="$(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)"
fi

deviating="$(echo "$files" | xargs -r -n 20 -P 4 sh -c '
  for f; do [ -f "$f" ] && ! "$0" --dry-run --Werror "$f" >/dev/null 2>&1 && echo "$f"; done
  exit 0' "$format" | sort)"
if [ -n "$deviating" ]; then
  echo "$deviating"
  echo "check_format: $(echo "$deviating" | wc -l) file(s) deviate from .clang-format" \
       "(format one with $format -i FILE)" >&2
  exit 1
fi
