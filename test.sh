#!/usr/bin/env bash
# Builds Zvarne with its tests and runs every test: the normal build, then the
# engine again under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

scripts/build.sh build-test
ctest --test-dir build-test --output-on-failure -j "$(nproc)"

scripts/build.sh build-tsan -DZVARNE_ENGINE_ONLY=ON -DZVARNE_SANITIZER=thread -DCMAKE_CXX_COMPILER=clang++
TSAN_OPTIONS="halt_on_error=1" ctest --test-dir build-tsan --output-on-failure -j "$(nproc)"
