#!/usr/bin/env bash
# The full report of every case under tests/cases, printed by --report and
# compared with the expected text beside it:
#   NAME.ini + NAME.report    the report, lines ending in LF; the date and
#                             time of the footer read DD/MM/YYYY, HH:MM:SS
#   NAME.ini + NAME.rejected  validation rejects the case: exit status 2,
#                             nothing on standard output, the message (the
#                             content of NAME.rejected) on standard error
source "$(dirname "$0")/lib.sh"
cases=$2
checked=0

for ini in "$cases"/*.ini; do
  name=${ini%.ini}
  base=$(basename "$name")
  if [ -f "$name.report" ]; then
    checked=$((checked + 1))
    "$exe" --report "$ini" >"$work/out" 2>"$work/err"
    status=$?
    if [ "$status" -ne 0 ]; then
      fail "$base: exit status $status: $(cat "$work/err")"
      continue
    fi
    mask <"$work/out" >"$work/masked"
    diff -u "$name.report" "$work/masked" >"$work/diff" || fail "$base: the report differs:
$(cat "$work/diff")"
  elif [ -f "$name.rejected" ]; then
    checked=$((checked + 1))
    expect_rejected --report "$ini"
  fi
done

[ "$checked" -gt 0 ] || fail "no case with an expected report or message in $cases"
echo "$checked cases checked, $failures failed"
[ "$failures" -eq 0 ]
