#!/usr/bin/env bash
# Builds Zvarne with its tests and runs every test: the normal build; the
# parts without widgets again under ThreadSanitizer; and again under Address-
# and UndefinedBehaviorSanitizer, with the file readers' fuzz targets.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

# The builds are the presets of CMakePresets.json; each test preset sets its own environment.
scripts/build.sh tests
ctest --preset tests -j "$(nproc)"

scripts/build.sh tsan
ctest --preset tsan -j "$(nproc)"

scripts/build.sh asan
ctest --preset asan -j "$(nproc)"
