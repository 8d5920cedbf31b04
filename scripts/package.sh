#!/usr/bin/env bash
# Builds the Debian package zvarne_VERSION_amd64.deb into the repository root:
# a release build installed to /usr, its dependencies computed by dpkg-shlibdeps.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --packaging
scripts/build.sh package
rm -f build-package/zvarne_*.deb
(cd build-package && cpack -G DEB)
rm -f zvarne_*.deb
mv build-package/zvarne_*.deb .
ls zvarne_*.deb
