#!/usr/bin/env bash
# scripts/check-translations.sh against the shipped files (all must pass) and
# against copies of the German file spoiled one way each (each must fail and
# say why).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

scripts/check-translations.sh

# name | python expression turning the file's text `s` into the spoiled one | what the check must say
cases=(
  "unfinished|s.replace('<source>Ready</source>\n        <translation>', '<source>Ready</source>\n        <translation type=\"unfinished\">', 1)|unfinished"
  "missing message|re.sub(r'<message>\s*<source>Choose</source>.*?</message>', '', s, count=1, flags=re.S)|'Choose': unfinished"
  "obsolete message|s.replace('<name>Web</name>', '<name>Web</name>\n    <message>\n        <source>A text no code has</source>\n        <translation>Ein Text</translation>\n    </message>', 1)|obsolete"
  "placeholder lost|re.sub(r'(<source>Serie %1</source>\s*<translation>)[^<]*', r'\1Serie', s, count=1)|placeholders"
  "accelerator lost|re.sub(r'(<source>&amp;File</source>\s*<translation>)[^<]*', r'\1Datei', s, count=1)|accelerator"
  "accelerator twice in a menu|re.sub(r'(<source>&amp;Print...\tCtrl\+P</source>\s*<translation>)[^<]*', '\\\\1&amp;Fertig drucken...\tCtrl+P', s, count=1)|share the accelerator"
  "shortcut changed|re.sub(r'(<source>&amp;Print...\tCtrl\+P</source>\s*<translation>[^<\t]*)\tCtrl\+P', r'\1\tStrg+P', s, count=1)|after the tab"
  "trailing blanks lost|re.sub(r'(<source> OK    </source>\s*<translation>)[^<]*', r'\1 OK', s, count=1)|blanks"
  "line break lost|re.sub(r'(<source>Reaction time\n\(ms\)</source>\s*<translation>)[^<]*', r'\1Reaktionszeit (ms)', s, count=1)|line breaks"
)
failed=0
for case in "${cases[@]}"; do
  IFS='|' read -r name spoil expected <<< "$case"
  spoiled="$work/zvarne_de.ts"
  python3 - "$spoil" translation/zvarne_de.ts "$spoiled" <<'PY'
import re, sys
spoil, source, target = sys.argv[1:]
s = open(source, encoding="utf-8").read()
spoiled = eval(spoil)
if spoiled == s:
    sys.exit(f"the case did not change the file")
open(target, "w", encoding="utf-8").write(spoiled)
PY
  if output="$(scripts/check-translations.sh "$spoiled" 2>&1)"; then
    echo "FAIL: $name: the check passed"; failed=1
  elif ! grep -qF -- "$expected" <<< "$output"; then
    echo "FAIL: $name: the check did not say '$expected':"; echo "$output" | head -5; failed=1
  else
    echo "ok: $name"
  fi
done
exit $failed
