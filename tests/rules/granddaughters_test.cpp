/*
 * Tests the son's daughter and son's son's daughter rules: which heirs exclude them, when they
 * take 1/6, 1/2 or 2/3 as sharers, and when they become residuary with a male of their own or a
 * lower generation. Decision-chain rows list a heir mix with the expected amount, fraction and
 * residuary flags, plus the start and end of the explanation. Golden cases check whole texts at a
 * stated estate. Expected texts are built from the catalogue below plus literal amount lines, so
 * wording, spacing and CRLF line ends must match the rules' output exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "descendant_test_support.h"

namespace qismora {
namespace {

using namespace testing;
using namespace HeirSlot;

// SD labels hold son's daughter texts and SSD labels hold son's son's daughter texts. Numbering
// follows the catalogue, not the order the chains test cases in. Some entries already end with
// their closing line (NIL, 0 or RESIDUARY) and are compared whole. Others end in "i.e." or a tab
// and need the amount line appended.
const CatalogueEntry kEntries[] = {
    {"SD0",
        "In the case under consideration, the deceased has left Son and/ or Son's of Son. In presence of son "
        "or Son's Son, the grand daughter (son's daughter) can not succeed and her share in the net estate "
        "wealth will be Zero.\r\n\r\n"},
    {"SD1",
        "In the case under consideration, the deceased has left NO son or equal son's son but daughter(s) "
        "only.\r\n\r\nUnder the above situation, the son's daughter will receive share as sharer in the net "
        "estate wealth equal to one sixth (1/6) i.e. \r\n"},
    {"SD2",
        "In the case under consideration, the deceased has left NO son, son's son, or son's son's son BUT "
        "two or more daughters & son's daughter.\r\n\r\nUnder the above situation, the son's daughter can "
        "not inherit and thus her share in the net estate wealth will be Zero. \r\n"},
    {"SD3",
        "In the case under consideration, the deceased has left NO sons, daughters, son's son or lower son's "
        "son. The Son's daughter is only ONE and has NO other effective Quranic Sharer (Zawil-Farooz) "
        "present in this case.\r\n\r\nUnder the above situation, Son's daughter will receive share in the "
        "net estate wealth equal to one half (1/2). i.e.:\r\n"},
    {"SD4",
        "In the case under consideration, the deceased has left NO sons, daughters, son's son or lower son's "
        "son BUT has left two or more Son's daughters and NO other effective Quranic Sharer (Zawil-Farooz) "
        "is present in this case.\r\n\r\nUnder the above situation, Son's daughters will receive shares in "
        "the net estate wealth equal to two third (2/3). i.e.:\r\n"},
    {"SD5",
        "In the case under examination, the deceased has left NO Son's daughter, So the share of Son's "
        "daughter in the net estate wealth is zero.\r\n\r\n\tNIL"},
    {"SD6",
        "In the case under consideration, the deceased has left NO son or son's son but daughter(s) and "
        "lower son's son (son's son's son) only.\r\n\r\nUnder the above situation, the son's daughter will "
        "receive share as Residuary (Asaba'), with lower son's son, in the net estate "
        "wealth.\r\n\r\n\tRESIDUARY (Asaba')"},
    {"SD7",
        "In the case under consideration, the deceased has left NO sons BUT has left daughter(s), equal "
        "son's son ALIVE.\r\n\r\nUnder the above situation, Son's daughter will be a Residuary (Asaba') with "
        "equal son's son. Her share in the net estate wealth will be:\r\n\r\n\tRESIDUARY (Asaba')"},
    {"SSD0",
        "In the case under examination, it is to be noted that the son's son's daughter(s) can not succeed "
        "as sharer in presence of son or son's son.\r\n\r\nUnder the above situation, the Son's son's "
        "daughter(s) share in the net estate wealth will be Zero.\r\n\r\n\tNIL"},
    {"SSD1",
        "In the case under examination, the deceased has NOT left any son, son's son, son's daughter or "
        "son's son's son But has left daughter(s) and son's son's daughter(s) only.\r\n\r\nUnder the above "
        "situation, the Son's son's daughter will receive one sixth (1/6) as Quranic Sharer "
        "(Zawil-Farooz).\r\n\r\n"},
    {"SSD2",
        "In the case under examination, the deceased has NOT left any son, daughter, son's son. But has left "
        "one son's daughter and son's son's son(s). Under the above situation, the Son's son's daughter(s) "
        "become Residuary (Asaba') with Son's son's son(s). Son's daughter will take as sharer.\r\n\r\nThus, "
        "son's son's daughter will receive as Residuary (Asaba') with Son's son's son.\r\n\r\n\tRESIDUARY "
        "(Asaba')"},
    {"SSD3",
        "In the case under examination, the deceased has NOT left any son, daughter, son's son or son's "
        "son's son(s). But has left son's daughter(s). Under the above situation, the Son's son's daughter "
        "will receive one sixth (1/6) as Sharer. \r\n\r\nThus, son's son's daughter share in the net estate "
        "wealth will be:\r\n\r\n\t"},
    {"SSD4",
        "In the case under examination, the deceased has left no son, daughter or son's son but two or more "
        "son's daughters. In such a condition, the share of Son's son's daughter in the net estate wealth "
        "will be zero.\r\n\r\n\t0"},
    {"SSD5",
        "In the case under examination, the deceased has NOT left any son, daughter, son's son or son's "
        "daughter. But has left only son's son's son(s). Under the above situation, the Son's son's "
        "daughter(s) become Residuary (Asaba') with Son's son's son(s) i.e. equal son's son.\r\n\r\nThus, "
        "son's son's daughter will receive as Residuary (Asaba') with Son's son's son.\r\n\r\n\tRESIDUARY "
        "(Asaba')"},
    {"SSD6",
        "In the case under examination, the deceased has NOT left any son, daughter, son's son, son's "
        "daughter or son's son's son. But has left only one son's son's daughter. Under the above situation, "
        "the Son's son's daughter will receive one half (1/2) as sharer.\r\n\r\nThus, son's son's daughter "
        "share in the net estate wealth will be:\r\n\r\n\t"},
    {"SSD7",
        "In the case under examination, the deceased has NOT left any son, daughter, son's son, son's "
        "daughter or son's son's son. But has left more than one son's son's daughters. Under the above "
        "situation, the Son's son's daughters will receive two third (2/3) as sharer.\r\n\r\nThus, son's "
        "son's daughters share in the net estate wealth will be:\r\n\r\n\t"},
    {"SSD8",
        "In the case under examination, the deceased has left no Son's son's daughter, So the share of Son's "
        "son's daughter in the net estate wealth is Zero.\r\n\r\n\tNIL"},
    {"SSD9",
        "In the case under examination, the deceased has left no son or son's son but daughter(s) and son's "
        "daughter(s). In such a condition, the share of Son's son's daughter in the net estate wealth is "
        "Zero.\r\n\r\n\tNIL"},
    // Daughters beside a son's son's son, no son's daughter: our own text.
    {"SSD10",
        "In the case under examination, the deceased has NOT left any son, son's son or son's daughter. But "
        "has left daughter(s) and son's son's son(s). Under the above situation, the daughter(s) will take "
        "their share as Quranic Sharer (Zawil-Farooz) and the Son's son's daughter(s) become Residuary "
        "(Asaba') with Son's son's son(s) i.e. equal son's son.\r\n\r\nThus, son's son's daughter will "
        "receive as Residuary (Asaba') with Son's son's son.\r\n\r\n\tRESIDUARY (Asaba')"},
    // Two or more son's daughters beside a son's son's son: our own text.
    {"SSD11",
        "In the case under examination, the deceased has NOT left any son, daughter or son's son. But has left "
        "two or more son's daughters and son's son's son(s). Under the above situation, the son's daughters "
        "take two third (2/3) as Quranic Sharer (Zawil-Farooz) and the Son's son's daughter(s) become Residuary "
        "(Asaba') with Son's son's son(s) i.e. equal son's son.\r\n\r\nThus, son's son's daughter will "
        "receive as Residuary (Asaba') with Son's son's son.\r\n\r\n\tRESIDUARY (Asaba')"},
    // One daughter, a son's daughter and a lower son's son: her sixth, his residue. Our own text.
    {"SD8",
        "In the case under consideration, the deceased has left NO son or son's son but ONE daughter and lower "
        "son's son (son's son's son).\r\n\r\nUnder the above situation, the son's daughter will receive share as "
        "sharer in the net estate wealth equal to one sixth (1/6), completing two third (2/3) with the daughter; "
        "the lower son's son will receive the residue as Residuary (Asaba'). i.e. \r\n"},
    // No daughter, son's daughters and a lower son's son: their half or two thirds. Our own texts.
    {"SD9",
        "In the case under consideration, the deceased has left NO sons, daughters or son's son BUT has left "
        "lower son's son (son's son's son). The Son's daughter is only ONE.\r\n\r\nUnder the above situation, "
        "Son's daughter will receive share in the net estate wealth equal to one half (1/2) as sharer; the lower "
        "son's son will receive the residue as Residuary (Asaba'). i.e.:\r\n"},
    {"SD10",
        "In the case under consideration, the deceased has left NO sons, daughters or son's son BUT has left two "
        "or more Son's daughters and lower son's son (son's son's son).\r\n\r\nUnder the above situation, Son's "
        "daughters will receive shares in the net estate wealth equal to two third (2/3) as sharers; the lower "
        "son's son will receive the residue as Residuary (Asaba'). i.e.:\r\n"},
    // Daughters, son's daughters and a son's son's son: he takes his equal with him. Our own text.
    {"SSD12",
        "In the case under examination, the deceased has NOT left any son or son's son. But has left "
        "daughter(s), son's daughter(s) and son's son's son(s). Under the above situation, the daughter(s) and "
        "son's daughter(s) take as the law gives them and the Son's son's daughter(s) become Residuary (Asaba') "
        "with Son's son's son(s) i.e. equal son's son.\r\n\r\nThus, son's son's daughter will receive as "
        "Residuary (Asaba') with Son's son's son.\r\n\r\n\tRESIDUARY (Asaba')"},
    // Two or more daughters and no son's son's son: nothing is left for her. Our own text.
    {"SSD13",
        "In the case under examination, the deceased has NOT left any son, son's son, son's daughter or son's "
        "son's son But has left two or more daughters and son's son's daughter(s). The daughters take two third "
        "(2/3), the whole share of the female descendants.\r\n\r\nUnder the above situation, the share of Son's "
        "son's daughter in the net estate wealth is Zero.\r\n\r\n\tNIL"},
};

// Looks up a label in this file's catalogue; the same-named helper in the sibling test file reads
// a different table.
std::string E(const char* label) { return EntryText(kEntries, label); }

// Short names for the residuary flags the chain rows expect. A row's flag list must match what the
// rule sets, for instance kEqual for a son's daughter beside a son's son.
constexpr auto kEqual = ResiduaryFlag::SonsDaughterWithEqualSonsSon;
constexpr auto kLower = ResiduaryFlag::SonsDaughterWithLowerSonsSon;
// Expected together with SD6, when two daughters, a son's daughter and a son's son's son are
// present.
constexpr auto kWithLowerSon = ResiduaryFlag::SonsSonsSonWithSonsDaughter;
// Expected by son's son's daughter rows that include a son's son's son. It is also expected by
// son's daughter rows that include both a son's son's son and a son's son's daughter, which keep
// their 1/2 or 2/3.
constexpr auto kGreatWithEqual = ResiduaryFlag::SonsSonsDaughterWithEqualSonsSon;

// Runs the shared catalogue check over this file's entries; the chain and golden tests rely on
// these being the texts the rules print.
TEST(GranddaughterRules, CatalogueHoldsTheirTexts) { ExpectCatalogueHolds(kEntries); }

// Amounts are consistent with an estate of 6000: 1/6 is 1000, 1/2 is 3000 and 2/3 is 4000. Rows go
// from absence and exclusion by a son, through two daughters and one daughter, to cases with no
// daughter.
TEST(SonsDaughtersRule, DecisionChain)
{
    // Two details in the rows below. With two daughters and no lower male the closing is "\t0
    // (0/1)" rather than NIL, because SD2 ends in "Zero. \r\n". For three son's daughters alone
    // the per-head line expects 1333, the whole part of 4000 / 3.
    const ChainRow rows[] = {
        {"no son's daughter", {{Daughters, 1}}, 0.0, 0, 1, {}, E("SD5"), "zero.\r\n\r\n\tNIL", "0  (0/1)"},
        {"a son", {{Sons, 1}, {GrandDaughters, 1}}, 0.0, 0, 1, {}, E("SD0"), "Zero.\r\n\r\n\tNIL", "0  (0/1)"},
        {"two daughters, son's son", {{Daughters, 2}, {GrandSons, 1}, {GrandDaughters, 1}}, std::nullopt, 0, 1,
         {kEqual}, E("SD7"), "\tRESIDUARY (Asaba')\r\nRes(15)", "0  (0/1)"},
        {"two daughters, no lower male", {{Daughters, 2}, {GrandDaughters, 1}}, 0.0, 0, 1, {}, E("SD2"),
         "Zero. \r\n\r\n\t0  (0/1)", "0  (0/1)"},
        {"two daughters, son's son's son", {{Daughters, 2}, {GrandDaughters, 1}, {GreatGrandSons, 1}}, std::nullopt,
         0, 1, {kWithLowerSon}, E("SD6"), "\tRESIDUARY (Asaba')\r\nTrue", "0  (0/1)"},
        {"one daughter, son's son", {{Daughters, 1}, {GrandSons, 2}, {GrandDaughters, 1}}, std::nullopt, 0, 1,
         {kEqual}, E("SD7"), "\tRESIDUARY (Asaba')\r\nRes(15)", "0  (0/1)"},
        {"one daughter, no male", {{Daughters, 1}, {GrandDaughters, 2}}, 1000.0, 1, 6, {}, E("SD1"),
         "i.e. \r\n\r\n\t1000  (1/6)", "1000  (1/6)"},
        // A lower son's son does not draw the son's daughters away from their sixth or half.
        {"one daughter, son's son's son", {{Daughters, 1}, {GrandDaughters, 1}, {GreatGrandSons, 1}}, 1000.0, 1, 6,
         {}, E("SD8"), "i.e. \r\n\r\n\t1000  (1/6)", "1000  (1/6)"},
        {"no daughter, son's son", {{GrandSons, 1}, {GrandDaughters, 1}}, std::nullopt, 0, 1, {kLower}, E("SD7"),
         "will be:\r\n\r\n\tRESIDUARY (Asaba')", "0  (0/1)"},
        {"no daughter, son's son's son", {{GrandDaughters, 1}, {GreatGrandSons, 1}}, 3000.0, 1, 2, {}, E("SD9"),
         "\t3000  (1/2)", "3000  (1/2)"},
        {"no daughter, two beside son's son's son", {{GrandDaughters, 2}, {GreatGrandSons, 1}}, 4000.0, 2, 3, {},
         E("SD10"), " as their own individual shares.", "4000  (2/3)"},
        {"one alone beside son's son's son and daughter", {{GrandDaughters, 1}, {GreatGrandSons, 1},
         {GreatGrandDaughters, 1}}, 3000.0, 1, 2, {kGreatWithEqual}, E("SD9"), "\t3000  (1/2)", "3000  (1/2)"},
        {"two beside son's son's son and daughter", {{GrandDaughters, 2}, {GreatGrandSons, 1},
         {GreatGrandDaughters, 2}}, 4000.0, 2, 3, {kGreatWithEqual}, E("SD10"),
         "\t2000\r\n\r\n as their own individual shares.", "4000  (2/3)"},
        {"one alone", {{GrandDaughters, 1}}, 3000.0, 1, 2, {}, E("SD3"), "(1/2). i.e.:\r\n\r\n\t3000  (1/2)",
         "3000  (1/2)"},
        {"three alone", {{GrandDaughters, 3}}, 4000.0, 2, 3, {}, E("SD4"),
         "\t4000  (2/3)\r\n\r\nSince, number of Son's daughters is 3, so each will get:\r\n\r\n\t1333\r\n\r\n as "
         "their own individual shares.",
         "4000  (2/3)"},
    };
    // Every row runs on the GrandDaughters slot and SonsDaughters group with SonsDaughtersRule.
    for (const ChainRow& row : rows) ExpectChainRow(GrandDaughters, HeirGroup::SonsDaughters, SonsDaughtersRule, row);
}

TEST(SonsDaughtersRule, WholeTexts)
{
    // One daughter and two son's daughters of 6000: 1/6 gives 1000 to the son's daughters as a
    // group.
    const std::string besideOneDaughter = E("SD1") + "\r\n\t1000  (1/6)";
    // Two daughters leave nothing. SD2 is followed by a 0 amount with a 0/1 fraction, not by NIL.
    const std::string besideTwoDaughters = E("SD2") + "\r\n\t0  (0/1)";
    // SD6 already ends with the residuary line, so the whole text adds only a CRLF and "True".
    const std::string withLowerMale = E("SD6") + "\r\nTrue";
    // With a daughter beside the son's son the text closes with "Res(15)". The case with no
    // daughter expects SD7 alone.
    const std::string withEqualMale = E("SD7") + "\r\nRes(15)";
    // Three son's daughters of 900: 2/3 is 600, and 600 / 3 gives 200 each.
    const std::string threeAlone = E("SD4") +
                                   "\r\n\t600  (2/3)\r\n\r\nSince, number of Son's daughters is 3, so each will "
                                   "get:\r\n\r\n\t200\r\n\r\n as their own individual shares.";
    // In every case here both text fields hold the same expected string.
    const GoldenCase cases[] = {
        {"one daughter, two son's daughters", {{Daughters, 1}, {GrandDaughters, 2}}, 6000, besideOneDaughter,
         besideOneDaughter, "1000  (1/6)"},
        {"two daughters, one son's daughter", {{Daughters, 2}, {GrandDaughters, 1}}, 6000, besideTwoDaughters,
         besideTwoDaughters, "0  (0/1)"},
        {"two daughters, son's son's son", {{Daughters, 2}, {GrandDaughters, 1}, {GreatGrandSons, 1}}, 6000,
         withLowerMale, withLowerMale, "0  (0/1)"},
        {"no daughter, son's son", {{GrandDaughters, 1}, {GrandSons, 1}}, 6000, E("SD7"), E("SD7"), "0  (0/1)"},
        {"one daughter, son's son", {{Daughters, 1}, {GrandDaughters, 1}, {GrandSons, 1}}, 6000, withEqualMale,
         withEqualMale, "0  (0/1)"},
        {"three alone", {{GrandDaughters, 3}}, 900, threeAlone, threeAlone, "600  (2/3)"},
    };
    for (const GoldenCase& g : cases) ExpectGolden(GrandDaughters, HeirGroup::SonsDaughters, g);
}

// Amounts again are consistent with an estate of 6000. One daughter beside two son's son's
// daughters gives them 1000 (1/6), or 500 each. Three alone share 4000 (2/3), which the per-head
// line shows as 1333.
TEST(SonsSonsDaughtersRule, DecisionChain)
{
    // Beside one son's daughter the explanation opens with a lead-in sentence before SSD3, so the
    // expected text is that sentence followed by the catalogue entry.
    const std::string besideSonsDaughter =
        "Share of Son's son's daughter is 1/6 in presence of son's daughter. " + E("SSD3");
    // Every row with a son's son's son expects kGreatWithEqual and a zero 0/1 result, whether or
    // not daughters or son's daughters are also present. Rows with two daughters or two son's
    // daughters and no son's son's son expect zero with no flag. The two-son's-daughters row
    // closes with "\t0  (0/1)" because SSD4 ends in "\t0".
    const ChainRow rows[] = {
        {"none", {{Daughters, 1}}, 0.0, 0, 1, {}, E("SSD8"), "Zero.\r\n\r\n\tNIL", "0  (0/1)"},
        {"a son", {{Sons, 1}, {GreatGrandDaughters, 1}}, 0.0, 0, 1, {}, E("SSD0"), "Zero.\r\n\r\n\tNIL",
         "0  (0/1)"},
        {"a son's son", {{Daughters, 1}, {GrandSons, 1}, {GreatGrandDaughters, 1}}, 0.0, 0, 1, {}, E("SSD0"),
         "Zero.\r\n\r\n\tNIL", "0  (0/1)"},
        {"daughter and son's daughter", {{Daughters, 1}, {GrandDaughters, 1}, {GreatGrandDaughters, 1}}, 0.0, 0, 1,
         {}, E("SSD9"), "is Zero.\r\n\r\n\tNIL", "0  (0/1)"},
        {"daughter and son's son's son", {{Daughters, 1}, {GreatGrandSons, 1}, {GreatGrandDaughters, 1}}, 0.0, 0, 1,
         {kGreatWithEqual}, E("SSD10"), "\tRESIDUARY (Asaba')", "0  (0/1)"},
        // A son's son's son takes her with him above the daughter and son's daughter.
        {"daughter, son's daughter and son's son's son",
         {{Daughters, 1}, {GrandDaughters, 1}, {GreatGrandSons, 1}, {GreatGrandDaughters, 1}}, 0.0, 0, 1,
         {kGreatWithEqual}, E("SSD12"), "\tRESIDUARY (Asaba')", "0  (0/1)"},
        {"two daughters, son's daughter and son's son's son",
         {{Daughters, 2}, {GrandDaughters, 1}, {GreatGrandSons, 1}, {GreatGrandDaughters, 1}}, 0.0, 0, 1,
         {kGreatWithEqual}, E("SSD12"), "\tRESIDUARY (Asaba')", "0  (0/1)"},
        {"one daughter", {{Daughters, 1}, {GreatGrandDaughters, 2}}, 1000.0, 1, 6, {}, E("SSD1"),
         "\t1000  (1/6)\r\n\r\nNumber of Son's son's daughter being 2, Share of each Son's son's daughter will "
         "be:\r\n\r\n\t500",
         "1000  (1/6)"},
        // Two daughters take the whole two thirds: nothing is left for her.
        {"two daughters", {{Daughters, 2}, {GreatGrandDaughters, 2}}, 0.0, 0, 1, {}, E("SSD13"), "Zero.\r\n\r\n\tNIL",
         "0  (0/1)"},
        {"two son's daughters", {{GrandDaughters, 2}, {GreatGrandDaughters, 1}}, 0.0, 0, 1, {}, E("SSD4"),
         "\t0  (0/1)", "0  (0/1)"},
        // Her brother, the son's son's son, takes her with him beside the son's daughters' two thirds.
        {"two son's daughters and a son's son's son", {{GrandDaughters, 2}, {GreatGrandSons, 1},
         {GreatGrandDaughters, 1}}, 0.0, 0, 1, {kGreatWithEqual}, E("SSD11"), "\tRESIDUARY (Asaba')", "0  (0/1)"},
        {"son's daughter and son's son's son", {{GrandDaughters, 1}, {GreatGrandSons, 1}, {GreatGrandDaughters, 1}},
         0.0, 0, 1, {kGreatWithEqual}, E("SSD2"), "\tRESIDUARY (Asaba')", "0  (0/1)"},
        {"one son's daughter", {{GrandDaughters, 1}, {GreatGrandDaughters, 3}}, 1000.0, 1, 6, {}, besideSonsDaughter,
         "\t\t1000  (1/6)", "1000  (1/6)"},
        {"son's son's son", {{GreatGrandSons, 2}, {GreatGrandDaughters, 2}}, 0.0, 0, 1, {kGreatWithEqual},
         E("SSD5"), "\tRESIDUARY (Asaba')", "0  (0/1)"},
        {"one alone", {{GreatGrandDaughters, 1}}, 3000.0, 1, 2, {}, E("SSD6"), "\t3000  (1/2)", "3000  (1/2)"},
        {"three alone", {{GreatGrandDaughters, 3}}, 4000.0, 2, 3, {}, E("SSD7"),
         "\t4000  (2/3)\r\n\r\nNumber of Son's son's daughter being 3, Share of EACH Son's son's daughter will "
         "be:\r\n\r\n\t1333",
         "4000  (2/3)"},
    };
    // Every row runs on the GreatGrandDaughters slot and SonsSonsDaughters group with
    // SonsSonsDaughtersRule.
    for (const ChainRow& row : rows)
        ExpectChainRow(GreatGrandDaughters, HeirGroup::SonsSonsDaughters, SonsSonsDaughtersRule, row);
}

TEST(SonsSonsDaughtersRule, WholeTexts)
{
    // SSD6 ends in a tab, so the amount follows directly: 1/2 of 1000 is 500.
    const std::string aloneHalf = E("SSD6") + "500  (1/2)";
    // One daughter with an estate of 600: 1/6 is 100. With a single son's son's daughter, her
    // per-head share is also 100.
    const std::string besideDaughter = E("SSD1") +
                                       "\t100  (1/6)\r\n\r\nNumber of Son's son's daughter being 1, Share of each "
                                       "Son's son's daughter will be:\r\n\r\n\t100";
    // Two alone with an estate of 900: 2/3 is 600, which is 300 each.
    const std::string twoAlone = E("SSD7") +
                                 "600  (2/3)\r\n\r\nNumber of Son's son's daughter being 2, Share of EACH Son's "
                                 "son's daughter will be:\r\n\r\n\t300";
    // One son's daughter with an estate of 600: the lead-in sentence, then SSD3, then 100 (1/6),
    // since 600 / 6 is 100.
    const std::string besideSonsDaughter =
        "Share of Son's son's daughter is 1/6 in presence of son's daughter. " + E("SSD3") + "\t100  (1/6)";
    // SSD4 already ends in "\t0", so only the "  (0/1)" fraction is appended.
    const std::string twoSonsDaughters = E("SSD4") + "  (0/1)";
    // Each case expects the same whole text in both fields. Cases whose catalogue entry already
    // ends with NIL or RESIDUARY use the entry unchanged.
    const GoldenCase cases[] = {
        {"with a son's son", {{GrandSons, 1}, {GreatGrandDaughters, 1}}, 1000, E("SSD0"), E("SSD0"), "0  (0/1)"},
        {"one alone", {{GreatGrandDaughters, 1}}, 1000, aloneHalf, aloneHalf, "500  (1/2)"},
        {"one daughter", {{Daughters, 1}, {GreatGrandDaughters, 1}}, 600, besideDaughter, besideDaughter,
         "100  (1/6)"},
        {"two alone", {{GreatGrandDaughters, 2}}, 900, twoAlone, twoAlone, "600  (2/3)"},
        {"one son's daughter", {{GrandDaughters, 1}, {GreatGrandDaughters, 1}}, 600, besideSonsDaughter,
         besideSonsDaughter, "100  (1/6)"},
        {"two son's daughters", {{GrandDaughters, 2}, {GreatGrandDaughters, 1}}, 600, twoSonsDaughters,
         twoSonsDaughters, "0  (0/1)"},
        {"daughter and son's son's son", {{Daughters, 1}, {GreatGrandSons, 1}, {GreatGrandDaughters, 1}}, 600,
         E("SSD10"), E("SSD10"), "0  (0/1)"},
    };
    // Runs every golden case on the GreatGrandDaughters slot and SonsSonsDaughters group.
    for (const GoldenCase& g : cases) ExpectGolden(GreatGrandDaughters, HeirGroup::SonsSonsDaughters, g);
}

}  // namespace
}  // namespace qismora
