#!/bin/sh
# Installs every Debian package that building, testing and playing Kestrove needs.
# Runs apt-get as root, through sudo otherwise; a second run finds nothing missing and
# does nothing.
set -eu

PACKAGES="cmake ninja-build g++ clang libclang-rt-14-dev clang-format-14 pkg-config
  libsdl2-dev libsdl2-mixer-dev libcairo2-dev libfreetype-dev libsqlite3-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  python3 xvfb xdotool fonts-dejavu-core xdg-utils
  emscripten chromium python3-fonttools python3-brotli"
# Node.js may come from elsewhere than Debian, with npm inside it: any node and npm will do.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  PACKAGES="$PACKAGES nodejs npm"
fi

missing=""
for package in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $package"
  fi
done
[ -z "$missing" ] && exit 0

echo "setup: installing$missing" >&2
if [ "$(id -u)" -eq 0 ]; then
  run_as_root=""
elif command -v sudo >/dev/null 2>&1; then
  run_as_root="sudo"
else
  echo "setup: these packages are missing and neither root nor sudo is available:$missing" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$run_as_root apt-get update
# shellcheck disable=SC2086  # the list is split on purpose
$run_as_root apt-get install -y --no-install-recommends $missing
