#!/usr/bin/env bash
# Fails when a shipped language is not finished: a message unfinished, missing
# (a text in the sources that its .ts file does not have yet, found by
# lupdate's own scan) or obsolete, a placeholder, accelerator, shortcut or
# blank that differs from its source, or two equal accelerators in one menu.
# Usage: check-translations.sh [--no-scan] [TS FILE...]   (default: every language)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/translation-sources.sh
scan=1
if [ "${1:-}" = "--no-scan" ]; then scan=0; shift; fi
if [ $# -eq 0 ]; then
  set --
  for language in "${TRANSLATION_LANGUAGES[@]}"; do set -- "$@" "translation/zvarne_$language.ts"; done
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
scanned=()
for ts in "$@"; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  if [ $scan -eq 1 ]; then
    # Into a copy, keeping what the sources no longer have, so that both show.
    language="$(basename "$ts" .ts)"; language="${language#zvarne_}"
    "$LUPDATE" "${LUPDATE_OPTIONS[@]}" -target-language "$language" "${TRANSLATION_SOURCES[@]}" -ts "$copy" 2>/dev/null
  fi
  scanned+=("$ts=$copy")
done
python3 scripts/check_translations.py "${scanned[@]}"
