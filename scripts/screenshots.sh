#!/usr/bin/env bash
# Renders the main window in its main states into docs/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh tests
mkdir -p docs/screenshots
build-test/tools/zvarne-screenshots docs/screenshots
ls docs/screenshots
