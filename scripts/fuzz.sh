#!/bin/sh
# Runs each libFuzzer target of a build configured with -DKESTROVE_FUZZ=ON for a bounded
# time, seeded from its corpus in the repository. What the fuzzer adds goes to a scratch
# folder in the build, never into the repository. A crash, a leak, a failed check or an input
# slower than 10 s fails the run; the input that did it is kept next to the scratch folder.
#   scripts/fuzz.sh BUILD_DIR [SECONDS_EACH]
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?usage: scripts/fuzz.sh BUILD_DIR [SECONDS_EACH]}" && pwd)"
seconds="${2:-10}"
scratch="$build/fuzz"

# fuzzer (in the build) | its corpus (in the repository) | libFuzzer options
targets="tests/platform/fuzz_content_loader|tests/fixtures/core|-dict=$root/tests/platform/fuzz_content.dict
tests/app/fuzz_script_parser|tests/replays|
tests/services/fuzz_stored_fields|tests/fixtures/services/stored_fields|"

status=0
echo "$targets" | while IFS='|' read -r fuzzer corpus options; do
  name="$(basename "$fuzzer")"
  mkdir -p "$scratch/$name"
  log="$scratch/$name.log"
  # shellcheck disable=SC2086  # options are split on purpose
  if "$build/$fuzzer" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$scratch/$name-" \
      $options "$scratch/$name" "$root/$corpus" >"$log" 2>&1; then
    echo "fuzz: $name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" || echo done)" >&2
  else
    tail -n 40 "$log" >&2
    echo "fuzz: $name FAILED (its log: $log)" >&2
    exit 1
  fi
done || status=1
exit $status
