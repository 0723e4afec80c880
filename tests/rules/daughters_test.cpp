/*
 * Checks the daughters' rule by typing each case into a fresh session and clicking the daughters'
 * box. Chain rows compare the share, flags and label, check how the explanation opens and ends,
 * and rerun the rule over a stale amount. The whole-text cases compare the explanation and the
 * pane exactly. D0 to D2 must match the session catalogue, and E returns them by label.
 */
#include <gtest/gtest.h>

#include <string>

#include "descendant_test_support.h"

namespace qismora {
namespace {

using namespace testing;
using namespace HeirSlot;

const CatalogueEntry kEntries[] = {
    {"D0",
        "In the case under examination, the deceased has left NO daughter(s), So the share of daughter(s) in "
        "the net estate wealth is zero.\r\n\r\n\tNIL"},
    {"D1",
        "In the case under consideration, the deceased has left NO son but a daughter only.\r\n\r\nUnder the "
        "above situation, the daughter will receive share in the net estate wealth equal to one half (1/2) "
        "i.e. \r\n"},
    {"D2",
        "In the case under examination, the deceased has left NO son but daughters (two or more) "
        "only.\r\n\r\nUnder such situation, the daughters will receive share in the net estate wealth equal "
        "to two third (2/3) i.e.\r\n\r\n"},
};

std::string E(const char* label) { return EntryText(kEntries, label); }

// Opening when a son is present; the son and daughter counts and the 2:1 residuary sentence follow
// it.
const std::string kSonAndDaughters =
    "In the case under examination, the deceased has left the following:\r\n\r\nSon(s) = ";

TEST(DaughtersRule, CatalogueHoldsTheDaughtersTexts) { ExpectCatalogueHolds(kEntries); }

TEST(DaughtersRule, DecisionChain)
{
    // On the default 6000, one daughter takes 3000 at 1/2, and three take 4000 at 2/3 with a
    // closing line of 1333 each. A son makes daughters residuary, with the DaughterWithSon flag
    // and no amount of their own, while a son's son leaves one daughter at her half.
    const ChainRow rows[] = {
        {"one daughter, no son", {{Daughters, 1}}, 3000.0, 1, 2, {}, E("D1"), "\t3000  (1/2)", "3000  (1/2)"},
        {"no daughter, no son", {}, 0.0, 0, 1, {}, E("D0"), "zero.\r\n\r\n\tNIL", "0  (0/1)"},
        {"three daughters, no son", {{Daughters, 3}}, 4000.0, 2, 3, {}, E("D2"), "\t1333", "4000  (2/3)"},
        {"a son's son does not count as a son", {{Daughters, 1}, {GrandSons, 1}}, 3000.0, 1, 2, {}, E("D1"),
         "\t3000  (1/2)", "3000  (1/2)"},
        {"son and daughters", {{Sons, 1}, {Daughters, 2}}, std::nullopt, 0, 1, {ResiduaryFlag::DaughterWithSon},
         kSonAndDaughters, "\tRESIDUARY (ASABA')", "0  (0/1)"},
        {"a son, no daughter", {{Sons, 2}}, 0.0, 0, 1, {}, E("D0"), "\tNIL\r\n\tNIL", "0  (0/1)"},
    };
    for (const ChainRow& row : rows) ExpectChainRow(Daughters, HeirGroup::Daughters, DaughtersRule, row);
}

TEST(DaughtersRule, WholeTexts)
{
    // On 900, two thirds is 600, split into 200 each. On 1000, two thirds shows as 667 and each of
    // two daughters as 333, so shown amounts are rounded to the nearest whole number.
    const std::string oneDaughter = E("D1") + "\r\n\t500  (1/2)";
    const std::string threeDaughters = E("D2") +
                                       "\t600  (2/3)\r\n\r\nSince, number of daughters is 3 so, EACH daughter will "
                                       "receive share in the net estate wealth equal to:\r\n\r\n\t200";
    const std::string twoDaughters = E("D2") +
                                     "\t667  (2/3)\r\n\r\nSince, number of daughters is 2 so, EACH daughter will "
                                     "receive share in the net estate wealth equal to:\r\n\r\n\t333";
    const std::string sonAndDaughters = kSonAndDaughters +
                                        "1\r\nDaughter(s) = 2\r\n\r\nThe Son and Daughter both will receive as "
                                        "Residuaries (Asaba't) in the ratio 2:1 each respectively.\r\n\r\n\t"
                                        "RESIDUARY (ASABA')";
    // With a son and no daughter the D0 text gains a second NIL line; with nobody at all it stands
    // alone.
    const std::string sonOnly = E("D0") + "\r\n\tNIL";
    // One daughter with a zero estate still gets her fraction 1/2 at amount 0, on both the
    // explanation and the label.
    const GoldenCase cases[] = {
        {"one daughter", {{Daughters, 1}}, 1000, oneDaughter, oneDaughter, "500  (1/2)"},
        {"three daughters", {{Daughters, 3}}, 900, threeDaughters, threeDaughters, "600  (2/3)"},
        {"two daughters", {{Daughters, 2}}, 1000, twoDaughters, twoDaughters, "667  (2/3)"},
        {"a son and two daughters", {{Sons, 1}, {Daughters, 2}}, 1000, sonAndDaughters, sonAndDaughters, "0  (0/1)"},
        {"a son, no daughter", {{Sons, 1}}, 1000, sonOnly, sonOnly, "0  (0/1)"},
        {"nobody", {}, 1000, E("D0"), E("D0"), "0  (0/1)"},
        {"one daughter, no estate", {{Daughters, 1}}, 0, E("D1") + "\r\n\t0  (1/2)", E("D1") + "\r\n\t0  (1/2)",
         "0  (1/2)"},
    };
    for (const GoldenCase& g : cases) ExpectGolden(Daughters, HeirGroup::Daughters, g);
}

}  // namespace
}  // namespace qismora
