#!/usr/bin/env bash
# Checks the two built Debian packages (default: ./zvarne_*.deb and
# ./zvarne-web_*.deb): their files are all there, the desktop entry, file
# types and AppStream metadata are valid, zvarne-web's systemd unit is accepted
# by systemd-analyze and its example configuration sets what the unit reads,
# the manual pages name every command and option of the programs' --help, and
# each depends on what its programs link to, zvarne-web on no Qt. With
# --install each is also installed with apt-get, tried, and removed again,
# which must leave none of its files; zvarne-web must be neither enabled nor
# started by its installation.
# Usage: check-package.sh [--install] [ZVARNE.deb [ZVARNE-WEB.deb]]
set -euo pipefail
cd "$(dirname "$0")/.."
install=0
if [ "${1:-}" = "--install" ]; then install=1; shift; fi
package="${1:-$(ls zvarne_*.deb | head -n 1)}"
web_package="${2:-$(ls zvarne-web_*.deb | head -n 1)}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

dpkg-deb -x "$package" "$work/root"
dpkg-deb -e "$package" "$work/control"
root="$work/root"
dpkg-deb -x "$web_package" "$work/web"
dpkg-deb -e "$web_package" "$work/web-control"
web="$work/web"
id=org.zvarne.Zvarne
for pair in "$package:zvarne" "$web_package:zvarne-web"; do
  [ "$(dpkg-deb -f "${pair%:*}" Package)" = "${pair##*:}" ] || fail "${pair%:*} is not the package ${pair##*:}"
done

expected=(
  usr/bin/zvarne usr/bin/zvarne-cli
  "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/mime/packages/$id.xml" usr/lib/udev/rules.d/60-zvarne-trainer.rules
  usr/share/man/man1/zvarne.1.gz usr/share/man/man1/zvarne-cli.1.gz usr/share/doc/zvarne/copyright
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
)
for size in 16 22 24 32 48 64 128 256; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
# The window's languages, where the program looks for them (beside its bin/).
for language in de fr it es hu pl cs sk; do expected+=("usr/share/zvarne/translations/zvarne_$language.qm"); done
for file in "${expected[@]}"; do [ -s "$root/$file" ] || fail "missing $file"; done
for size in 16 48 256; do
  file "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size" ||
    fail "the ${size}x${size} icon is not a PNG of that size"
done

desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop entry"
grep -qx 'Exec=zvarne %f' "$root/usr/share/applications/$id.desktop" || fail "the desktop entry passes no file"
grep -q '^Comment\[de\]=' "$root/usr/share/applications/$id.desktop" || fail "the desktop entry is not translated"
grep -q '<summary xml:lang="fr">' "$root/usr/share/metainfo/$id.metainfo.xml" || fail "the metadata is not translated"
xmllint --noout "$root/usr/share/mime/packages/$id.xml" "$root/usr/share/metainfo/$id.metainfo.xml" || fail "XML"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml" || fail "AppStream metadata"
mkdir -p "$work/mime/packages" && cp "$root/usr/share/mime/packages/$id.xml" "$work/mime/packages/"
update-mime-database "$work/mime" 2>"$work/mime.log" && [ -s "$work/mime/application/x-zvarne-data.xml" ] &&
  [ -s "$work/mime/application/x-zvarne-protocol.xml" ] && [ -s "$work/mime/application/x-zvarne-spreadsheet.xml" ] ||
  fail "the file types do not compile: $(cat "$work/mime.log")"
grep -q 'TAG+="uaccess"' "$root/usr/lib/udev/rules.d/60-zvarne-trainer.rules" || fail "udev rule gives no access"
grep -q 'ATTR{device/latency_timer}="1"' "$root/usr/lib/udev/rules.d/60-zvarne-trainer.rules" || fail "udev rule keeps the latency"

# zvarne-web's package: the program, its unit and example configuration, and
# nothing of the other package, so that both install side by side.
web_files=(
  usr/bin/zvarne-web usr/lib/systemd/system/zvarne-web.service etc/zvarne/web.conf.example
  usr/share/man/man1/zvarne-web.1.gz usr/share/doc/zvarne-web/copyright
)
for file in "${web_files[@]}"; do [ -s "$web/$file" ] || fail "missing $file in zvarne-web"; done
extra="$(comm -23 <(cd "$web" && find . -type f -printf '%P\n' | sort) <(printf '%s\n' "${web_files[@]}" | sort))"
[ -z "$extra" ] || fail "zvarne-web holds more: $extra"
cmp -s "$root/usr/share/doc/zvarne/copyright" "$web/usr/share/doc/zvarne-web/copyright" || fail "zvarne-web's copyright"
shared="$(comm -12 <(cd "$root" && find . ! -type d | sort) <(cd "$web" && find . ! -type d | sort))"
[ -z "$shared" ] || fail "both packages hold $shared"
# dpkg keeps a changed /etc file on upgrades only if it is a conffile.
while IFS= read -r file; do
  grep -qxF "/$file" "$work/web-control/conffiles" 2>/dev/null || fail "/$file is no conffile"
done < <(cd "$web" && find etc -type f)
# Installing it must not enable or start the service: it has no maintainer scripts at all.
for script in preinst postinst prerm postrm; do
  [ ! -e "$work/web-control/$script" ] || fail "zvarne-web has a $script"
done

# The unit runs the packaged program with web.conf's values, once web.conf is
# there, as a user of its own; the example sets every value it reads.
unit="$web/usr/lib/systemd/system/zvarne-web.service"
example="$web/etc/zvarne/web.conf.example"
for line in ConditionPathExists=/etc/zvarne/web.conf EnvironmentFile=/etc/zvarne/web.conf DynamicUser=yes \
            KillSignal=SIGTERM Restart=on-failure WantedBy=multi-user.target; do
  grep -qxF "$line" "$unit" || fail "the unit lacks $line"
done
exec_start="$(sed -n 's/^ExecStart=//p' "$unit")"
[[ "$exec_start" == "/usr/bin/zvarne-web "* ]] || fail "the unit does not run /usr/bin/zvarne-web: $exec_start"
[[ "$exec_start" != *PGPASSWORD* ]] || fail "the unit puts the password on the command line"
variables="$(grep -o '\${[A-Za-z_]*}' <<< "$exec_start" | tr -d '${}' || true)"
[ -n "$variables" ] || fail "the unit's command line takes nothing from web.conf"
for variable in $variables PGPASSWORD; do
  grep -q "^$variable=." "$example" || fail "the example configuration sets no $variable"
done
grep -q 'chmod 600' "$example" && grep -q 'systemctl enable --now zvarne-web' "$example" ||
  fail "the example configuration does not say how to put it to use"
# systemd's own reading of the unit: it prints any key it does not know, so
# anything it says fails the check.
verify_unit() {  # unit file, systemd-analyze verify's options
  local file="$1" said
  shift
  if ! said="$(systemd-analyze verify "$@" "$file" 2>&1)" || [ -n "$said" ]; then
    fail "systemd-analyze verify $(basename "$file"): $said"
  fi
}
if command -v systemd-analyze >/dev/null; then
  # Not installed yet: the unit is tried on the package's own program, without
  # its manual page (the installed unit is tried whole below).
  mkdir "$work/unit"
  sed "s|^ExecStart=/usr/bin/zvarne-web |ExecStart=$web/usr/bin/zvarne-web |" "$unit" >"$work/unit/zvarne-web.service"
  verify_unit "$work/unit/zvarne-web.service" --man=no
  # The sandbox holds: systemd's exposure score (0 to 100) stays at 20 or below.
  exposure="$(systemd-analyze security --offline=true --threshold=20 "$work/unit/zvarne-web.service" 2>&1)" ||
    fail "the unit's sandbox: $(tail -n 1 <<< "$exposure")"
else
  echo "NOTE: no systemd-analyze on this machine: zvarne-web's unit is not verified"
fi

# The manual pages against the programs' own help: every command line and option.
# Outputs are kept in variables and searched there, so no pipe ends early.
version="$(dpkg-deb -f "$package" Version)"
web_version="$(dpkg-deb -f "$web_package" Version)"
[ "$("$root/usr/bin/zvarne-cli" --version)" = "zvarne-cli $version" ] || fail "zvarne-cli --version"
[ "$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/zvarne" --version 2>/dev/null)" = "zvarne $version" ] || fail "zvarne --version"
[ "$("$web/usr/bin/zvarne-web" --version)" = "zvarne-web $web_version" ] || fail "zvarne-web --version"
manual() { MANWIDTH=400 man -E ascii -l "$2/usr/share/man/man1/$1.1.gz" 2>/dev/null | tr -s ' \n' '  '; }
# Program, its --help, the package root, 1 if its --help lists commands or
# options on lines of their own.
check_manual() {
  local program="$1" help="$2" page line option usage lines=0 options=0
  page="$(manual "$program" "$3")"
  # help2man makes "Usage: ..." the synopsis, without the word.
  usage="$(sed -n 's/^[Uu]sage: *//p;T;q' <<< "$help" | tr -s ' ')"
  [ -n "$usage" ] && [[ "$page" == *"$usage"* ]] || fail "man $program lacks the usage: $usage"
  while IFS= read -r line; do
    line="$(tr -s ' ' <<< "$line")"
    lines=$((lines + 1))
    [[ "$page" == *"$line"* ]] || fail "man $program lacks: $line"
  done < <(sed -n 's/^  \([a-z-]\)/\1/p' <<< "$help")
  while IFS= read -r option; do
    options=$((options + 1))
    [[ "$page" =~ (^|[^a-z0-9-])$option([^a-z0-9-]|$) ]] || fail "man $program lacks $option"
  done < <(grep -o -- '--[a-z][a-z0-9-]*' <<< "$help" | sort -u)
  [ "$lines" -ge "$4" ] && [ "$options" -gt 0 ] || fail "no commands or options found in $program --help"
}
web_help="$("$web/usr/bin/zvarne-web" --help)"
check_manual zvarne-cli "$("$root/usr/bin/zvarne-cli" --help)" "$root" 1
check_manual zvarne "$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/zvarne" --help 2>/dev/null)" "$root" 1
check_manual zvarne-web "$web_help" "$web" 0

# Every library the programs link to is one the package depends on.
check_depends() {  # what ldd says, the package's Depends, LIBRARY:PACKAGE...
  local links="$1" depends="$2" pair library want
  shift 2
  for pair in "$@"; do
    library="${pair%%:*}" want="${pair#*:}"
    [[ "$links" == *"$library"* ]] || fail "the programs do not link $library"
    [[ "$depends" == *"$want"* ]] || fail "Depends lacks $want"
  done
}
depends="$(dpkg-deb -f "$package" Depends)"
links="$(ldd "$root/usr/bin/zvarne" "$root/usr/bin/zvarne-cli")"
check_depends "$links" "$depends" libQt6Widgets:libqt6widgets6 libQt6PrintSupport:libqt6printsupport6 \
  libQt6Charts:libqt6charts6 libQt6Gui:libqt6gui6 libsqlite3:libsqlite3-0 libpq:libpq5
[ -x "$work/control/postinst" ] && [ -x "$work/control/postrm" ] || fail "maintainer scripts"
web_depends="$(dpkg-deb -f "$web_package" Depends)"
web_links="$(ldd "$web/usr/bin/zvarne-web")"
check_depends "$web_links" "$web_depends" libpq:libpq5 libsodium:libsodium23 libcpp-httplib:libcpp-httplib
# zvarne-web is for servers without a desktop: Qt neither linked nor depended on.
[[ "$web_links" != *libQt* ]] || fail "zvarne-web links Qt"
[[ "${web_depends,,}" != *qt* ]] || fail "zvarne-web's Depends names Qt: $web_depends"

# Fails for every path of a package's file list that is still a file, but
# those kept (conffiles, which only a purge removes).
check_gone() {  # after what, the paths, the paths kept
  local path
  while IFS= read -r path; do
    [ ! -f "$path" ] || grep -qxF -- "$path" <<< "$3" || fail "left after $1: $path"
  done <<< "$2"
}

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
  check_gone removal "$installed" ""
  DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -qq zvarne >/dev/null || fail "apt-get purge"
  [ -z "$(dpkg-query -W -f='${Status}' zvarne 2>/dev/null | grep -v not-installed)" ] || fail "still known to dpkg"

  # zvarne-web on its own, as on a server without a desktop.
  had_conf=0
  if [ -e /etc/zvarne/web.conf ]; then had_conf=1; fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$(realpath "$web_package")" >/dev/null ||
    fail "apt-get install zvarne-web"
  [ "$(/usr/bin/zvarne-web --version)" = "zvarne-web $web_version" ] || fail "installed zvarne-web --version"
  [ "$(/usr/bin/zvarne-web --help)" = "$web_help" ] || fail "installed zvarne-web --help"
  [ "$(man -w zvarne-web)" = /usr/share/man/man1/zvarne-web.1.gz ] || fail "man zvarne-web is not found"
  cmp -s /usr/lib/systemd/system/zvarne-web.service "$unit" || fail "the unit is not in /usr/lib/systemd/system"
  cmp -s /etc/zvarne/web.conf.example "$example" || fail "the example configuration is not in /etc/zvarne"
  conffiles="$(dpkg-query -W -f='${Conffiles}\n' zvarne-web | awk 'NF { print $1 }')"
  grep -qx /etc/zvarne/web.conf.example <<< "$conffiles" || fail "dpkg does not keep web.conf.example as a conffile"
  # Installed, the unit is tried whole: its program and its manual page are there now.
  if command -v systemd-analyze >/dev/null; then
    verify_unit /usr/lib/systemd/system/zvarne-web.service
  else
    echo "NOTE: no systemd-analyze on this machine: the installed unit is not verified"
  fi
  # Nothing started: no configuration written, the unit linked into no target,
  # no process of the program, and for a running systemd the unit inactive.
  [ "$had_conf" -eq 1 ] || [ ! -e /etc/zvarne/web.conf ] || fail "installing wrote /etc/zvarne/web.conf"
  enabled="$(find /etc/systemd/system -name zvarne-web.service 2>/dev/null)"
  [ -z "$enabled" ] || fail "installing enabled the service: $enabled"
  for exe in /proc/[0-9]*/exe; do
    [ "$(readlink "$exe" 2>/dev/null)" != /usr/bin/zvarne-web ] || fail "installing started zvarne-web (${exe%/exe})"
  done
  if [ -d /run/systemd/system ]; then
    [ "$(systemctl is-active zvarne-web.service)" = inactive ] || fail "installing started the service"
  fi
  installed="$(dpkg-query -L zvarne-web)"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq zvarne-web >/dev/null || fail "apt-get remove zvarne-web"
  check_gone removal "$installed" "$conffiles"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -qq zvarne-web >/dev/null || fail "apt-get purge zvarne-web"
  check_gone purge "$installed" ""
  [ -z "$(dpkg-query -W -f='${Status}' zvarne-web 2>/dev/null | grep -v not-installed)" ] ||
    fail "zvarne-web still known to dpkg"
fi

if [ "$failures" -ne 0 ]; then
  echo "$package, $web_package: $failures problems"
  exit 1
fi
echo "$package, $web_package: all checks passed"
