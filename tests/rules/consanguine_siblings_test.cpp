/*
 * Checks the rules for consanguine sisters and brothers against the law's texts. Each case is
 * typed into a fresh session and the group's label is clicked. The test then compares the share
 * table, the residuary flags, the explanation and the share label. kEntries holds the catalogue
 * texts by label, and E fetches them, so expected explanations are built from the same pieces the
 * catalogue test pins down. The chain tests check only how an explanation begins and ends, then
 * rerun the rule over a stale amount; WholeTexts compares whole explanations and the pane
 * character for character.
 */
#include <gtest/gtest.h>

#include <string>

#include "descendant_test_support.h"

namespace qismora {
namespace {

using namespace testing;
using namespace HeirSlot;

// C0 to C12 are the sister's texts and K0 to K10 the brother's, with no K7 or K8. Each must match
// the session catalogue exactly. An expected explanation opens with one of them and often closes
// with another, so a changed text breaks both this table and the rows that use it.
const CatalogueEntry kEntries[] = {
    {"C0",
        "In the case under examination, the deceased has left the following:\r\n\r\n"},
    {"C1",
        "\r\nIn presence of ANY one of above OR more than one FULL sister the Consanguine Sister can not "
        "succeed.\r\n\r\nSo, the share of Consanguine Sister in the net estate wealth will be Zero.\r\n"},
    {"C2",
        "In the case under examination, the deceased has NOT left son, daughter, son's son, son's daughter, "
        "son's son's son, son's son's daughter, Father, Father's Father, Father's Father's Father, Full "
        "brother EXCEPT ONE FULL sister.\r\n"},
    {"C3",
        "\r\nIn absence of ALL above BUT with one FULL sister the Consanguine Sister succeeds as a "
        "sharer.\r\n\r\nThe share of Consanguine Sister in the net estate wealth will be one sixth (1/6) "
        "i.e.\r\n"},
    {"C4",
        "In the case under examination, the deceased has NOT left any Consanguine Sister. So, the share of "
        "Consanguine Sister in the net estate wealth will be Zero.\r\n"},
    {"C5",
        "In the case under examination, the deceased has left NO Son, Son' son, Son's Son's Son, Father, "
        "Grand Father or Great Grand Father, daughter(s)/ descending Daughters, FULL Brother or Sister BUT "
        "has left a Consanguine Brother:\r\n"},
    {"C6",
        "\r\nIn presence of Consanguine Brother, the Consanguine Sister will succeed as a Residuary (Asaba') "
        "with the Consanguine Brother.\r\n\r\nSo, the share of Consanguine Sister in the net estate wealth "
        "as a Residuary (Asaba') will be:\r\n"},
    {"C7",
        "In the case under examination, the deceased has left NO Son, Son' son, Son's Son's Son, Father, "
        "Grand Father or Great Grand Father, daughter(s)/ descending Daughters, FULL Brother or Sister or "
        "Consanguine Brother:\r\n"},
    {"C8",
        "\r\nIn absence of ALL of above, the Consanguine Sister will succeed as a SHARER.\r\n\r\nIf number "
        "of Consanguine Sisters is one she will get one half (1/2) and if more than one then two third (2/3) "
        "in the net estate wealth as a SHARER.\r\n"},
    {"C9",
        "In the case under examination, the deceased has NOT left son, son's son, son's son's son, Father, "
        "Father's Father, Father's Father's Father, Full brother, Full sister EXCEPT daughter(s)/ descending "
        "daughter(s) and consanguine Brother(s).\r\n\r\nUnder the above condition, the daughter(s)/ "
        "descending daughter(s) will take their share and the consanguine sister will receive as Residuary "
        "(Asaba') with consanguine Brother."},
    {"C10",
        "In the case under examination, the deceased has NOT left son, son's son, son's son's son, Father, "
        "Father's Father, Father's Father's Father, Full brother, Full sister, consanguine Brother EXCEPT "
        "daughter(s)/ descending daughter(s).\r\n\r\nUnder the above condition, the daughter(s)/ descending "
        "daughter(s) will take their share and the consanguine sister will receive as Residuary (Asaba')."},
    {"K0",
        "In the case under examination, the deceased has left the following:\r\n\r\n"},
    {"K1",
        "\r\nIn presence of ANY one of above the Consanguine Brother can not succeed.\r\n\r\nSo, the share "
        "of Consanguine Brother in the net estate wealth will be Zero.\r\n"},
    {"K2",
        "In the case under examination, the deceased has NOT left son, daughter, son's son, son's daughter, "
        "son's son's son, son's son's daughter, Father, Father's Father, Father's Father's Father, Full "
        "brother EXCEPT Consanguine sister(s).\r\n"},
    {"K3",
        "\r\nIn absence of ALL above BUT with the Consanguine Sister, the Consanguine Brother will succeed "
        "as a Residuary (Asaba') with Consanguine Sister(s).\r\n\r\nThe share of Consanguine Brother in the "
        "net estate wealth will be as Residuary (Asaba').\r\n"},
    {"K4",
        "In the case under examination, the deceased has NOT left any Consanguine Brother. So, the share of "
        "Consanguine Brother in the net estate wealth will be Zero.\r\n"},
    {"K5",
        "In the case under examination, the deceased has NOT left son, daughter, son's son, son's daughter, "
        "son's son's son, son's son's daughter, Father, Father's Father, Father's Father's Father, "
        "Consanguine sister.\r\n"},
    {"K6",
        "\r\nIn absence of ALL above, the Consanguine Brother will succeed as Residuary (Asaba').\r\n\r\nThe "
        "share of Consanguine Brother in the net estate wealth will be as Residuary (Asaba').\r\n"},
    {"K9",
        "In the case under examination, the deceased has NOT left son, son's son, son's son's son, Father, "
        "Father's Father, Father's Father's Father.\r\n"},
    {"K10",
        "\r\nThe daughter(s)/ descending daughter(s), if present, will take their share and the Consanguine "
        "Brother will receive as Residuary (Asaba').\r\n\r\nThe share of Consanguine Brother in the net "
        "estate wealth will be as Residuary (Asaba').\r\n"},
    // Full sister(s) beside the consanguine brother and sister: our own text.
    {"C11",
        "In the case under examination, the deceased has NOT left son, daughter, son's son, son's daughter, son's "
        "son's son, son's son's daughter, Father, Father's Father, Father's Father's Father, Full brother BUT has "
        "left Full sister(s) and Consanguine Brother.\r\n"},
    {"C12",
        "\r\nThe Full sister(s) will take their share as Quranic Sharer (Zawil-Farooz). In presence of Consanguine "
        "Brother, the Consanguine Sister will not take one sixth (1/6) as a sharer but will succeed as a Residuary "
        "(Asaba') with the Consanguine Brother.\r\n\r\nSo, the share of Consanguine Sister in the net estate "
        "wealth as a Residuary (Asaba') will be:\r\n"},
};

// Scans kEntries linearly for the label. A label missing from the table adds a test failure and
// yields an empty string rather than stopping the test.
std::string E(const char* label) { return EntryText(kEntries, label); }

// Each pairs the heir box that is clicked with the share-table group that is read and the rule
// function that the chain check reruns over a stale amount.
const GroupRule kSisters = {ConsanguineSisters, HeirGroup::ConsanguineSisters, ConsanguineSistersRule};
// The brothers' rule is checked the same way as the sisters', often on the same heirs, so the pair
// of rows shows where the two groups are treated differently.
const GroupRule kBrothers = {ConsanguineBrothers, HeirGroup::ConsanguineBrothers, ConsanguineBrothersRule};

// Closing of every residuary explanation here except the brother's beside daughters, which stops
// at the RESIDUARY line with no further line.
const std::string kResiduaryEnding = "\r\n\tRESIDUARY (ASABA')\r\nTrue";
// Closing for an absent heir: the C4 or K4 sentence ends with Zero. and a CRLF, and the rule adds
// another CRLF, a tab and NIL, as E("C4") + "\r\n\tNIL" in WholeTexts shows.
const std::string kNil = "Zero.\r\n\r\n\tNIL";
// Not a catalogue entry: the closing when one full sister with a son's son's daughter, or two full
// sisters beside a daughter, shut the consanguine sister out.
const std::string kBesideFullSister =
    "\r\nIn presence of Full Sister and any one of the above, Consanguine Sister can not inherit. So, share of "
    "consanguine sister in the net estate wealth is zero.\r\n\tNIL";

// Pins every text in kEntries to the session catalogue, so a failing opening in a later test
// points at the rule rather than at a changed text.
TEST(ConsanguineSiblings, CatalogueHoldsTheirTexts) { ExpectCatalogueHolds(kEntries); }

TEST(ConsanguineSiblings, Absent)
{
    // Each group's box is left empty while the other group has one; the rule then gives 0 at 0/1
    // with no flag set, and closes with its zero sentence and NIL.
    ExpectRows({
        {kSisters, {"no consanguine sister", {{ConsanguineBrothers, 1}}, 0.0, 0, 1, {}, E("C4"), kNil, "0  (0/1)"}},
        {kBrothers, {"no consanguine brother", {{ConsanguineSisters, 1}}, 0.0, 0, 1, {}, E("K4"), kNil, "0  (0/1)"}},
    });
}

// Exclusion always leaves amount 0 at 0/1, no flag and NIL, whichever heir causes it.
TEST(ConsanguineSiblings, Excluded)
{
    // Each of the six male-line boxes, with one sister and one brother also present, shuts out
    // both. Each explanation opens with the common lead-in and a heir list whose first line is the
    // Son line, and ends with the exclusion sentence and NIL.
    for (int male : kMaleLineSlots) {
        // Both rows carry the same names on every pass, so the slot number is what tells the
        // failures apart.
        SCOPED_TRACE("slot " + std::to_string(male));
        const std::vector<HeirCount> heirs = {{ConsanguineSisters, 1}, {ConsanguineBrothers, 1}, {male, 1}};
        ExpectRows({
            {kSisters, {"sister", heirs, 0.0, 0, 1, {}, E("C0") + "Son = ", E("C1") + "\r\n\tNIL", "0  (0/1)"}},
            {kBrothers, {"brother", heirs, 0.0, 0, 1, {}, E("K0") + "Son = ", E("K1") + "\r\n\tNIL", "0  (0/1)"}},
        });
    }
    // Full siblings shut out the sister only.
    ExpectRows({
        {kSisters, {"a full brother", {{ConsanguineSisters, 1}, {FullBrothers, 1}}, 0.0, 0, 1, {}, E("C0"),
                    "Full Brother = 1\r\n" + E("C1") + "\r\n\tNIL", "0  (0/1)"}},
        {kSisters, {"two full sisters", {{ConsanguineSisters, 1}, {FullSisters, 2}}, 0.0, 0, 1, {}, E("C0"),
                    "Full Brother = 0\r\n" + E("C1") + "\r\n\tNIL", "0  (0/1)"}},
        {kSisters, {"one full sister beside a son's son's daughter", {{ConsanguineSisters, 1}, {FullSisters, 1},
                    {GreatGrandDaughters, 1}}, 0.0, 0, 1, {}, E("C0") + "Daughter = 0", kBesideFullSister,
                    "0  (0/1)"}},
        // Full sisters who are residuaries beside a daughter shut out the
        // consanguine sister as a full brother would, her brother or not.
        {kSisters, {"two full sisters beside a daughter and her brother", {{ConsanguineSisters, 1},
                    {FullSisters, 2}, {Daughters, 1}, {ConsanguineBrothers, 1}}, 0.0, 0, 1, {},
                    E("C0") + "Daughter = 1", kBesideFullSister, "0  (0/1)"}},
    });
}

// An empty Amount means the row expects 0 after the click and the stale 4321 kept on rerun, so the
// rule never writes a residuary's amount.
TEST(ConsanguineSiblings, Residuary)
{
    // kTogether is expected when sister and brother inherit together. The brother-only flag is
    // expected when he takes alone or beside daughters, even with a sister present, as in the
    // daughter row below.
    constexpr auto kTogether = ResiduaryFlag::ConsanguineBrotherAndSister;
    constexpr auto kBrotherFlag = ResiduaryFlag::ConsanguineBrother;
    // Ending of the brother beside daughters: it stops at the RESIDUARY line, without
    // kResiduaryEnding's extra line.
    const std::string brotherBesideDaughters = "(Asaba').\r\n\r\n\tRESIDUARY (ASABA')";
    // Flags are compared as the exact set, so each row also shows which flags the clicked rule
    // leaves clear. The last row clicks the full brothers' box with the same heirs and expects the
    // full brother's flag alone.
    ExpectRows({
        {kSisters, {"with a brother", {{ConsanguineSisters, 2}, {ConsanguineBrothers, 1}}, std::nullopt, 0, 1,
                    {kTogether}, E("C5"), kResiduaryEnding, "0  (0/1)"}},
        {kSisters, {"with a brother beside a daughter", {{ConsanguineSisters, 1}, {ConsanguineBrothers, 1},
                    {Daughters, 1}}, std::nullopt, 0, 1, {ResiduaryFlag::ConsanguineSiblingsWithDaughters}, E("C9"),
                    kResiduaryEnding, "0  (0/1)"}},
        // Her brother takes her with him beside one full sister (she does
        // not take the sixth) and beside two full sisters (who would
        // otherwise shut her out): al-Sirajiyya, the consanguine sisters.
        {kSisters, {"with a brother beside one full sister", {{ConsanguineSisters, 1}, {ConsanguineBrothers, 1},
                    {FullSisters, 1}}, std::nullopt, 0, 1, {kTogether}, E("C11") + E("C12"), kResiduaryEnding,
                    "0  (0/1)"}},
        {kSisters, {"with a brother beside two full sisters", {{ConsanguineSisters, 2}, {ConsanguineBrothers, 1},
                    {FullSisters, 2}}, std::nullopt, 0, 1, {kTogether}, E("C11") + E("C12"), kResiduaryEnding,
                    "0  (0/1)"}},
        {kSisters, {"beside a son's daughter", {{ConsanguineSisters, 1}, {GrandDaughters, 1}}, std::nullopt, 0, 1,
                    {ResiduaryFlag::ConsanguineSisterWithDaughters}, E("C10"), kResiduaryEnding, "0  (0/1)"}},
        {kBrothers, {"beside a daughter, with a sister", {{ConsanguineSisters, 1}, {ConsanguineBrothers, 1},
                     {Daughters, 1}}, std::nullopt, 0, 1, {kBrotherFlag}, E("K9"), brotherBesideDaughters,
                     "0  (0/1)"}},
        {kBrothers, {"with a sister", {{ConsanguineSisters, 1}, {ConsanguineBrothers, 2}}, std::nullopt, 0, 1,
                     {kTogether}, E("K2"), kResiduaryEnding, "0  (0/1)"}},
        {kBrothers, {"alone", {{ConsanguineBrothers, 1}}, std::nullopt, 0, 1, {kBrotherFlag}, E("K5"),
                     kResiduaryEnding, "0  (0/1)"}},
        // Full siblings do not shut out the brother; their flags come first
        // when the residue is divided.
        {kBrothers, {"beside a full brother", {{ConsanguineBrothers, 1}, {FullBrothers, 1}}, std::nullopt, 0, 1,
                     {kBrotherFlag}, E("K5"), kResiduaryEnding, "0  (0/1)"}},
        {{FullBrothers, HeirGroup::FullBrothers, FullBrothersRule},
         {"the full brother beside him", {{ConsanguineBrothers, 1}, {FullBrothers, 1}}, std::nullopt, 0, 1,
          {ResiduaryFlag::FullBrother}, "In the case under examination", kResiduaryEnding, "0  (0/1)"}},
    });
}

// The net estate is the default 6000, so one sixth is 1000, one half 3000 and two thirds 4000. The
// amount and the share label hold the group's total, while the closing line for two sisters alone
// shows each one's 2000. The sixth beside one full sister closes with the total even when there
// are two sisters.
TEST(ConsanguineSiblings, Sharer)
{
    ExpectRows({
        {kSisters, {"beside one full sister", {{ConsanguineSisters, 2}, {FullSisters, 1}}, 1000.0, 1, 6, {}, E("C2"),
                    "\r\n\t1000  (1/6)", "1000  (1/6)"}},
        {kSisters, {"one alone", {{ConsanguineSisters, 1}}, 3000.0, 1, 2, {}, E("C7"), "\t3000\r\n", "3000  (1/2)"}},
        {kSisters, {"two alone", {{ConsanguineSisters, 2}}, 4000.0, 2, 3, {}, E("C7"), "\t2000\r\n", "4000  (2/3)"}},
    });
}

// Most cases use a 600 estate; the sharer cases use 900 and 1000 so the totals and per-sister
// figures come out whole.
TEST(ConsanguineSiblings, WholeTexts)
{
    // Heir list of the six male-line slots, all zero, which comes before the Full Brother line
    // when full siblings shut the sister out.
    const std::string zeroLines = "Son = 0\r\nSon's Son = 0\r\nSon's Son's Son = 0\r\nFather = 0\r\n"
                                  "Father's Father = 0\r\nFather's Father's Father = 0\r\n";
    // Lead-in shared by one sister and several sisters alone; only the closing line depends on the
    // count.
    const std::string sharer = E("C7") + E("C8");
    // One sixth of the 600 estate is 100, shown with its fraction after the C3 sentence.
    const std::string besideFullSister = E("C2") + E("C3") + "\r\n\t100  (1/6)";
    // The daughter lines list the son's son's daughter as 1, followed by the non-catalogue closing
    // for a sister shut out beside one full sister.
    const std::string besideSsd = E("C0") + "Daughter = 0\r\nSon's Daughter = 0\r\nSon's Son's Daughter = 1\r\n" +
                                  kBesideFullSister;
    // These two texts differ only in the Full Brother count: two full sisters with no full brother
    // shut her out just as one full brother does.
    const std::string byTwoFullSisters = E("C0") + zeroLines + "Full Brother = 0\r\n" + E("C1") + "\r\n\tNIL";
    const std::string byFullBrother = E("C0") + zeroLines + "Full Brother = 1\r\n" + E("C1") + "\r\n\tNIL";
    // On 900, two thirds is 600, which is split into 300 for each of the two sisters.
    const std::string twoAlone =
        sharer + "\r\nSince number of Consanguine Sisters is 2. So each Consanguine sister will get:\r\n\r\n\t300\r\n";
    // On 1000, one half is 500 for the single sister.
    const std::string oneAlone =
        sharer + "\r\nSince there is only one Consanguine Sister, she will receive:\r\n\r\n\t500\r\n";
    // Residuary texts give no amount; beside a daughter, the catalogue sentence is followed by a
    // CRLF before the common ending.
    const std::string withBrother = E("C5") + E("C6") + kResiduaryEnding;
    const std::string withBrotherAndDaughter = E("C9") + "\r\n" + kResiduaryEnding;
    const std::string withDaughter = E("C10") + "\r\n" + kResiduaryEnding;
    // Each case clicks the sisters' box and expects the stored explanation and the pane to be the
    // same text. The share label shows the group's total and fraction, as 600  (2/3) for two
    // sisters on 900.
    const GoldenCase sisters[] = {
        {"none", {}, 600, E("C4") + "\r\n\tNIL", E("C4") + "\r\n\tNIL", "0  (0/1)"},
        {"beside one full sister", {{ConsanguineSisters, 1}, {FullSisters, 1}}, 600, besideFullSister,
         besideFullSister, "100  (1/6)"},
        {"one full sister and a son's son's daughter", {{ConsanguineSisters, 1}, {FullSisters, 1},
         {GreatGrandDaughters, 1}}, 600, besideSsd, besideSsd, "0  (0/1)"},
        {"two full sisters", {{ConsanguineSisters, 1}, {FullSisters, 2}}, 600, byTwoFullSisters, byTwoFullSisters,
         "0  (0/1)"},
        {"a full brother", {{ConsanguineSisters, 1}, {FullBrothers, 1}}, 600, byFullBrother, byFullBrother,
         "0  (0/1)"},
        {"two alone", {{ConsanguineSisters, 2}}, 900, twoAlone, twoAlone, "600  (2/3)"},
        {"one alone", {{ConsanguineSisters, 1}}, 1000, oneAlone, oneAlone, "500  (1/2)"},
        {"with a brother", {{ConsanguineSisters, 1}, {ConsanguineBrothers, 1}}, 600, withBrother, withBrother,
         "0  (0/1)"},
        {"with a brother and a daughter", {{ConsanguineSisters, 1}, {ConsanguineBrothers, 1}, {Daughters, 1}}, 600,
         withBrotherAndDaughter, withBrotherAndDaughter, "0  (0/1)"},
        {"beside a daughter", {{ConsanguineSisters, 1}, {Daughters, 1}}, 600, withDaughter, withDaughter,
         "0  (0/1)"},
    };
    for (const GoldenCase& g : sisters) ExpectGolden(ConsanguineSisters, HeirGroup::ConsanguineSisters, g);

    // The father alone shuts the brother out, so the listed male line shows Father = 1 before the
    // exclusion sentence.
    const std::string byFather = E("K0") +
                                 "Son = 0\r\nSon's Son = 0\r\nSon's Son's Son = 0\r\nFather = 1\r\n"
                                 "Father's Father = 0\r\nFather's Father's Father = 0\r\n" +
                                 E("K1") + "\r\n\tNIL";
    // Beside a daughter, the K9 sentence is followed by the three female-line counts and K10,
    // ending at the RESIDUARY line.
    const std::string besideDaughter = E("K9") + "\r\nDaughter = 1\r\nSon's Daughter = 0\r\nSon's Son's Daughter = "
                                                 "0\r\n" +
                                       E("K10") + "\r\n\tRESIDUARY (ASABA')";
    const std::string withSister = E("K2") + E("K3") + kResiduaryEnding;
    const std::string alone = E("K5") + E("K6") + kResiduaryEnding;
    // Only the father case shows exclusion; the brother is otherwise absent or residuary, with 0
    // (0/1) on the label in every case.
    const GoldenCase brothers[] = {
        {"none", {}, 600, E("K4") + "\r\n\tNIL", E("K4") + "\r\n\tNIL", "0  (0/1)"},
        {"a father", {{ConsanguineBrothers, 1}, {Father, 1}}, 600, byFather, byFather, "0  (0/1)"},
        {"beside a daughter", {{ConsanguineBrothers, 1}, {Daughters, 1}}, 600, besideDaughter, besideDaughter,
         "0  (0/1)"},
        {"with a sister", {{ConsanguineBrothers, 1}, {ConsanguineSisters, 1}}, 600, withSister, withSister,
         "0  (0/1)"},
        {"alone", {{ConsanguineBrothers, 1}}, 600, alone, alone, "0  (0/1)"},
    };
    for (const GoldenCase& g : brothers) ExpectGolden(ConsanguineBrothers, HeirGroup::ConsanguineBrothers, g);
}

}  // namespace
}  // namespace qismora
