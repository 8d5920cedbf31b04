#!/usr/bin/env bash
# Brings translation/zvarne_*.ts up to date with the texts in the sources:
# new texts come in unfinished, texts no longer in the code are dropped.
# Translate the unfinished ones (Qt Linguist, or by hand following
# docs/translations.md), then run scripts/check-translations.sh.
# Usage: update-translations.sh [TS FILE...]   (default: every language)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/translation-sources.sh
if [ $# -eq 0 ]; then set -- translation/zvarne_*.ts; fi
for ts in "$@"; do
  language="$(basename "$ts" .ts)"; language="${language#zvarne_}"
  "$LUPDATE" "${LUPDATE_OPTIONS[@]}" -no-obsolete -target-language "$language" "${TRANSLATION_SOURCES[@]}" -ts "$ts"
done
