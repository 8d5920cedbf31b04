#!/usr/bin/env bash
# Configures and builds one of the presets of CMakePresets.json (release,
# tests, tsan, asan, package) in its folder. Usage: build.sh PRESET [CMAKE ARGS...]
# Options in ZVARNE_CMAKE_ARGS (for example -DZVARNE_WARNINGS_AS_ERRORS=ON) are
# added to every configuration. A folder configured with other options than
# these, or from another CMakePresets.json, is configured afresh, so a changed
# option (or compiler) always takes.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="$1"; shift
case "$preset" in
  release) folder=build ;;
  tests) folder=build-test ;;
  tsan | asan | package) folder="build-$preset" ;;
  *) echo "build.sh: no preset '$preset' (release, tests, tsan, asan, package)" >&2; exit 2 ;;
esac
read -r -a extra <<< "${ZVARNE_CMAKE_ARGS:-}"
args=(--preset "$preset" "$@" "${extra[@]}")
configured="${args[*]} presets:$(sha256sum CMakePresets.json | cut -d' ' -f1)"
stamp="$folder/zvarne-configure-args"
if [ ! -f "$folder/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$configured" ]; then
  rm -rf "$folder"
  cmake "${args[@]}"
  printf '%s' "$configured" > "$stamp"
fi
cmake --build --preset "$preset" -j "$(nproc)"
