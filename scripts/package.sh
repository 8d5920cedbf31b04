#!/usr/bin/env bash
# Builds the Debian packages zvarne_VERSION_amd64.deb (the window and
# zvarne-cli) and zvarne-web_VERSION_amd64.deb (the web view and its systemd
# unit) into the repository root: a release build installed to /usr, their
# dependencies computed by dpkg-shlibdeps.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --packaging
scripts/build.sh package
rm -f build-package/zvarne_*.deb build-package/zvarne-web_*.deb
(cd build-package && cpack -G DEB)
rm -f zvarne_*.deb zvarne-web_*.deb
# Both or neither: a missing one fails here rather than in the checks.
for name in zvarne zvarne-web; do
  built=(build-package/"${name}"_*.deb)
  [ -f "${built[0]}" ] || { echo "package.sh: cpack made no $name package" >&2; exit 1; }
done
mv build-package/zvarne_*.deb build-package/zvarne-web_*.deb .
ls -1 "$PWD"/zvarne_*.deb "$PWD"/zvarne-web_*.deb
