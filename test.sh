#!/usr/bin/env bash
# Builds Zvarne with its tests and runs every test: the normal build; the
# parts without widgets again under ThreadSanitizer; and again under Address-
# and UndefinedBehaviorSanitizer, with the file readers' fuzz targets.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

scripts/build.sh build-test -DZVARNE_BUILD_BENCH=ON
ctest --test-dir build-test --output-on-failure -j "$(nproc)"

sanitized=(-DZVARNE_WITH_QT=OFF -DZVARNE_BUILD_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++)
scripts/build.sh build-tsan "${sanitized[@]}" -DZVARNE_SANITIZER=thread
TSAN_OPTIONS="halt_on_error=1" ctest --test-dir build-tsan --output-on-failure -j "$(nproc)"

scripts/build.sh build-asan "${sanitized[@]}" -DZVARNE_SANITIZER=address -DZVARNE_BUILD_FUZZ=ON
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
