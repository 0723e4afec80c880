#!/usr/bin/env bash
# The --json object of every case under tests/cases, compared whole (every
# member's name and value, the settlement included) with the expected text
# beside it:
#   NAME.ini + NAME.json      the object as --json prints it, byte for byte
#   NAME.ini + NAME.rejected  validation rejects the case: exit status 2,
#                             nothing on standard output, the message (the
#                             content of NAME.rejected) on standard error
# Each expected object was worked by hand against the law; the arithmetic
# is in tests/cases/README.md.
source "$(dirname "$0")/lib.sh"
cases=$2
checked=0

for ini in "$cases"/*.ini; do
  name=${ini%.ini}
  base=$(basename "$name")
  if [ -f "$name.report" ] && [ ! -f "$name.json" ]; then
    fail "$base: a case with an expected report has no expected $base.json"
  elif [ -f "$name.json" ]; then
    checked=$((checked + 1))
    "$exe" --json "$ini" >"$work/out" 2>"$work/err"
    status=$?
    if [ "$status" -ne 0 ]; then
      fail "$base: exit status $status: $(cat "$work/err")"
      continue
    fi
    diff -u "$name.json" "$work/out" >"$work/diff" || fail "$base: the JSON differs:
$(cat "$work/diff")"
  elif [ -f "$name.rejected" ]; then
    checked=$((checked + 1))
    expect_rejected --json "$ini"
  fi
done

[ "$checked" -gt 0 ] || fail "no case with an expected object or message in $cases"
echo "$checked cases checked, $failures failed"
[ "$failures" -eq 0 ]
