#!/bin/sh
# Several programs that open a new data folder's subject database at the same
# moment all succeed: each waits for the one creating it, none fails with
# "database is locked". Usage: fresh_database_together.sh ZVARNE_CLI WORK_FOLDER
set -u
cli=$1 work=$2
rm -rf "$work" && mkdir -p "$work" || exit 1
failures=0
for trial in 1 2 3 4 5 6 7 8 9 10; do
  folder="$work/trial$trial"
  rm -rf "$folder"
  pids=""
  for n in 1 2 3 4 5 6; do
    "$cli" subjects add --name "Fencer $n" --data-dir "$folder" > /dev/null 2>> "$work/err" &
    pids="$pids $!"
  done
  for pid in $pids; do
    wait "$pid" || failures=$((failures + 1))
  done
  listed=$("$cli" subjects list --data-dir "$folder" | wc -l)
  [ "$listed" -eq 6 ] || { echo "trial $trial: $listed subjects listed"; failures=$((failures + 1)); }
done
[ "$failures" -eq 0 ] || cat "$work/err"
echo "$failures failed"
[ "$failures" -eq 0 ]
