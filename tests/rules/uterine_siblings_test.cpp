/*
 * Checks the uterine sister and brother rules against a catalogue of labelled texts, U for sisters
 * and V for brothers. kSisters and kBrothers pair each heir slot with its result group and rule,
 * so one table drives both kinds through ExpectRows. ExpectGolden compares whole texts. The cases
 * cover absence, exclusion by any descendant or male ascendant, a lone sibling's sixth, and the
 * shared third split by head count among all uterine siblings. They also cover an overflow when
 * the third's denominator would not fit in 16 bits.
 */
#include <gtest/gtest.h>

#include <string>

#include "case/numbers.h"
#include "descendant_test_support.h"

namespace qismora {
namespace {

using namespace testing;
using namespace HeirSlot;

// Both kinds follow one shape: 0 and 1 wrap a heir listing to explain exclusion, 2 and 3 give the
// shared third, 4 absence, and 5 with 6 (V7 with V8 for brothers) the lone sixth.
const CatalogueEntry kEntries[] = {
    {"U0",
        "In the case under examination, the deceased has left the following:\r\n\r\n"},
    {"U1",
        "\r\nIn presence of ANY one of above the Uterine Sister can not succeed.\r\n\r\nSo, the share of "
        "Uterine Sister in the net estate wealth will be Zero.\r\n"},
    {"U2",
        "In the case under examination, the deceased has NOT left son, daughter, son's son, son's daughter, "
        "son's son's son, son's son's daughter, Father, Father's Father, Father's Father's Father, Full "
        "brother EXCEPT UTERINE Brother(s).\r\n"},
    {"U3",
        "\r\nIn absence of ALL above BUT with Uterine Brother(s) the Uterine Sister succeeds as a "
        "sharer.\r\n\r\nThe collective share of Uterine Sister with Uterine Brother in the net estate wealth "
        "will be one third (1/3) i.e.\r\n"},
    {"U4",
        "In the case under examination, the deceased has NOT left any Uterine Sister. So, the share of "
        "Uterine Sister in the net estate wealth will be Zero.\r\n"},
    {"U5",
        "In the case under examination, the deceased has NOT left son, daughter, son's son, son's daughter, "
        "son's son's son, son's son's daughter, Father, Father's Father, Father's Father's Father, Uterine "
        "Brother(s).\r\n"},
    {"U6",
        "\r\nIn absence of ALL of the above, the Uterine Sister will succeed as a SHARER.\r\nUnder the above "
        "situation, since number of Uterine Sisters is only ONE, her share in the net estate wealth will be "
        "one sixth (1/6) i.e."},
    {"V0",
        "In the case under examination, the deceased has left the following:\r\n\r\n"},
    {"V1",
        "\r\nIn presence of ANY one of above the Uterine Brother can not succeed.\r\n\r\nSo, the share of "
        "Uterine Brother in the net estate wealth will be Zero.\r\n"},
    {"V2",
        "In the case under examination, the deceased has NOT left son, daughter, son's son, son's daughter, "
        "son's son's son, son's son's daughter, Father, Father's Father, Father's Father's Father, Full "
        "brother EXCEPT UTERINE Sister(s).\r\n"},
    {"V3",
        "\r\nIn absence of ALL above BUT with Uterine Sister(s) the Uterine Brother succeeds as a "
        "sharer.\r\n\r\nThe collective share of Uterine Brother with Uterine Sister in the net estate wealth "
        "will be one third (1/3) i.e.\r\n"},
    {"V4",
        "In the case under examination, the deceased has NOT left any Uterine Brother. So, the share of "
        "Uterine Brother in the net estate wealth will be Zero.\r\n"},
    {"V7",
        "In the case under examination, the deceased has NOT left son, daughter, son's son, son's daughter, "
        "son's son's son, son's son's daughter, Father, Father's Father, Father's Father's Father, Uterine "
        "Sister(s).\r\n"},
    {"V8",
        "\r\nIn absence of ALL of above, the Uterine Brother will succeed as SHARER.\r\nUnder the above "
        "situation, Uterine Brother's share in the net estate wealth will be one sixth (1/6) i.e."},
};

// Looks up a catalogue text by its label.
std::string E(const char* label) { return EntryText(kEntries, label); }

// Slot, result group and rule of one kind, so each row names which kind it checks.
const GroupRule kSisters = {UterineSisters, HeirGroup::UterineSisters, UterineSistersRule};
const GroupRule kBrothers = {UterineBrothers, HeirGroup::UterineBrothers, UterineBrothersRule};

TEST(UterineSiblings, CatalogueHoldsTheirTexts) { ExpectCatalogueHolds(kEntries); }

TEST(UterineSiblings, Absent)
{
    // A sibling of the other kind does not count: without one of its own kind each rule gives 0 at
    // 0/1. As the rows below show, the explanation field is the text the explanation starts with
    // and the pane field is the text the pane ends with.
    ExpectRows({
        {kSisters, {"no uterine sister", {{UterineBrothers, 1}}, 0.0, 0, 1, {}, E("U4"), "Zero.\r\n\r\n\r\n\tNIL",
                    "0  (0/1)"}},
        {kBrothers, {"no uterine brother", {{UterineSisters, 1}}, 0.0, 0, 1, {}, E("V4"), "Zero.\r\n\r\n\r\n\tNIL",
                     "0  (0/1)"}},
    });
}

TEST(UterineSiblings, ExcludedByAnyDescendantOrMaleAscendant)
{
    // Each of these nine heirs, beside one sister and two brothers, shuts both kinds out; the
    // explanation then opens with the heir listing, whose first line is Son.
    for (int heir : {Sons, Daughters, GrandSons, GrandDaughters, GreatGrandSons, GreatGrandDaughters, Father,
                     GrandFather, GreatGrandFather}) {
        SCOPED_TRACE("slot " + std::to_string(heir));
        const std::vector<HeirCount> heirs = {{UterineSisters, 1}, {UterineBrothers, 2}, {heir, 1}};
        ExpectRows({
            {kSisters, {"sister", heirs, 0.0, 0, 1, {}, E("U0") + "Son = ", E("U1") + "\r\n\tNIL", "0  (0/1)"}},
            {kBrothers, {"brother", heirs, 0.0, 0, 1, {}, E("V0") + "Son = ", E("V1") + "\r\n\tNIL", "0  (0/1)"}},
        });
    }
}

TEST(UterineSiblings, Sharer)
{
    // Full and consanguine siblings, mother and spouse change nothing.
    const std::vector<HeirCount> withOthers = {{UterineSisters, 1}, {FullBrothers, 1},      {FullSisters, 1},
                                               {ConsanguineBrothers, 1}, {Mother, 1}, {Spouse, 1}};
    // Amounts fit a net estate of 6000: a lone sibling takes 1/6, 1000. Two or more share a third,
    // split by head count with no double share for males. Two sisters alone take 2/6, and with
    // three brothers and two sisters the 2000 splits into 3/15 = 1200 and 2/15 = 800. The fraction
    // stays unreduced, with a denominator of three times the head count.
    ExpectRows({
        {kSisters, {"one alone", {{UterineSisters, 1}}, 1000.0, 1, 6, {}, E("U5"), "\t1000  (1/6)", "1000  (1/6)"}},
        {kSisters, {"one beside other heirs", withOthers, 1000.0, 1, 6, {}, E("U5"), "\t1000  (1/6)",
                    "1000  (1/6)"}},
        {kBrothers, {"one alone", {{UterineBrothers, 1}}, 1000.0, 1, 6, {}, E("V7"), "\t1000  (1/6)",
                     "1000  (1/6)"}},
        {kSisters, {"two alone", {{UterineSisters, 2}}, 2000.0, 2, 6, {}, E("U2"), "\t2000\r\n", "2000  (2/6)"}},
        {kSisters, {"one beside a brother", {{UterineSisters, 1}, {UterineBrothers, 1}}, 1000.0, 1, 6, {}, E("U2"),
                    "\t1000\r\n", "1000  (1/6)"}},
        {kBrothers, {"three beside two sisters", {{UterineSisters, 2}, {UterineBrothers, 3}}, 1200.0, 3, 15, {},
                     E("V2"), "\t1200\r\n", "1200  (3/15)"}},
        {kSisters, {"two beside three brothers", {{UterineSisters, 2}, {UterineBrothers, 3}}, 800.0, 2, 15, {},
                    E("U2"), "\t800\r\n", "800  (2/15)"}},
    });
}

TEST(UterineSiblings, WholeTexts)
{
    // The exclusion listing shows these nine lines; here only the son's son's daughter is 1, and
    // that alone excludes both kinds.
    const std::string nineLines = "Son = 0\r\nDaughter = 0\r\nSon's Son = 0\r\nSon's Daughter = 0\r\n"
                                  "Son's Son's Son = 0\r\nSon's Son's Daughter = 1\r\nFather = 0\r\n"
                                  "Father's Father = 0\r\nFather's Father's Father = 0\r\n";
    const std::string sisterAlone = E("U5") + E("U6") + "\r\n\r\n\t100  (1/6)";
    const std::string brotherAlone = E("V7") + E("V8") + "\r\n\r\n\t100  (1/6)";
    // A third of 600 is 200; one sister of two heads takes 1/2 of it, 100, labelled 1/6.
    const std::string sisterBesideBrother =
        E("U2") + E("U3") +
        "\r\nOne third of estate is 200 and since, number of uterine brother(s) is 1 and number of uterine "
        "sister(s) is 1. Hence, share of all uterine sisters shall be 1/(1+1) = 1/2 of 1/3 i.e. \r\n\r\n\t100\r\n";
    const std::string brotherBesideSister =
        E("V2") + E("V3") +
        "\r\nOne third of estate is 200 and since, number of uterine sister(s) is 1 and number of uterine "
        "brother(s) is 1. Hence, share of all uterine brothers shall be 1/(1+1) = 1/2 of 1/3 i.e. \r\n\r\n\t100\r\n";
    // Net estate 900: a third is 300, and two sisters of three heads take 2/3 of it, 200, labelled
    // 2/9.
    const std::string twoSisters =
        E("U2") + E("U3") +
        "\r\nOne third of estate is 300 and since, number of uterine brother(s) is 1 and number of uterine "
        "sister(s) is 2. Hence, share of all uterine sisters shall be 2/(2+1) = 2/3 of 1/3 i.e. \r\n\r\n\t200\r\n";
    const std::string oneBrother =
        E("V2") + E("V3") +
        "\r\nOne third of estate is 300 and since, number of uterine sister(s) is 2 and number of uterine "
        "brother(s) is 1. Hence, share of all uterine brothers shall be 1/(2+1) = 1/3 of 1/3 i.e. \r\n\r\n\t100\r\n";
    // Three brothers alone still get the shared-third text, with 0 sisters: 3/3 of 300, labelled
    // 3/9.
    const std::string threeBrothers =
        E("V2") + E("V3") +
        "\r\nOne third of estate is 300 and since, number of uterine sister(s) is 0 and number of uterine "
        "brother(s) is 3. Hence, share of all uterine brothers shall be 3/(0+3) = 3/3 of 1/3 i.e. \r\n\r\n\t300\r\n";
    const std::string sisterExcluded = E("U0") + nineLines + E("U1") + "\r\n\tNIL";
    const std::string brotherExcluded = E("V0") + nineLines + E("V1") + "\r\n\tNIL";

    // Fields: name, heirs, net estate, explanation, pane and third label; in every case here the
    // pane equals the explanation.
    const GoldenCase sisters[] = {
        {"none", {}, 600, E("U4") + "\r\n\r\n\tNIL", E("U4") + "\r\n\r\n\tNIL", "0  (0/1)"},
        {"one alone", {{UterineSisters, 1}}, 600, sisterAlone, sisterAlone, "100  (1/6)"},
        {"one beside a brother", {{UterineSisters, 1}, {UterineBrothers, 1}}, 600, sisterBesideBrother,
         sisterBesideBrother, "100  (1/6)"},
        {"two beside a brother", {{UterineSisters, 2}, {UterineBrothers, 1}}, 900, twoSisters, twoSisters,
         "200  (2/9)"},
        {"a son's son's daughter", {{UterineSisters, 1}, {GreatGrandDaughters, 1}}, 600, sisterExcluded,
         sisterExcluded, "0  (0/1)"},
    };
    for (const GoldenCase& g : sisters) ExpectGolden(UterineSisters, HeirGroup::UterineSisters, g);

    const GoldenCase brothers[] = {
        {"none", {}, 600, E("V4") + "\r\n\r\n\tNIL", E("V4") + "\r\n\r\n\tNIL", "0  (0/1)"},
        {"one alone", {{UterineBrothers, 1}}, 600, brotherAlone, brotherAlone, "100  (1/6)"},
        {"one beside a sister", {{UterineSisters, 1}, {UterineBrothers, 1}}, 600, brotherBesideSister,
         brotherBesideSister, "100  (1/6)"},
        {"one beside two sisters", {{UterineSisters, 2}, {UterineBrothers, 1}}, 900, oneBrother, oneBrother,
         "100  (1/9)"},
        {"three alone", {{UterineBrothers, 3}}, 900, threeBrothers, threeBrothers, "300  (3/9)"},
        {"a son's son's daughter", {{UterineBrothers, 1}, {GreatGrandDaughters, 1}}, 600, brotherExcluded,
         brotherExcluded, "0  (0/1)"},
    };
    for (const GoldenCase& g : brothers) ExpectGolden(UterineBrothers, HeirGroup::UterineBrothers, g);
}

// The common denominator of the third is a 16-bit value: a head count whose
// three-fold no longer fits is an overflow, never a wrapped fraction.
TEST(UterineSiblings, ThirdBeyondSixteenBitsIsAnOverflow)
{
    // Each rule must throw a RuntimeFailure of kind Overflow; a normal return fails the test.
    for (auto rule : {UterineSistersRule, UterineBrothersRule}) {
        SessionFixture f;
        // 11000 uterine siblings in all: three times that is 33000, above 32767, so the expected
        // overflow implies a signed 16-bit denominator.
        f.Session.Case.Heirs.UterineSisters = 6000;
        f.Session.Case.Heirs.UterineBrothers = 5000;
        try {
            rule(f.Session);
            ADD_FAILURE() << "no failure";
        } catch (const RuntimeFailure& failure) {
            EXPECT_EQ(failure.Kind(), FailureNumber::Overflow);
        }
    }
}

}  // namespace
}  // namespace qismora
