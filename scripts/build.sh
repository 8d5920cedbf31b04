#!/usr/bin/env bash
# Configures and builds one build folder. Usage: build.sh FOLDER [CMAKE ARGS...]
# Options in ZVARNE_CMAKE_ARGS (for example -DZVARNE_WARNINGS_AS_ERRORS=ON) are
# added to every configuration. A folder configured with other options than
# these is configured afresh, so a changed option (or compiler) always takes.
set -euo pipefail
cd "$(dirname "$0")/.."
folder="$1"; shift
read -r -a extra <<< "${ZVARNE_CMAKE_ARGS:-}"
args=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" "${extra[@]}")
stamp="$folder/zvarne-configure-args"
if [ ! -f "$folder/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "${args[*]}" ]; then
  rm -rf "$folder"
  cmake -S . -B "$folder" "${args[@]}"
  printf '%s' "${args[*]}" > "$stamp"
fi
cmake --build "$folder" -j "$(nproc)"
