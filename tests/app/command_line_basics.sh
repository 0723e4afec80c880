#!/usr/bin/env bash
# The command line as a script would use it: exit statuses, messages on
# standard error, case-file errors naming the line.
source "$(dirname "$0")/lib.sh"

printf '# a case that sets nothing\n' >"$work/empty.ini"
expect "empty case" 0 "" --json "$work/empty.ini"
grep -q '"netEstate": 10000' "$work/out" || fail "empty case: net estate is not 10000: $(head -c 300 "$work/out")"

printf 'Father = 2\n' >"$work/father2.ini"
expect "two fathers" 2 "For Father write 1 if alive, or 0 if dead." --json "$work/father2.ini"
[ -s "$work/out" ] && fail "two fathers: something was printed on standard output"

printf 'Sons = 1\nSons = 2\n' >"$work/repeated.ini"
expect "repeated key" 1 "line 2: the key 'Sons' is repeated" --json "$work/repeated.ini"

printf 'Gender = Male\nHusband = 1\n' >"$work/spouse.ini"
expect "spouse of the wrong gender" 1 "line 2: the key 'Husband'" --json "$work/spouse.ini"

expect "missing file" 1 "nowhere.ini: cannot be opened" --json "$work/nowhere.ini"
expect "bad wills answer" 1 "--wills takes limit or accept" --json "$work/empty.ini" --wills=maybe
expect "no mode" 1 "give one of --report, --json, --table or --pdf with the case file" --wills=accept

printf 'Wills = 6201\n' >"$work/wills.ini"
expect "wills limited" 0 "(answered No)" --json "$work/wills.ini"
grep -q '"netEstate": 8400' "$work/out" || fail "wills limited: net estate is not 8400 (the wills cut to a third of 12600)"
expect "wills accepted" 0 "(answered Yes)" --json "$work/wills.ini" --wills=accept
grep -q '"netEstate": 6399' "$work/out" || fail "wills accepted: net estate is not 6399"

printf 'GrossEstate = 15000\nFuneralExpenses = 10000\nDebts = 10000\nWills = 0\n' >"$work/negative.ini"
expect "negative estate" 0 "NET ESTATE IS NEGATIVE" --json "$work/negative.ini"

"$exe" --version >"$work/out" 2>&1 || fail "--version failed"
grep -q '^qismora ' "$work/out" || fail "--version prints no version"

finish
