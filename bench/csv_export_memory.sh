#!/usr/bin/env bash
# The memory and time of `zvarne-cli export --csv` on the largest sessions a
# data file holds: 20 x 1200 tests with a 700 KB subject name, and with long
# assignments. The table goes line by line to standard output, so the peak
# stays under 100 MB whatever the file holds. Usage: csv_export_memory.sh BUILD_FOLDER
set -euo pipefail
build=${1:-build-test}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
limit_kb=$((100 * 1024))
status=0
for shape in "700000 8" "8 25000"; do
  read -r name assignment <<< "$shape"
  "$build/bench/large_session_file" "$work/s.vrn" "$name" "$assignment"
  /usr/bin/time -v "$build/bin/zvarne-cli" export --csv "$work/s.vrn" -o - 2> "$work/time" | wc -c > "$work/bytes"
  rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time")
  wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$work/time")
  printf 'name %7d B, assignments %6d B: file %7d B, table %11d B, peak %6d kB, %s\n' \
    "$name" "$assignment" "$(stat -c %s "$work/s.vrn")" "$(cat "$work/bytes")" "$rss" "$wall"
  if [ "$rss" -ge "$limit_kb" ]; then echo "over 100 MB"; status=1; fi
done
exit $status
