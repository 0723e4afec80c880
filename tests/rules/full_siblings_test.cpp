/*
 * Checks the full brother and full sister rules against a catalogue of explanation texts that the
 * rules emit, looked up by label. Each row names a mix of heirs and expects a share amount, a
 * fraction, residuary flags, and the opening and closing of the explanation. Golden cases instead
 * compare whole texts at a stated estate. Both rules run through the same helpers: each is paired
 * with its heir slot and group in a GroupRule. Expected texts are built by joining catalogue
 * entries with the per-heir count listings written between them, so wording, spacing and CRLF line
 * ends must match the rules' output exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "descendant_test_support.h"

namespace qismora {
namespace {

using namespace testing;
using namespace HeirSlot;

// Labels B0 to B8 hold the brother texts and S0 to S10 the sister texts. The tests fetch them only
// by label, so any change in wording here must be matched in the rules' own strings.
const CatalogueEntry kEntries[] = {
    {"B0",
        "In the case under examination, the deceased has left the following:\r\n\r\n"},
    {"B1",
        "\r\nIn presence of ANY one of above the FULL Brother can not succeed.\r\n\r\nSo, the share of Full "
        "Brother in the net estate wealth will be Zero.\r\n"},
    {"B2",
        "In the case under examination, the deceased has left NO Son, Son' son, Son's Son's Son, Father, "
        "Grand Father or Great Grand Father BUT has the following:\r\n"},
    {"B3",
        "In presence of ANY one of above, the daughters/ descending daughters will take their share first "
        "and the FULL Brother (with Full Sister, if alive) will succeed as Residuary (Asaba').\r\n\r\nSo, "
        "the share of Full Brother in the net estate wealth as a Residuary (Asaba') will be:\r\n"},
    {"B4",
        "In the case under examination, the deceased has NOT left any FULL Brother. So, the share of Full "
        "Brother in the net estate wealth will be Zero.\r\n"},
    {"B5",
        "In the case under examination, the deceased has left NO Son, Son' son, Son's Son's Son, Father, "
        "Grand Father or Great Grand Father, Daughters/ descending Daughters BUT has left FULL Brother(s) "
        "and FULL Sister(s):\r\n"},
    {"B6",
        "\r\nUnder the above condition the FULL Brother will succeed as a Residuary (Asaba') with the Full "
        "Sister.\r\n\r\nSo, the share of Full Brother in the net estate wealth as a Residuary (Asaba') will "
        "be:\r\n"},
    {"B7",
        "In the case under examination, the deceased has left NO Son, Son' son, Son's Son's Son, Father, "
        "Grand Father or Great Grand Father, Daughters/ descending Daughters and FULL Sister(s):\r\n"},
    {"B8",
        "\r\nIn absence of ALL of above, the FULL Brother will succeed as a Residuary (Asaba').\r\n\r\nSo, "
        "the share of Full Brother in the net estate wealth as a Residuary (Asaba') will be:\r\n"},
    {"S0",
        "In the case under examination, the deceased has left the following:\r\n\r\n"},
    {"S1",
        "\r\nIn presence of ANY one of above the FULL Sister can not succeed.\r\n\r\nSo, the share of Full "
        "Sister in the net estate wealth will be Zero.\r\n"},
    {"S2",
        "In the case under examination, the deceased has left NO Son, Son' son, Son's Son's Son, Father, "
        "Grand Father or Great Grand Father BUT has the following:\r\n"},
    {"S3",
        "\r\nIn presence of ANY one of above, the FULL Sister will succeed as a Residuary (Asaba') with Full "
        "Brother. Daughter(s)/ descending daughter(s) will take their share.\r\n\r\nSo, the share of Full "
        "Sister in the net estate wealth as a Residuary (Asaba') will be:\r\n"},
    {"S4",
        "In the case under examination, the deceased has NOT left any FULL Sister. So, the share of Full "
        "Sister in the net estate wealth will be Zero.\r\n"},
    {"S5",
        "In the case under examination, the deceased has left NO Son, Son' son, Son's Son's Son, Father, "
        "Grand Father or Great Grand Father, Daughters, descending Daughters BUT has left FULL "
        "Brother(s):\r\n"},
    {"S6",
        "\r\nUnder the above condition and in presence of Full Brother, the FULL Sister will succeed as a "
        "Residuary (Asaba') with the Full Brother.\r\n\r\nSo, the share of Full Sister in the net estate "
        "wealth as a Residuary (Asaba') will be:\r\n"},
    {"S7",
        "In the case under examination, the deceased has left NO Son, Son' son, Son's Son's Son, Father, "
        "Grand Father or Great Grand Father, Daughters, descending Daughters and FULL Brother(s).\r\n"},
    {"S8",
        "\r\nIn absence of ALL of above, the FULL Sister will succeed as a SHARER.\r\n\r\nIf number of Full "
        "Sisters is one she will get one half (1/2) and if more than one then two third (2/3) in the net "
        "estate wealth as a SHARER.\r\n"},
    {"S9",
        "In the case under examination, the deceased has left NO Son, Son' son, Son's Son's Son, Father, "
        "Grand Father or Great Grand Father BUT has left FULL Sister(s) with daughter(s)/ descending "
        "daughter(s).:\r\n"},
    {"S10",
        "\r\nUnder the above conditions, daughter(s)/ descending daughter(s) will take their shares and the "
        "FULL Sister will succeed as a Residuary (Asaba').\r\n\r\nSo, the share of Full Sister in the net "
        "estate wealth as a Residuary (Asaba') will be:\r\n"},
};

// Looks up a label in this file's catalogue, so each expected text below is written as label
// references plus the literal pieces between them.
std::string E(const char* label) { return EntryText(kEntries, label); }

// Residuary rows pair this ending with no amount (std::nullopt) and a 0/1 fraction, so the size of
// the residue itself is not checked in this file.
const std::string kResiduaryEnding = "\r\n\tRESIDUARY (ASABA')\r\nTrue";
// Checked as a closing suffix: B4 and S4 already end in "Zero.\r\n", and the whole text E("B4") +
// "\r\n\tNIL" ends in exactly this string.
const std::string kNil = "Zero.\r\n\r\n\tNIL";

// Bundles slot, group and rule function so one ExpectRows table can hold rows for both the brother
// rule and the sister rule.
const GroupRule kBrothers = {FullBrothers, HeirGroup::FullBrothers, FullBrothersRule};
const GroupRule kSisters = {FullSisters, HeirGroup::FullSisters, FullSistersRule};

TEST(FullSiblings, CatalogueHoldsTheirTexts) { ExpectCatalogueHolds(kEntries); }

// Only the opposite sibling is present in each row, and the absent group still gets B4 or S4 with
// a zero 0/1 share.
TEST(FullSiblings, Absent)
{
    ExpectRows({
        {kBrothers, {"no full brother", {{FullSisters, 1}}, 0.0, 0, 1, {}, E("B4"), kNil, "0  (0/1)"}},
        {kSisters, {"no full sister", {{FullBrothers, 1}}, 0.0, 0, 1, {}, E("S4"), kNil, "0  (0/1)"}},
    });
}

TEST(FullSiblings, ExcludedByTheMaleLine)
{
    // Repeats one heir mix for each slot in kMaleLineSlots; every one of them must exclude both
    // the brothers and the sisters.
    for (int male : kMaleLineSlots) {
        // Tags failures with the slot number, because the expected texts are identical for every
        // slot.
        SCOPED_TRACE("slot " + std::to_string(male));
        // The two sisters and the daughter would otherwise lead to the residuary cases, so passing
        // rows show that exclusion is chosen before them.
        const std::vector<HeirCount> heirs = {{FullBrothers, 1}, {FullSisters, 2}, {Daughters, 1}, {male, 1}};
        // Only "Son = " is matched after B0, because the count listing that follows changes with
        // the slot; the closing is B1 followed by NIL.
        ExpectRows({
            {kBrothers, {"brother", heirs, 0.0, 0, 1, {}, E("B0") + "Son = ", E("B1") + "\r\n\tNIL", "0  (0/1)"}},
            {kSisters, {"sister", heirs, 0.0, 0, 1, {}, E("S0") + "Son = ", E("S1") + "\r\n\tNIL", "0  (0/1)"}},
        });
    }
}

TEST(FullSiblings, Residuary)
{
    // Expected when the full siblings take the residue beside a daughter or descending daughter.
    // Used by both the brother row with a son's son's daughter and the sister row with a son's
    // daughter and a brother.
    constexpr auto kWithDaughters = ResiduaryFlag::FullSiblingsWithDaughters;
    // Expected when brother and sister inherit together with no female descendant; the texts are
    // B5 and S5.
    constexpr auto kTogether = ResiduaryFlag::FullBrotherAndSister;
    // Residuary rows expect no fixed amount and a 0/1 fraction. A sister beside a son's daughter
    // with no brother gets a different flag and S9 instead of S2.
    ExpectRows({
        {kBrothers, {"beside a daughter", {{FullBrothers, 1}, {Daughters, 1}}, std::nullopt, 0, 1, {kWithDaughters},
                     E("B2"), kResiduaryEnding, "0  (0/1)"}},
        {kBrothers, {"beside a son's son's daughter and a sister", {{FullBrothers, 2}, {FullSisters, 1},
                     {GreatGrandDaughters, 1}}, std::nullopt, 0, 1, {kWithDaughters}, E("B2"), kResiduaryEnding,
                     "0  (0/1)"}},
        {kBrothers, {"with sisters", {{FullBrothers, 1}, {FullSisters, 2}}, std::nullopt, 0, 1, {kTogether},
                     E("B5"), kResiduaryEnding, "0  (0/1)"}},
        {kBrothers, {"alone", {{FullBrothers, 3}}, std::nullopt, 0, 1, {ResiduaryFlag::FullBrother}, E("B7"),
                     kResiduaryEnding, "0  (0/1)"}},
        {kSisters, {"beside a son's daughter, no brother", {{FullSisters, 2}, {GrandDaughters, 1}}, std::nullopt, 0,
                    1, {ResiduaryFlag::FullSisterWithDaughters}, E("S9"), kResiduaryEnding, "0  (0/1)"}},
        {kSisters, {"beside a son's daughter and a brother", {{FullSisters, 1}, {FullBrothers, 1},
                    {GrandDaughters, 1}}, std::nullopt, 0, 1, {kWithDaughters}, E("S2"), kResiduaryEnding,
                    "0  (0/1)"}},
        {kSisters, {"with a brother", {{FullSisters, 1}, {FullBrothers, 1}}, std::nullopt, 0, 1, {kTogether},
                    E("S5"), kResiduaryEnding, "0  (0/1)"}},
    });
}

TEST(FullSiblings, Sharer)
{
    // Mother, spouse, uterine and consanguine siblings change nothing.
    const std::vector<HeirCount> others = {{Spouse, 2},          {Mother, 1},          {UterineSisters, 1},
                                           {UterineBrothers, 1}, {ConsanguineSisters, 1}, {ConsanguineBrothers, 1}};
    // Copies the other heirs and adds one sister, so the second row differs from the first only by
    // those heirs. Its identical expectations show her half is unchanged.
    std::vector<HeirCount> withOthers = others;
    withOthers.push_back({FullSisters, 1});
    // Amounts are consistent with an estate of 6000: one sister takes 1/2, giving 3000, and two
    // take 2/3, giving 4000.
    ExpectRows({
        {kSisters, {"one", {{FullSisters, 1}}, 3000.0, 1, 2, {}, E("S7"), E("S8"), "3000  (1/2)"}},
        {kSisters, {"one beside other heirs", withOthers, 3000.0, 1, 2, {}, E("S7"), E("S8"), "3000  (1/2)"}},
        {kSisters, {"two", {{FullSisters, 2}}, 4000.0, 2, 3, {}, E("S7"), E("S8"), "4000  (2/3)"}},
    });
}

TEST(FullSiblings, WholeTexts)
{
    // Count listing for the grandfather exclusion case: only "Father's Father" is 1, matching the
    // single GrandFather heir there.
    const std::string maleLine = "Son = 0\r\nSon's Son = 0\r\nSon's Son's Son = 0\r\nFather = 0\r\n"
                                 "Father's Father = 1\r\nFather's Father's Father = 0\r\n";
    // Same listing with only the great-grandfather set, for the sister exclusion case.
    const std::string greatGrandFather = "Son = 0\r\nSon's Son = 0\r\nSon's Son's Son = 0\r\nFather = 0\r\n"
                                         "Father's Father = 0\r\nFather's Father's Father = 1\r\n";
    // Female-descendant listing for one son's daughter. It is placed after B2 or S2 behind an
    // extra CRLF.
    const std::string sonsDaughter = "Daughter = 0\r\nSon's Daughter = 1\r\nSon's Son's Daughter = 0\r\n";
    // The sharer explanation is S7 followed directly by S8, with no count listing between them.
    const std::string sharer = E("S7") + E("S8");

    const std::string brotherAbsent = E("B4") + "\r\n\tNIL";
    const std::string brotherExcluded = E("B0") + maleLine + E("B1") + "\r\n\tNIL";
    const std::string brotherWithDaughters = E("B2") + "\r\n" + sonsDaughter + E("B3") + kResiduaryEnding;
    const std::string brotherWithSister = E("B5") + E("B6") + kResiduaryEnding;
    const std::string brotherAlone = E("B7") + E("B8") + kResiduaryEnding;
    // In every brother case the second text is the first with "  (0/1)" appended, and the share is
    // 0 whatever the estate.
    const GoldenCase brothers[] = {
        {"none", {}, 1000, brotherAbsent, brotherAbsent + "  (0/1)", "0  (0/1)"},
        {"two and a grandfather", {{FullBrothers, 2}, {GrandFather, 1}}, 1000, brotherExcluded,
         brotherExcluded + "  (0/1)", "0  (0/1)"},
        {"beside a son's daughter", {{FullBrothers, 1}, {FullSisters, 1}, {GrandDaughters, 1}}, 1000,
         brotherWithDaughters, brotherWithDaughters + "  (0/1)", "0  (0/1)"},
        {"with a sister", {{FullBrothers, 1}, {FullSisters, 1}}, 1000, brotherWithSister,
         brotherWithSister + "  (0/1)", "0  (0/1)"},
        {"alone", {{FullBrothers, 1}}, 1000, brotherAlone, brotherAlone + "  (0/1)", "0  (0/1)"},
    };
    for (const GoldenCase& g : brothers) ExpectGolden(FullBrothers, HeirGroup::FullBrothers, g);

    const std::string sisterAbsent = E("S4") + "\r\n\tNIL";
    const std::string sisterExcluded = E("S0") + greatGrandFather + E("S1") + "\r\n\tNIL";
    const std::string sisterWithDaughter = E("S9") + E("S10") + kResiduaryEnding;
    const std::string sisterWithBoth = E("S2") + "\r\n" + sonsDaughter + E("S3") + kResiduaryEnding;
    const std::string sisterWithBrother = E("S5") + E("S6") + kResiduaryEnding;
    // Sister cases expect the same text twice, except the sharer cases, where the second adds a
    // per-head line. One sister of 1000 gets 500 (1/2). Three sisters of 900 share 600 (2/3),
    // which is 200 each.
    const GoldenCase sisters[] = {
        {"none", {}, 1000, sisterAbsent, sisterAbsent, "0  (0/1)"},
        {"with a great-grandfather", {{FullSisters, 1}, {GreatGrandFather, 1}}, 1000, sisterExcluded,
         sisterExcluded, "0  (0/1)"},
        {"one alone", {{FullSisters, 1}}, 1000, sharer,
         sharer + "\r\nSince there is only one Full Sister, she will receive:\r\n\r\n\t500  (1/2)\r\n", "500  (1/2)"},
        {"three alone", {{FullSisters, 3}}, 900, sharer,
         sharer + "\r\nSince number of Full Sisters is 3. So each sister will get:\r\n\r\n\t200\r\n", "600  (2/3)"},
        {"beside a daughter", {{FullSisters, 1}, {Daughters, 1}}, 1000, sisterWithDaughter, sisterWithDaughter,
         "0  (0/1)"},
        {"beside a son's daughter and a brother", {{FullSisters, 1}, {FullBrothers, 1}, {GrandDaughters, 1}}, 1000,
         sisterWithBoth, sisterWithBoth, "0  (0/1)"},
        {"with a brother", {{FullSisters, 1}, {FullBrothers, 1}}, 1000, sisterWithBrother, sisterWithBrother,
         "0  (0/1)"},
    };
    for (const GoldenCase& g : sisters) ExpectGolden(FullSisters, HeirGroup::FullSisters, g);
}

}  // namespace
}  // namespace qismora
