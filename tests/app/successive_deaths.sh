#!/usr/bin/env bash
# Case files with sections: heirs who died after the first deceased and
# before the division, through --json, --table and --report, and the errors
# that name the section.
source "$(dirname "$0")/lib.sh"

# The family of the example, as written: the estate boxes not given keep the
# case window's funeral expenses 1000, debts 5000 and wills 2600.
# First case: 16000 - 1000 - 5000 = 10000, whose third (3333) the wills are
# within; net 7400. The widow Amina takes 1/8 beside children (925), the
# sons the residue 7/8 (6475), 3237.50 each.
# Bilal, a son, dies before the division, leaving his widow Sara, his mother
# Amina and his brother Ahmed, and no child. His estate is what he
# inherited, 3237.50 = 323750 paise: the widow 1/4 (no child) = 80937.5,
# the mother 1/3 (no child, one brother only) = 107916.67, the brother the
# residue 5/12 = 134895.83. The floors 80937 + 107916 + 134895 = 323748
# leave 2 paise, to the largest remainders, Ahmed (.83) and Amina (.67):
# Sara 809.37, Amina 1079.17, Ahmed 1348.96.
# Final: Amina 925 + 1079.17 = 2004.17 (as widow and as mother), Ahmed
# 3237.50 + 1348.96 = 4586.46, Sara 809.37; together 7400.00, the first net
# estate (Bilal owned nothing else). Bilal is not in the final table.
cat >"$work/family.qismora" <<'CASE'
Gender = Male
GrossEstate = 16000
Wives = 1
WivesNames = Amina
Sons = 2
SonsNames = Ahmed; Bilal

[Bilal]
Gender = Male
Wives = 1
WivesNames = Sara
Mother = 1
MotherNames = Amina
FullBrothers = 1
FullBrothersNames = Ahmed
CASE

expect "json" 0 "" --json "$work/family.qismora"
compact <"$work/out" >"$work/compact"
grep -qF '"final":[{"amount":"2004.17","name":"Amina"},{"amount":"4586.46","name":"Ahmed"},{"amount":"809.37","name":"Sara"}]' "$work/compact" ||
  fail "json: the final table differs: $(cat "$work/compact")"
grep -qF '"later":[{"deceased":"Bilal","inherited":"3237.50","netEstate":"3237.50","settlement":{"heirs":[{"amount":"809.37","count":1,"heir":"Wives","persons":[{"amount":"809.37","name":"Sara","share":"1/4"}],"share":"1/4"},{"amount":"1079.17","count":1,"heir":"Mother","persons":[{"amount":"1079.17","name":"Amina","share":"1/3"}],"share":"1/3"},{"amount":"1348.96","count":1,"heir":"FullBrothers","persons":[{"amount":"1348.96","name":"Ahmed","share":"5/12"}],"share":"5/12"}],"netEstate":"3237.50"}}]' "$work/compact" ||
  fail "json: Bilal's case differs: $(cat "$work/compact")"
grep -qF '"settlement":{"heirs":[{"amount":"925.00","count":1,"heir":"Wives","persons":[{"amount":"925.00","name":"Amina","share":"1/8"}],"share":"1/8"},{"amount":"6475.00","count":2,"heir":"Sons","persons":[{"amount":"3237.50","name":"Ahmed","share":"7/16"},{"amount":"3237.50","name":"Bilal","share":"7/16"}],"share":"7/8"}],"netEstate":"7400.00"}' "$work/compact" ||
  fail "json: the first case's settlement differs: $(cat "$work/compact")"
grep -qF '"netEstate":7400,' "$work/compact" || fail "json: the first case's results are missing"

# The same file cut before its section is the single case it always was: the
# same object without "later" and "final".
sed '/^\[Bilal\]/,$d' "$work/family.qismora" >"$work/first.qismora"
"$exe" --json "$work/first.qismora" 2>/dev/null | compact >"$work/first.compact"
grep -qF '"later"' "$work/first.compact" && fail "a case without sections has \"later\""
sed -E 's/,"final":\[[^]]*\]//; s/,"later":.*\}\}\],"netEstate"/,"netEstate"/' "$work/compact" >"$work/stripped"
cmp -s "$work/stripped" "$work/first.compact" || fail "json: the first case's object differs from the case alone:
$(cat "$work/stripped")
$(cat "$work/first.compact")"

expect "table" 0 "" --table "$work/family.qismora"
cat >"$work/table.expected" <<'TABLE'
DEZADUZE: net estate 7,400.00
Heir   Count  Share      Each    Amount
---------------------------------------
Wives      1    1/8    925.00    925.00
Sons       2    7/8  3,237.50  6,475.00
---------------------------------------
Total                          7,400.00

Bilal (died before the division): inherited 3,237.50, net estate 3,237.50
Heir          Count  Share      Each    Amount
----------------------------------------------
Wives             1    1/4    809.37    809.37
Mother            1    1/3  1,079.17  1,079.17
FullBrothers      1   5/12  1,348.96  1,348.96
----------------------------------------------
Total                                 3,237.50

Final: what each living person receives
Name     Amount
---------------
Amina  2,004.17
Ahmed  4,586.46
Sara     809.37
---------------
Total  7,400.00
TABLE
diff "$work/table.expected" "$work/out" >"$work/diff" || fail "the table differs:
$(cat "$work/diff")"

# --report prints the first deceased's report and says where the rest is.
"$exe" --report "$work/first.qismora" >"$work/first.report" 2>/dev/null
expect "report" 0 "the cases of the heirs who died before the division (Bilal) and the final table are shown by --json and --table" \
  --report "$work/family.qismora"
cmp -s "$work/first.report" "$work/out" || fail "report: not the first case's report"

# Bilal's own property, debts and wills: 7000 inherited (no deductions in
# the first case: Amina 2000, the sons 7000 each) + 5000 = 12000; after
# funeral 500 and debts 1500, 10000, whose third is 3333. The wills of 4000
# exceed it: limited (No), net 6667; accepted (Yes), net 6000. The totals
# are the first net 16000 plus his own net property: 16000 + 5000 - 500 -
# 1500 - 3333 = 15667, or - 4000 = 15000. Sara 1/4 of 6667 = 1666.75; of
# 6000, 1500.
cat >"$work/wills.qismora" <<'CASE'
Gender = Male
GrossEstate = 16000
FuneralExpenses = 0
Debts = 0
Wills = 0
Wives = 1
WivesNames = Amina
Sons = 2
SonsNames = Ahmed; Bilal
[Bilal]
GrossEstate = 5000
FuneralExpenses = 500
Debts = 1500
Wills = 4000
Wives = 1
WivesNames = Sara
Mother = 1
MotherNames = Amina
FullBrothers = 1
FullBrothersNames = Ahmed
CASE
expect "later wills limited" 0 "(answered No)" --table "$work/wills.qismora"
grep -qF 'Bilal (died before the division): inherited 7,000.00, net estate 6,667.00' "$work/out" ||
  fail "later wills limited: $(cat "$work/out")"
grep -qxF 'Total  15,667.00' "$work/out" || fail "later wills limited: the final total is not 15,667.00"
expect "later wills accepted" 0 "(answered Yes)" --json --wills=accept "$work/wills.qismora"
compact <"$work/out" >"$work/compact"
grep -qF '"final":[{"amount":"4000.00","name":"Amina"},{"amount":"9500.00","name":"Ahmed"},{"amount":"1500.00","name":"Sara"}]' "$work/compact" ||
  fail "later wills accepted: $(cat "$work/compact")"

# Errors: a later case that validation refuses exits 2 with its message,
# naming the section and its line, once; a file error exits 1. Nothing is
# printed on standard output.
sed 's/^Wives = 1$/Wives = 5/; 1,8s/^Wives = 5$/Wives = 1/' "$work/family.qismora" >"$work/refused.qismora"
expect "a refused later case" 2 "refused.qismora: line 8: the section [Bilal]: Check number of Wives." --json "$work/refused.qismora"
[ -s "$work/out" ] && fail "a refused later case: something was printed on standard output"
[ "$(grep -c 'Check number of Wives' "$work/err")" -eq 1 ] || fail "a refused later case: the message is not given once: $(cat "$work/err")"
expect "a refused later case (table)" 2 "line 8: the section [Bilal]: Check number of Wives." --table "$work/refused.qismora"
expect "a refused later case (report)" 2 "line 8: the section [Bilal]: Check number of Wives." --report "$work/refused.qismora"
[ -s "$work/out" ] && fail "a refused later case (report): something was printed on standard output"

sed 's/^Wives = 1$/Wives = 5/; 9,$s/^Wives = 5$/Wives = 1/' "$work/family.qismora" >"$work/first_refused.qismora"
expect "a refused first case" 2 "Check number of Wives." --table "$work/first_refused.qismora"
[ -s "$work/out" ] && fail "a refused first case: something was printed on standard output"

sed 's/^\[Bilal\]$/[Zaid]/' "$work/family.qismora" >"$work/unknown.qismora"
expect "a section no earlier case names" 1 "unknown.qismora: line 8: the section [Zaid]:" --json "$work/unknown.qismora"
[ -s "$work/out" ] && fail "a section no earlier case names: something was printed on standard output"

# Bilal, a brother excluded by the son, inherits nothing and owns nothing.
printf 'Gender = Male\nGrossEstate = 1000\nFuneralExpenses = 0\nDebts = 0\nWills = 0\nSons = 1\nSonsNames = Ahmed\nFullBrothers = 1\nFullBrothersNames = Bilal\n[Bilal]\nSons = 1\n' >"$work/nothing.qismora"
expect "a later deceased with nothing" 1 "line 10: the section [Bilal]: Bilal inherits nothing in the earlier cases and owns nothing" \
  --table "$work/nothing.qismora"
[ -s "$work/out" ] && fail "a later deceased with nothing: something was printed on standard output"

# --pdf writes single cases only.
expect "pdf of a file with sections" 1 "--pdf writes a single case" --pdf "$work/family.qismora" "$work/family.pdf"
[ -e "$work/family.pdf" ] && fail "pdf of a file with sections: a PDF file was written"

finish
