#!/usr/bin/env bash
# Builds Zvarne and starts it. Arguments are passed to the application.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh build -DZVARNE_BUILD_TESTS=OFF -DZVARNE_BUILD_BENCH=OFF
exec build/app/zvarne "$@"
