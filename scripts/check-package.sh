#!/usr/bin/env bash
# Checks a built Debian package (default: ./zvarne_*.deb): its files are all
# there, the desktop entry, file types and AppStream metadata are valid, the
# manual pages name every command and option of the programs' --help, and it
# depends on what its programs link to. With --install it is also installed
# with apt-get, tried, and removed again, which must leave none of its files.
# Usage: check-package.sh [--install] [PACKAGE.deb]
set -euo pipefail
cd "$(dirname "$0")/.."
install=0
if [ "${1:-}" = "--install" ]; then install=1; shift; fi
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
  usr/share/man/man1/zvarne.1.gz usr/share/man/man1/zvarne-cli.1.gz usr/share/doc/zvarne/copyright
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
  [ -s "$work/mime/application/x-zvarne-protocol.xml" ] && [ -s "$work/mime/application/x-zvarne-spreadsheet.xml" ] ||
  fail "the file types do not compile: $(cat "$work/mime.log")"
grep -q 'TAG+="uaccess"' "$root/usr/lib/udev/rules.d/60-zvarne-trainer.rules" || fail "udev rule gives no access"
grep -q 'ATTR{device/latency_timer}="1"' "$root/usr/lib/udev/rules.d/60-zvarne-trainer.rules" || fail "udev rule keeps the latency"

# The manual pages against the programs' own help: every command line and option.
# Outputs are kept in variables and searched there, so no pipe ends early.
version="$(dpkg-deb -f "$package" Version)"
[ "$("$root/usr/bin/zvarne-cli" --version)" = "zvarne-cli $version" ] || fail "zvarne-cli --version"
[ "$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/zvarne" --version 2>/dev/null)" = "zvarne $version" ] || fail "zvarne --version"
manual() { MANWIDTH=400 man -E ascii -l "$root/usr/share/man/man1/$1.1.gz" 2>/dev/null | tr -s ' \n' '  '; }
check_manual() {  # program, its --help
  local program="$1" help="$2" page line option lines=0 options=0
  page="$(manual "$program")"
  while IFS= read -r line; do
    line="$(tr -s ' ' <<< "$line")"
    lines=$((lines + 1))
    [[ "$page" == *"$line"* ]] || fail "man $program lacks: $line"
  done < <(sed -n 's/^  \([a-z-]\)/\1/p' <<< "$help")
  while IFS= read -r option; do
    options=$((options + 1))
    [[ "$page" =~ (^|[^a-z0-9-])$option([^a-z0-9-]|$) ]] || fail "man $program lacks $option"
  done < <(grep -o -- '--[a-z][a-z0-9-]*' <<< "$help" | sort -u)
  [ "$lines" -gt 0 ] && [ "$options" -gt 0 ] || fail "no commands or options found in $program --help"
}
check_manual zvarne-cli "$("$root/usr/bin/zvarne-cli" --help)"
check_manual zvarne "$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/zvarne" --help 2>/dev/null)"

# Every library the programs link to is one the package depends on.
depends="$(dpkg-deb -f "$package" Depends)"
links="$(ldd "$root/usr/bin/zvarne" "$root/usr/bin/zvarne-cli")"
for pair in libQt6Widgets:libqt6widgets6 libQt6PrintSupport:libqt6printsupport6 libQt6Charts:libqt6charts6 \
            libQt6Gui:libqt6gui6 libsqlite3:libsqlite3-0 libpq:libpq5; do
  library="${pair%%:*}" want="${pair#*:}"
  [[ "$links" == *"$library"* ]] || fail "the programs do not link $library"
  [[ "$depends" == *"$want"* ]] || fail "Depends lacks $want"
done
[ -x "$work/control/postinst" ] && [ -x "$work/control/postrm" ] || fail "maintainer scripts"

if [ "$install" -eq 1 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$(realpath "$package")" >/dev/null || fail "apt-get install"
  [ "$(/usr/bin/zvarne-cli --version)" = "zvarne-cli $version" ] || fail "installed zvarne-cli --version"
  [ "$(QT_QPA_PLATFORM=offscreen /usr/bin/zvarne --version 2>/dev/null)" = "zvarne $version" ] ||
    fail "installed zvarne --version"
  [ "$(man -w zvarne-cli)" = /usr/share/man/man1/zvarne-cli.1.gz ] || fail "man zvarne-cli is not found"
  # The desktop's own triggers have taken the entry and the file types in.
  grep -q "^application/x-zvarne-data=.*$id.desktop" /usr/share/applications/mimeinfo.cache ||
    fail "the menu does not offer Zvarne for data files"
  [ -s /usr/share/mime/application/x-zvarne-data.xml ] || fail "the file types are not in the desktop's database"
  installed="$(dpkg-query -L zvarne)"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq zvarne >/dev/null || fail "apt-get remove"
  while IFS= read -r path; do
    [ -f "$path" ] && fail "left after removal: $path"
  done <<< "$installed"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -qq zvarne >/dev/null || fail "apt-get purge"
  [ -z "$(dpkg-query -W -f='${Status}' zvarne 2>/dev/null | grep -v not-installed)" ] || fail "still known to dpkg"
fi

if [ "$failures" -ne 0 ]; then
  echo "$package: $failures problems"
  exit 1
fi
echo "$package: all checks passed"
