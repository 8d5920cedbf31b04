#!/bin/sh
# Every command whose result is what it prints fails, with a message, when
# standard output cannot take it (here /dev/full, a full disk).
# Usage: full_standard_output.sh ZVARNE_CLI DATA_FILE STREAM_FILE WORK_FOLDER
set -u
cli=$1 data=$2 stream=$3 work=$4
rm -rf "$work" && mkdir -p "$work" || exit 1
"$cli" subjects add --name Anna --data-dir "$work" > /dev/null || exit 1
failures=0
check() {
  "$@" > /dev/full 2> "$work/err"
  status=$?
  if [ "$status" -eq 0 ] || ! grep -q "cannot write to standard output: No space left on device" "$work/err"; then
    echo "FAILED (status $status): $*"; cat "$work/err"; failures=$((failures + 1))
  fi
}
check "$cli" dump "$data"
check "$cli" stats "$data"
check "$cli" export --csv "$data" -o -
check "$cli" export "$data" -o -
check "$cli" schedule --count 3
check "$cli" replay --schedule 500:1,300:0 "$stream"
check "$cli" run --simulate=virtual --count 2
check "$cli" subjects list --data-dir "$work"
check "$cli" --help
echo "$failures failed"
[ "$failures" -eq 0 ]
