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
    "subject,start_utc,serie,assignment,test,expected,reaction_ms,total_ms,hit_value,action_code,outcome"
  expect "$(wc -l < "$d/s.csv")" 7
  err=$("$c" export --csv "$d/s.vrn" --serie 1 -o "$d/x.csv" 2>&1); status=$?
  [ "$status" -eq 2 ] || fail "status $status"
  case "$err" in *"no --report or --serie"*) ;; *) fail "message: $err" ;; esac ;;
*)
  fail "no scenario $scenario" ;;
esac
exit 0
