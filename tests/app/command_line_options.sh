#!/usr/bin/env bash
# The command line's options in any order, usage errors, the desktop without
# a display, case files that are not files, output that cannot be written,
# parallel runs that keep to their own case, and the batch.
source "$(dirname "$0")/lib.sh"
cases=$2

case=$cases/wife_two_sons.ini
printf 'Wills = 6201\n' >"$work/wills.ini"

# Options in any order give the same output.
"$exe" --json "$work/wills.ini" --wills=accept >"$work/reference" 2>/dev/null || fail "--json CASE --wills=accept failed"
grep -q '"netEstate": 6399' "$work/reference" || fail "the wills were not accepted"
for args in "--json --wills=accept $work/wills.ini" "--wills=accept --json $work/wills.ini" \
            "--wills accept --json=$work/wills.ini" "$work/wills.ini --json --wills=accept"; do
  # shellcheck disable=SC2086
  "$exe" $args >"$work/out" 2>/dev/null || fail "$args: exit status $?"
  cmp -s "$work/reference" "$work/out" || fail "$args: the output differs from --json CASE --wills=accept"
done

# Usage errors, also where no display is set.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
expect "unknown option" 1 "--jsn" --jsn "$case"
expect "mistyped option" 1 "--repot" --repot "$case"
expect "stray argument" 1 "unexpected argument 'extra'" --json "$case" extra
expect "two modes" 1 "give one of --report, --json, --table, --pdf or --batch" --json "$case" --report "$case"
expect "case file missing" 1 "give one of --report, --json, --table or --pdf with the case file" --json --wills=accept
"${nodisplay[@]}" "$exe" --jsn "$case" >/dev/null 2>"$work/err"; status=$?
[ "$status" -eq 1 ] || fail "unknown option without a display: exit status $status"
for args in "" "$case" "$work/a.qismora"; do
  # shellcheck disable=SC2086
  "${nodisplay[@]}" "$exe" $args >/dev/null 2>"$work/err"; status=$?
  [ "$status" -eq 1 ] || fail "desktop '$args' without a display: exit status $status"
  grep -qF "needs a display" "$work/err" || fail "desktop '$args' without a display: $(cat "$work/err")"
done
"${nodisplay[@]}" "$exe" --help-all >"$work/out" 2>"$work/err" || fail "--help-all without a display: exit status $?"
for option in --report --json --table --pdf --batch --wills --version --help; do
  grep -qF -- "$option" "$work/out" || fail "--help-all does not name $option"
done

# Case files that are not files, or too large.
mkfifo "$work/fifo"
head -c 1100000 /dev/zero | tr '\0' '#' >"$work/large.ini"
expect "a folder" 1 "is a folder, not a case file" --json "$work"
expect "/dev/zero" 1 "not a regular file" --report /dev/zero
expect "a FIFO" 1 "not a regular file" --json "$work/fifo"
expect "larger than 1 MiB" 1 "larger than 1 MiB" --json "$work/large.ini"
[ -s "$work/out" ] && fail "larger than 1 MiB: something was printed on standard output"

# Output that cannot be written.
"$exe" --json "$case" >/dev/full 2>"$work/err"; status=$?
[ "$status" -eq 1 ] || fail "/dev/full: exit status $status"
grep -qF "cannot write to standard output" "$work/err" || fail "/dev/full: $(cat "$work/err")"
{ sleep 0.5; "$exe" --report "$case" 2>"$work/err"; echo $? >"$work/status"; } | (exec 0<&-)
[ "$(cat "$work/status")" = 1 ] || fail "closed pipe: exit status $(cat "$work/status")"
grep -qF "cannot write to standard output" "$work/err" || fail "closed pipe: $(cat "$work/err")"

# Eight reports at once, repeatedly: each run prints its own case.
mapfile -t reports < <(ls "$cases"/*.report | head -n 8)
[ "${#reports[@]}" -eq 8 ] || fail "fewer than eight cases with a report"
mixed=0
for round in $(seq 1 25); do
  for i in "${!reports[@]}"; do
    "$exe" --report "${reports[$i]%.report}.ini" >"$work/parallel.$i" 2>/dev/null &
  done
  wait
  for i in "${!reports[@]}"; do
    mask <"$work/parallel.$i" | cmp -s - "${reports[$i]}" || mixed=$((mixed + 1))
  done
done
[ "$mixed" -eq 0 ] || fail "$mixed of 200 parallel reports did not print their own case"

# The batch: one line per case in order, the --json object of each on one
# line, the rejected case as an error line, the batch going on after it.
as_json_line() {  # a case file as one JSON object of its keys
  grep -v '^[[:space:]]*#' "$1" | grep '=' |
    sed -E 's/^[[:space:]]*([A-Za-z]+)[[:space:]]*=[[:space:]]*(.*[^[:space:]])?[[:space:]]*$/"\1": "\2"/' |
    paste -sd, | sed 's/^/{/; s/$/}/'
}
: >"$work/batch.in"
: >"$work/batch.expected"
for wills in limit accept; do
  : >"$work/batch.in"
  : >"$work/batch.expected"
  for ini in "$cases"/*.ini; do
    as_json_line "$ini" >>"$work/batch.in"
    if [ -f "${ini%.ini}.rejected" ]; then
      printf '{"error":"%s","status":2}\n' "$(tr -d '\n' <"${ini%.ini}.rejected")" >>"$work/batch.expected"
    else
      "$exe" --json "$ini" --wills=$wills 2>/dev/null | compact >>"$work/batch.expected"
    fi
    if [ "$ini" = "$case" ]; then  # a malformed line in the middle
      echo '{"Sons": 1,' >>"$work/batch.in"
      echo '{"error":"malformed JSON","status":1}' >>"$work/batch.expected"
    fi
  done
  "$exe" --batch --wills=$wills <"$work/batch.in" >"$work/batch.out" 2>"$work/err" ||
    fail "batch ($wills): exit status $? ($(cat "$work/err"))"
  diff "$work/batch.expected" "$work/batch.out" >"$work/diff" || fail "batch ($wills) differs from --json:
$(cat "$work/diff")"
done
[ "$(wc -l <"$work/batch.out")" -ge 12 ] || fail "the batch wrote fewer lines than cases"
"$exe" --batch "$case" </dev/null >/dev/null 2>&1 && fail "--batch with a case file is not a usage error"

# Who gets what. A wife and two sons on the default estate of 10,000: the
# wife takes 1/8 (1,250) because there are children, the sons the residue
# 7/8 (8,750), 4,375 each.
printf 'Wives = 1\nSons = 2\n' >"$work/wife_two_sons.ini"
expect "table" 0 "" --table "$work/wife_two_sons.ini"
cat >"$work/table.expected" <<'TABLE'
Heir   Count  Share      Each     Amount
----------------------------------------
Wives      1    1/8  1,250.00   1,250.00
Sons       2    7/8  4,375.00   8,750.00
----------------------------------------
Total                          10,000.00
TABLE
diff "$work/table.expected" "$work/out" >"$work/diff" || fail "the table differs:
$(cat "$work/diff")"
expect "table of a rejected case" 2 "For Father write 1 if alive, or 0 if dead." --table "$cases/father_two.ini"
"$exe" --json "$work/wife_two_sons.ini" 2>/dev/null | compact >"$work/out"
grep -qF '"settlement":{"heirs":[{"amount":"1250.00","count":1,"heir":"Wives","persons":[{"amount":"1250.00","name":"Wife 1","share":"1/8"}],"share":"1/8"},{"amount":"8750.00","count":2,"heir":"Sons","persons":[{"amount":"4375.00","name":"Son 1","share":"7/16"},{"amount":"4375.00","name":"Son 2","share":"7/16"}],"share":"7/8"}],"netEstate":"10000.00"}' "$work/out" ||
  fail "--json lacks the settlement: $(cat "$work/out")"

# A gross estate of 10,000,000,000 beside husband, father and mother: the
# narrative's 32-bit arithmetic overflows; the settlement does not. The
# husband takes 1/2, the mother 1/3 of the remaining half (1/6), the father
# the rest (1/3).
printf 'Gender = Female\nGrossEstate = 10000000000\nFuneralExpenses = 0\nDebts = 0\nWills = 0\nHusband = 1\nFather = 1\nMother = 1\n' >"$work/overflow.ini"
expect "report of an overflow" 1 "the run-time failure 6 Overflow" --report "$work/overflow.ini"
[ -s "$work/out" ] && fail "report of an overflow: something was printed on standard output"
grep -qi "data folder" "$work/err" && fail "report of an overflow blames the data folder: $(cat "$work/err")"
expect "json of an overflow" 0 "the run-time failure 6 Overflow" --json "$work/overflow.ini"
compact <"$work/out" >"$work/compact"
grep -qF '"narrativeFailure":"6 Overflow","netEstate":10000000000,"settlement":{"heirs":[{"amount":"5000000000.00","count":1,"heir":"Husband"' "$work/compact" ||
  fail "json of an overflow: $(cat "$work/compact")"
grep -qF '"distribution"' "$work/compact" && fail "json of an overflow keeps the narrative's distribution"
expect "table of an overflow" 0 "6 Overflow" --table "$work/overflow.ini"
grep -qF 'Husband      1    1/2  5,00,00,00,000.00' "$work/out" || fail "table of an overflow: $(cat "$work/out")"

# The result document as PDF, written by the windows module, without a
# display.
"${nodisplay[@]}" timeout 120 "$exe" --pdf --wills=accept "$work/wife_two_sons.ini" "$work/result.pdf" 2>"$work/err" ||
  fail "--pdf: exit status $? ($(cat "$work/err"))"
[ "$(head -c 5 "$work/result.pdf" 2>/dev/null)" = "%PDF-" ] || fail "--pdf wrote no PDF file"
# The overflow case as PDF: exit 0 as for --json, the settlement in the
# document and the narrative's failure named in it and on standard error.
"${nodisplay[@]}" timeout 120 "$exe" --pdf "$work/overflow.ini" "$work/overflow.pdf" 2>"$work/err" ||
  fail "--pdf of an overflow: exit status $? ($(cat "$work/err"))"
grep -qF "the run-time failure 6 Overflow" "$work/err" || fail "--pdf of an overflow: $(cat "$work/err")"
pdftotext -layout "$work/overflow.pdf" "$work/overflow.txt"
grep -qF '5,00,00,00,000.00' "$work/overflow.txt" || fail "--pdf of an overflow lacks the husband's half"
grep -qF 'stopped with the run-time failure 6 ' "$work/overflow.txt" ||
  fail "--pdf of an overflow does not name the failure"
expect "--pdf without the output file" 1 "--pdf takes the case file and the PDF file to write" --pdf "$work/wife_two_sons.ini"

finish
