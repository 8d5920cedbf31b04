#!/bin/sh
# A capture ended by SIGHUP, SIGTERM or SIGINT keeps every sample it received:
# FILE is in place, no temporary file is left, and the status is 128 + the
# signal's number. Usage: record_signals.sh ZVARNE_CLI WORK_FOLDER
set -u
cli=$1 work=$2
rm -rf "$work" && mkdir -p "$work" || exit 1
failures=0
for signal in HUP TERM INT; do
  take="$work/take-$signal.bin"
  "$cli" record --simulate --seconds 600 "$take" > "$work/out-$signal" 2>&1 &
  pid=$!
  # The capture has begun once its temporary file is there; the signal comes after that.
  tries=0
  while [ "$tries" -lt 1200 ] && ! ls "$take".tmp-* > /dev/null 2>&1; do sleep 0.05; tries=$((tries + 1)); done
  kill -s "$signal" "$pid"
  wait "$pid"
  status=$?
  case $signal in HUP) expected=129 ;; TERM) expected=143 ;; INT) expected=130 ;; esac
  if [ "$status" -ne "$expected" ] || [ ! -f "$take" ] || ls "$take".tmp-* > /dev/null 2>&1 ||
     ! grep -q "^recorded [0-9]* samples to $take\$" "$work/out-$signal"; then
    echo "FAILED on SIG$signal: status $status"; cat "$work/out-$signal"; ls "$work"; failures=$((failures + 1))
  fi
done
echo "$failures failed"
[ "$failures" -eq 0 ]
