#!/usr/bin/env bash
# Checks a built Debian package (default: ./zvarne_*.deb): its files are all
# there, the desktop entry, file types and AppStream metadata are valid, the
# manual pages name every command and option of the programs' --help, and it
# depends on what its programs link to.
set -euo pipefail
cd "$(dirname "$0")/.."
package="${1:-$(ls zvarne_*.deb | head -n 1)}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

dpkg-deb -x "$package" "$work/root"
dpkg-deb -e "$package" "$work/control"
root="$work/root"
id=org.zvarne.Zvarne

expected=(
  usr/bin/zvarne usr/bin/zvarne-cli
  "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/mime/packages/$id.xml" usr/lib/udev/rules.d/60-zvarne-trainer.rules
  usr/share/man/man1/zvarne.1.gz usr/share/man/man1/zvarne-cli.1.gz
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
)
for size in 16 22 24 32 48 64 128 256; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for file in "${expected[@]}"; do [ -s "$root/$file" ] || fail "missing $file"; done
for size in 16 48 256; do
  file "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size" ||
    fail "the ${size}x${size} icon is not a PNG of that size"
done

desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop entry"
grep -qx 'Exec=zvarne %f' "$root/usr/share/applications/$id.desktop" || fail "the desktop entry passes no file"
xmllint --noout "$root/usr/share/mime/packages/$id.xml" "$root/usr/share/metainfo/$id.metainfo.xml" || fail "XML"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml" || fail "AppStream metadata"
mkdir -p "$work/mime/packages" && cp "$root/usr/share/mime/packages/$id.xml" "$work/mime/packages/"
update-mime-database "$work/mime" 2>"$work/mime.log" && [ -s "$work/mime/application/x-zvarne-data.xml" ] &&
  [ -s "$work/mime/application/x-zvarne-protocol.xml" ] || fail "the file types do not compile: $(cat "$work/mime.log")"
grep -q 'TAG+="uaccess"' "$root/usr/lib/udev/rules.d/60-zvarne-trainer.rules" || fail "udev rule gives no access"
grep -q 'ATTR{latency_timer}="1"' "$root/usr/lib/udev/rules.d/60-zvarne-trainer.rules" || fail "udev rule keeps the latency"

# The manual pages against the programs' own help: every command and option.
version="$(dpkg-deb -f "$package" Version)"
[ "$("$root/usr/bin/zvarne-cli" --version)" = "zvarne-cli $version" ] || fail "zvarne-cli --version"
[ "$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/zvarne" --version 2>/dev/null)" = "zvarne $version" ] || fail "zvarne --version"
manual() { MANWIDTH=200 man -l "$root/usr/share/man/man1/$1.1.gz" 2>/dev/null; }
for command in $("$root/usr/bin/zvarne-cli" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z]\+\) .*/\1/p' | sort -u); do
  manual zvarne-cli | grep -Eq "^ +$command( |$)" || fail "man zvarne-cli lacks the command $command"
done
for option in $("$root/usr/bin/zvarne-cli" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  manual zvarne-cli | grep -q -- "$option" || fail "man zvarne-cli lacks $option"
done
for option in $(QT_QPA_PLATFORM=offscreen "$root/usr/bin/zvarne" --help 2>/dev/null | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  manual zvarne | grep -q -- "$option" || fail "man zvarne lacks $option"
done

# Every library the programs link to is one the package depends on.
depends="$(dpkg-deb -f "$package" Depends)"
for library in libQt6Widgets libQt6PrintSupport libQt6Charts libsqlite3; do
  ldd "$root/usr/bin/zvarne" | grep -q "$library" || continue
  case "$library" in
    libQt6Widgets) want=libqt6widgets6 ;; libQt6PrintSupport) want=libqt6printsupport6 ;;
    libQt6Charts) want=libqt6charts6 ;; libsqlite3) want=libsqlite3-0 ;;
  esac
  grep -q "$want" <<< "$depends" || fail "Depends lacks $want"
done
[ -x "$work/control/postinst" ] && [ -x "$work/control/postrm" ] || fail "maintainer scripts"

if [ "$failures" -ne 0 ]; then
  echo "$package: $failures problems"
  exit 1
fi
echo "$package: all checks passed"
