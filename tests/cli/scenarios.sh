#!/bin/sh
# The command-line tool's scenarios that take more than one command, each in a
# work folder of its own. Prints what went wrong and fails, or stays silent.
# Usage: scenarios.sh SCENARIO ZVARNE_CLI WORK_FOLDER
set -u
scenario=$1 c=$2 d=$3
rm -rf "$d" && mkdir -p "$d" || exit 1

fail() { echo "FAILED: $*"; exit 1; }
# The output of the last step must be exactly the expected text.
expect() { [ "$1" = "$2" ] || fail "expected [$2], got [$1]"; }
# A saved session of `series` series of 3 tests, for the report scenarios.
savedSession() {
  "$c" run --simulate=virtual --series "$1" --count 3 --save "$d/s.vrn" --data-dir "$d" > /dev/null ||
    fail "no session to start from"
}

case "$scenario" in
replay_stdin_read_error)
  # Standard input that cannot be read (a folder): status 2 and nothing on standard output.
  out=$("$c" replay --schedule 500:1 - < "$d"); status=$?
  [ "$status" -eq 2 ] || fail "status $status"
  expect "$out" "" ;;
recover_nothing)
  "$c" recover --data-dir "$d" -o "$d/r.vrn" 2> /dev/null; status=$?
  [ "$status" -eq 1 ] || fail "status $status"
  [ ! -e "$d/subjects.sqlite" ] || fail "a subject database was made for nothing" ;;
run_save_then_dump)
  # The saved file lists exactly what the run printed (less the latency and "saved to" lines), and no journal is left.
  "$c" run --simulate=virtual --series 2 --count 4 --save "$d/s.vrn" --data-dir "$d" > "$d/run.txt" || fail "run"
  [ ! -e "$d/session.journal" ] || fail "a journal is left"
  "$c" dump "$d/s.vrn" | tail -n +4 > "$d/dump.txt" || fail "dump"
  head -n -2 "$d/run.txt" > "$d/expected.txt"
  diff "$d/expected.txt" "$d/dump.txt" || fail "the file differs from the run" ;;
subjects_sessions)
  # A subject, a session saved for it, listed under it.
  id=$("$c" subjects add --name "O'Brien; --" --age 30 --data-dir "$d") || fail "add"
  "$c" run --simulate=virtual --count 2 --subject "$id" --save "$d/s.vrn" --data-dir "$d" > /dev/null || fail "run"
  expect "$("$c" subjects list --data-dir "$d")" "$(printf '1\tO'"'"'Brien; --\t0\t30\t0')"
  "$c" subjects sessions "$id" --data-dir "$d" | grep -Eq "^[0-9T:-]+	$d/s.vrn	1	2	[0-9.-]+$" ||
    fail "the session is not listed under its subject" ;;
export_report)
  # The spreadsheet of serie 2: three tests, a blank and a total row (7 rows with the headings).
  savedSession 2
  expect "$("$c" export "$d/s.vrn" --serie 2 -o "$d/s.xml")" "exported 5 rows to $d/s.xml"
  expect "$(grep -c '^  <ss:Row>$' "$d/s.xml")" 7 ;;
export_missing_serie)
  # A serie the file does not hold is refused with status 2, and nothing is written.
  savedSession 2
  err=$("$c" export "$d/s.vrn" --serie 3 -o "$d/x.xml" 2>&1); status=$?
  [ "$status" -eq 2 ] || fail "status $status"
  [ ! -e "$d/x.xml" ] || fail "a file was written"
  case "$err" in *"holds 2 series, not serie 3"*) ;; *) fail "message: $err" ;; esac ;;
print_report)
  savedSession 2
  expect "$("$c" print "$d/s.vrn" --report serie -o "$d/s.pdf")" "printed 1 page to $d/s.pdf"
  expect "$(head -c 5 "$d/s.pdf")" "%PDF-" ;;
export_csv)
  # The tidy table: the header and one line per test; --csv takes no report options.
  savedSession 2
  "$c" export --csv "$d/s.vrn" -o "$d/s.csv" > /dev/null || fail "export"
  expect "$(head -n 1 "$d/s.csv" | tr -d '\r')" \
    "subject,start_utc,serie,assignment,test,expected,reaction_ms,total_ms,hit_value,action_code,outcome,serie_start_utc"
  expect "$(wc -l < "$d/s.csv")" 7
  # Each serie's own start, from the file beside the data file; the session's start is the last serie's.
  starts=$(tail -n +2 "$d/s.csv" | tr -d '\r' | awk -F, '{ print $NF }')
  expect "$(echo "$starts" | grep -c '^20[0-9][0-9]-[01][0-9]-[0-3][0-9]T[0-2][0-9]:[0-5][0-9]:[0-5][0-9]Z$')" 6
  expect "$(tail -n 1 "$d/s.csv" | tr -d '\r' | awk -F, '{ print $2 }')" "$(echo "$starts" | tail -n 1)"
  [ -s "$d/s.vrnstart" ] || fail "no serie start file beside the data file"
  err=$("$c" export --csv "$d/s.vrn" --serie 1 -o "$d/x.csv" 2>&1); status=$?
  [ "$status" -eq 2 ] || fail "status $status"
  case "$err" in *"no --report or --serie"*) ;; *) fail "message: $err" ;; esac ;;
reevaluate_epee|reevaluate_foil)
  # Judged again from their traces, the results of a run are the results it stored.
  weapon=; [ "$scenario" = reevaluate_foil ] && weapon=--foil
  "$c" run --simulate=virtual --series 2 --count 25 $weapon --save "$d/s.vrn" --data-dir "$d" > /dev/null ||
    fail "run"
  [ -s "$d/s.vrntrace" ] || fail "no trace file beside the data file"
  out=$("$c" reevaluate "$d/s.vrn"); status=$?
  [ "$status" -eq 0 ] || fail "status $status: $out"
  expect "$out" "50 tests re-evaluated, 0 differ" ;;
trace_one_test)
  # One test's samples: the header, one line each, ms counting up by one through 0 at the onset.
  savedSession 2
  out=$("$c" trace "$d/s.vrn" --serie 1 --test 1) || fail "trace"
  expect "$(printf '%s\n' "$out" | head -n 1)" "ms,sample,start_position,bounce,touch,hit_zone"
  expect "$(printf '%s\n' "$out" | grep -c '^0,')" 1
  printf '%s\n' "$out" | awk -F, 'NR > 2 && $1 != previous + 1 { exit 1 } { previous = $1 }' ||
    fail "the ms do not count up by one"
  written=$("$c" trace "$d/s.vrn" --serie 1 --test 1 -o "$d/t.csv") || fail "trace -o"
  samples=$(printf '%s\n' "$written" | sed -n 's/^wrote the \([0-9][0-9]*\) samples of serie 1 test 1 to .*$/\1/p')
  [ -n "$samples" ] && [ "$samples" -gt 1000 ] || fail "unexpected: $written"
  expect "$(printf '%s\n' "$out" | wc -l)" "$((samples + 1))"
  expect "$(cat "$d/t.csv")" "$out"
  # What the file does not hold: status 2, one line on standard error and nothing on standard output.
  cp "$d/s.vrn" "$d/untraced.vrn"
  for asked in "s.vrn --serie 3 --test 1" "s.vrn --serie 1 --test 99" "untraced.vrn --serie 1 --test 1"; do
    set -- $asked
    out=$("$c" trace "$d/$1" "$2" "$3" "$4" "$5" 2> "$d/err"); status=$?
    [ "$status" -eq 2 ] || fail "$asked: status $status"
    expect "$out" ""
    expect "$(wc -l < "$d/err")" 1
  done ;;
reevaluate_other_weapon)
  # An epee session judged with the foil's touch differs; written out, the new file says foil and stands.
  "$c" run --simulate=virtual --count 12 --save "$d/s.vrn" --data-dir "$d" > /dev/null || fail "run"
  "$c" reevaluate "$d/s.vrn" --foil > "$d/foil.txt"; status=$?
  [ "$status" -eq 1 ] || fail "status $status"
  [ ! -e "$d/n.vrn" ] || fail "written without -o"
  "$c" reevaluate "$d/s.vrn" --foil -o "$d/n.vrn" > "$d/written.txt"; status=$?
  [ "$status" -eq 1 ] || fail "with -o: status $status"
  [ -s "$d/n.vrn" ] && [ -s "$d/n.vrntrace" ] || fail "n.vrn and n.vrntrace are not both there"
  judged=$(grep ' tests re-evaluated, ' "$d/foil.txt")
  case "$judged" in *", 0 differ") fail "nothing differs: $judged" ;; esac
  out=$("$c" reevaluate "$d/n.vrn"); status=$?
  [ "$status" -eq 0 ] || fail "the new file: status $status: $out"
  expect "$out" "${judged%%,*}, 0 differ" ;;
traces_never_overwritten)
  # A new file whose traces would land on the session's own is refused, and so is one without a name of its own.
  "$c" run --simulate=virtual --count 3 --save "$d/s.vrn" --data-dir "$d" > /dev/null || fail "run"
  cp "$d/s.vrntrace" "$d/before"
  "$c" reevaluate "$d/s.vrn" --foil -o "$d/s" > /dev/null 2> "$d/err.txt"; status=$?
  [ "$status" -eq 2 ] || fail "-o s: status $status"
  [ "$(wc -l < "$d/err.txt")" -eq 1 ] || fail "not one line: $(cat "$d/err.txt")"
  cmp -s "$d/before" "$d/s.vrntrace" || fail "the session's traces changed"
  "$c" reevaluate "$d/s.vrn" --foil -o "$d/s.bak" > /dev/null; status=$?
  [ "$status" -eq 1 ] || fail "-o s.bak: status $status"
  [ -s "$d/s.bak.vrntrace" ] || fail "s.bak has no traces of its own"
  cmp -s "$d/before" "$d/s.vrntrace" || fail "s.bak wrote over the traces of s.vrn" ;;
damaged_traces_one_line)
  # A trace file with nothing whole in it: one line that says so, status 2.
  "$c" run --simulate=virtual --count 2 --save "$d/s.vrn" --data-dir "$d" > /dev/null || fail "run"
  printf 'ZVTRACE1TEST-damaged' > "$d/s.vrntrace"
  "$c" trace "$d/s.vrn" --serie 1 --test 1 > "$d/out.txt" 2> "$d/err.txt"; status=$?
  [ "$status" -eq 2 ] || fail "status $status"
  [ ! -s "$d/out.txt" ] || fail "printed a table"
  [ "$(wc -l < "$d/err.txt")" -eq 1 ] || fail "not one line: $(cat "$d/err.txt")"
  grep -q "damaged part of $d/s.vrntrace" "$d/err.txt" || fail "does not say why: $(cat "$d/err.txt")" ;;
export_csv_traces)
  # Every kept sample of the session: a test's lines are those its trace prints, after its subject, serie and test.
  savedSession 2
  "$c" export --csv --traces "$d/s.vrn" -o - > "$d/all.csv" || fail "export"
  expect "$(head -n 1 "$d/all.csv")" "subject,serie,test,ms,sample,start_position,bounce,touch,hit_zone"
  expect "$(tail -n +2 "$d/all.csv" | cut -d, -f2,3 | uniq | tr '\n' ' ')" "1,1 1,2 1,3 2,1 2,2 2,3 "
  "$c" trace "$d/s.vrn" --serie 2 --test 3 | tail -n +2 > "$d/one.csv" || fail "trace"
  grep '^,2,3,' "$d/all.csv" | cut -d, -f4- | diff "$d/one.csv" - > /dev/null || fail "serie 2 test 3 differs"
  err=$("$c" export "$d/s.vrn" --traces -o "$d/x.xml" 2>&1); status=$?
  [ "$status" -eq 2 ] || fail "--traces without --csv: status $status" ;;
recover_keeps_traces)
  # A run killed mid-serie: recovered, its finished tests come back with their traces.
  "$c" run --simulate --series 2 --count 30 --save "$d/s.vrn" --data-dir "$d/data" > "$d/run.txt" 2>&1 &
  pid=$!
  # Each trace frame carries a trace file's tag: wait for the third, or two minutes at most.
  tries=0
  while [ "$(grep -a -o ZVTRACE1 "$d/data/session.journal" 2> /dev/null | wc -l)" -lt 3 ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 1200 ] || ! kill -0 "$pid" 2> /dev/null; then
      kill -9 "$pid" 2> /dev/null; wait "$pid"; cat "$d/run.txt"; fail "no traces journaled"
    fi
    sleep 0.1
  done
  kill -9 "$pid"; wait "$pid"
  [ ! -e "$d/s.vrn" ] || fail "the run ended before it was killed"
  # A frame cut by the kill is left out (status 3); the finished tests are there.
  "$c" recover --data-dir "$d/data" -o "$d/r.vrn" > /dev/null 2>&1; status=$?
  [ "$status" -eq 0 ] || [ "$status" -eq 3 ] || fail "recover: status $status"
  out=$("$c" reevaluate "$d/r.vrn"); status=$?
  [ "$status" -eq 0 ] || fail "reevaluate: status $status: $out"
  printf '%s\n' "$out" | grep -Eq '^[1-9][0-9]* tests re-evaluated, 0 differ$' || fail "reevaluate: $out"
  "$c" trace "$d/r.vrn" --serie 1 --test 1 > /dev/null || fail "no trace of the first test" ;;
*)
  fail "no scenario $scenario" ;;
esac
exit 0
