/*
 * Checks the wife and husband rules against a catalogue of labelled legal texts: W entries for a
 * male deceased, H entries for a female one. W looks any text up by label, and GreatGrandList
 * builds the listing used when only great-grandchildren are alive. Each case describes the
 * deceased, clicks the spouse slot and compares the Wife or Husband group's title, amount,
 * fraction, explanation, pane and third label. It then reruns the matching rule. A last test shows
 * HusbandRule on a male deceased writing only its title.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case/validation.h"
#include "rules/rule_test_support.h"

namespace qismora {
namespace {

using testing::Entry;
using testing::RuleFixture;
using testing::Typed;

const std::vector<Entry>& SpouseEntries()
{
    // Label digits: 0 means no spouse, 1 sons or daughters, 2 grandchildren but no children, 3 no
    // descendants; every husband text starts with a line break.
    static const std::vector<Entry> entries = {
        {"W0", "In the case under examination, since the deceased has no wife/ wives, so the share of wife/ wives in "
               "the net estate wealth is zero."},
        {"W1", "In the case under examination, since the deceased has left sons/ daughters, the share of wife/ wives "
               "will be one eighth (1/8) of the net estate wealth i.e."},
        {"W2", "In the case under examination, though the deceased has left no sons/ daughters alive but has left "
               "grandsons/ grand daughters, the share of wife/ wives in the net estate wealth will be one eighth "
               "(1/8) i.e."},
        {"W3", "In the case under examination, since the deceased has no descendants, so the share of wife/ wives in "
               "the net estate wealth will be one fourth (1/4) i.e."},
        {"H0", "\r\nIn the case under examination, since the deceased's husband is not alive, so the share of husband "
               "in the net estate wealth is zero."},
        {"H1", "\r\nIn the case under examination, since the deceased has left sons/ daughters, the share of husband "
               "will be one fourth (1/4) of the net estate wealth i.e."},
        {"H2", "\r\nIn the case under examination, though the deceased has left no sons/ daughters alive but has left "
               "grandsons/ grand daughters, the share of husband in the net estate wealth will be one fourth (1/4) "
               "i.e."},
        {"H3", "\r\nIn the case under examination, since the deceased has no descendants, so the share of husband in "
               "the net estate wealth will be one half (1/2) i.e."},
    };
    return entries;
}

// Looks up a catalogue text by its label; only labels present above are passed in.
std::string W(const char* label) { return testing::TextOf(SpouseEntries(), label); }

// The six generations listed when only son's son's children are alive.
std::string GreatGrandList(const char* deceased, int greatGrandSons, int greatGrandDaughters)
{
    // Counts are written as plain integers; GreatGrandList("female", 0, 1) lists GREAT GRAND SONS
    // = 0 and GREAT GRAND DAUGHTERS = 1, with the four nearer generations at 0.
    return std::string("\r\nIn the case under examination, the deceased ") + deceased +
           " has left the following:\r\n\r\nSONS = 0\r\nDAUGHTERS = 0\r\nGRAND SONS = 0\r\nGRAND DAUGHTERS = "
           "0\r\nGREAT GRAND SONS = " +
           std::to_string(greatGrandSons) + "\r\nGREAT GRAND DAUGHTERS = " + std::to_string(greatGrandDaughters) +
           "\r\n\r\n";
}

TEST(SpouseCatalogue, HoldsTheTextsOfTheLaw)
{
    RuleFixture f;
    // The session's catalogue is checked against all eight entries above.
    testing::ExpectCatalogueHolds(f.Session, SpouseEntries());
}

struct SpouseCase {
    const char* name;
    DeceasedGender gender;
    const char* netEstate;
    std::vector<Typed> counts;
    // Unrounded share of the whole group; texts and label3 show it rounded, so 1002 / 4 = 250.5 is
    // written 251.
    double amount;
    // Fraction of the net estate for the whole group; with no spouse it is 0/1.
    int numerator, denominator;
    std::string explanation;
    std::string paneTail;  // what the pane shows after the explanation
    // Rounded amount, two spaces and the fraction, or just "0" when there is no spouse.
    std::string label3;
};

TEST(SpouseRules, ShareByTheNearestDescendants)
{
    const DeceasedGender male = DeceasedGender::Male;
    const DeceasedGender female = DeceasedGender::Female;
    const int spouse = HeirSlot::Spouse;
    // Worked amounts: 10000 × 1/8 = 1250, or 625 for each of two wives; 125 among three wives is
    // 41.67, written 42, and among four 31.25, written 31. A grandchild, even beside a
    // great-grandson, selects W2; great-grandchildren alone select the listing text. A zero estate
    // still gives 1/8 with amount 0, while a missing spouse gives 0/1 and a NIL pane.
    const std::vector<SpouseCase> cases = {
        {"two wives and a son", male, "10000", {{spouse, 2}, {HeirSlot::Sons, 1}}, 1250, 1, 8,
         W("W1") + "\r\n\r\n\t1250  (1/8)\r\n\r\nSince, the deceased has left 2 wives, so the share of each wife "
                   "will be 1/2 of 1250 i.e. \r\n\r\n\t625",
         "\r\n", "1250  (1/8)"},
        {"one wife, no descendants", male, "1000", {{spouse, 1}}, 250, 1, 4, W("W3") + "\r\n\r\n\t250", "\r\n",
         "250  (1/4)"},
        {"three wives and a daughter", male, "1000", {{spouse, 3}, {HeirSlot::Daughters, 1}}, 125, 1, 8,
         W("W1") + "\r\n\r\n\t125  (1/8)\r\n\r\nSince, the deceased has left 3 wives, so the share of each wife "
                   "will be 1/3 of 125 i.e. \r\n\r\n\t42",
         "\r\n", "125  (1/8)"},
        {"four wives and a son's son", male, "1000", {{spouse, 4}, {HeirSlot::GrandSons, 1}}, 125, 1, 8,
         W("W2") + "\r\n\r\n\t125  (1/8)\r\n\r\nSince, the deceased has left 4 wives, so the share of each wife "
                   "will be 1/4 of 125 i.e. \r\n\r\n\t31",
         "\r\n", "125  (1/8)"},
        {"a grandchild decides before a great-grandchild", male, "8000",
         {{spouse, 1}, {HeirSlot::GrandDaughters, 1}, {HeirSlot::GreatGrandSons, 1}}, 1000, 1, 8,
         W("W2") + "\r\n\r\n\t1000", "\r\n", "1000  (1/8)"},
        {"only a great-grandson", male, "8000", {{spouse, 1}, {HeirSlot::GreatGrandSons, 1}}, 1000, 1, 8,
         GreatGrandList("male", 1, 0) +
             "so the share of wife/ wives in the net estate wealth will be one eighth (1/8) i.e.\r\n\r\n\t1000",
         "\r\n", "1000  (1/8)"},
        {"no wife", male, "1000", {{HeirSlot::Sons, 1}}, 0, 0, 1, W("W0"), "\r\n\r\n\tNIL", "0"},
        {"nothing to divide", male, "0", {{spouse, 1}, {HeirSlot::Sons, 1}}, 0, 1, 8, W("W1") + "\r\n\r\n\t0",
         "\r\n", "0  (1/8)"},
        {"husband and a daughter", female, "1000", {{spouse, 1}, {HeirSlot::Daughters, 1}}, 250, 1, 4,
         W("H1") + "\r\n\r\n\t250", "  (1/4)", "250  (1/4)"},
        {"husband and a son's son", female, "1000", {{spouse, 1}, {HeirSlot::GrandSons, 2}}, 250, 1, 4,
         W("H2") + "\r\n\r\n\t250", "  (1/4)", "250  (1/4)"},
        {"husband and a great-granddaughter", female, "1002", {{spouse, 1}, {HeirSlot::GreatGrandDaughters, 1}},
         250.5, 1, 4,
         GreatGrandList("female", 0, 1) +
             "so the share of husband in the net estate wealth will be one fourth (1/4) i.e.\r\n\r\n\t251",
         "  (1/4)", "251  (1/4)"},
        {"husband, no descendants", female, "1000", {{spouse, 1}}, 500, 1, 2, W("H3") + "\r\n\r\n\t500", "  (1/2)",
         "500  (1/2)"},
        {"no husband", female, "1000", {{HeirSlot::Sons, 1}}, 0, 0, 1, W("H0"), "\r\n\r\n\tNIL", "0"},
    };

    for (const SpouseCase& c : cases) {
        SCOPED_TRACE(c.name);
        RuleFixture f;
        f.Describe(c.gender, c.netEstate, c.counts);
        f.Click(HeirSlot::Spouse);
        const CaseSession& s = f.Session;
        // Gender alone picks the group, title and rule, so wife cases read the Wife row and
        // husband cases the Husband row.
        const bool female = c.gender == DeceasedGender::Female;
        const HeirGroup g = female ? HeirGroup::Husband : HeirGroup::Wife;

        // The pane is expected as explanation plus paneTail: a wife's pane adds a line break, a
        // husband's adds his fraction, and a missing spouse adds the NIL line.
        testing::ExpectResult(s, g,
                              {female ? "HUSBAND'S SHARE" : "WIFE'S SHARE", c.amount, c.numerator, c.denominator, {},
                               c.explanation, c.explanation + c.paneTail, c.label3});
        // The group's rule is run again directly, WifeRule or HusbandRule, on the session the
        // click already worked.
        testing::ExpectRerunGivesTheSame(f.Session, female ? HusbandRule : WifeRule, g);
    }
}

TEST(SpouseRules, HusbandRuleOnAMaleDeceasedChangesOnlyTheTitle)
{
    RuleFixture f;
    f.Describe(DeceasedGender::Male, "1000", {{HeirSlot::Spouse, 1}});
    // Validated first, then the Husband row, pane and third label are seeded with values that must
    // survive the rule.
    ValidateCase(f.Session);
    CaseSession& s = f.Session;
    s.Shares.Amount(HeirGroup::Husband) = 7;
    s.Shares.SetFraction(HeirGroup::Husband, 1, 2);
    s.Shares.Explanation(HeirGroup::Husband) = "earlier husband";
    s.View.Text2 = "earlier pane";
    s.View.Label3 = "earlier label";

    HusbandRule(s);

    // Only the title is written; the seeded 7, 1/2, explanation, pane text and third label stay as
    // they were.
    EXPECT_EQ(s.View.Label2, "HUSBAND'S SHARE");
    testing::ExpectRow(s, HeirGroup::Husband, 7, 1, 2);
    EXPECT_EQ(s.Shares.Explanation(HeirGroup::Husband), "earlier husband");
    EXPECT_EQ(s.View.Text2, "earlier pane");
    EXPECT_EQ(s.View.Label3, "earlier label");
}

}  // namespace
}  // namespace qismora
