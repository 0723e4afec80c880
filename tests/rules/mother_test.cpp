/*
 * Tests the mother's rule: the catalogue texts M0 to M6, then a table that covers no mother, a
 * sixth, a third, and a third of what the spouse leaves. Further tests cover the batch run and an
 * overflow when the spouse's share is too large. SixthText and RemainderText assemble expected
 * explanations from catalogue texts, so the tests follow the stored wording. Each table case
 * describes the deceased and double-clicks the mother label. It then checks the mother's row and
 * window texts, and, in the spouse-and-father case, the spouse row that rule rewrites.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "case/numbers.h"
#include "case/validation.h"
#include "rules/rule_test_support.h"

namespace qismora {
namespace {

using testing::Entry;
using testing::RuleFixture;
using testing::Typed;

// A static local built once on first use. The labels must match the catalogue's keys exactly,
// since the catalogue test looks each one up.
const std::vector<Entry>& MotherEntries()
{
    static const std::vector<Entry> entries = {
        {"M0", "In the case under examination, since the deceased's mother is not alive, so the share of mother in "
               "the net estate wealth is Zero."},
        {"M1", "In the case under examination, the following legal heirs are alive:\r\n"},
        {"M2", "\r\nIn presence of any of the descendant heirs or in presence of two or more brothers or sisters or "
               "both (brother plus sister of any type i.e. Full, Consanguine or Uterine) the share of mother in the "
               "net estate wealth will be only one sixth (1/6) i.e.\r\n"},
        {"M3", "In the case under examination, the deceased has not left any descendant and the number of brothers "
               "and sisters alive is either one or non (zero). However, the deceased's husband (or wife as the case "
               "may be) and father are alive.\r\n\r\nUnder the above situation, the share of deceased's mother in "
               "the net estate wealth will be one third (1/3) of (NE-WHS), Where:\r\n"},
        {"M4", "NE - Net estate wealth\r\nWHS - Share of Husband/ Wife\r\n"},
        {"M5", "In the case under examination, the deceased has not left any descendant and the number of brothers "
               "and sisters alive is either one or non (zero). However, the deceased's husband (or wife as the case "
               "may be) is NOT alive.\r\n\r\nUnder the above situation, the share of deceased's mother in the net "
               "estate wealth will be one third (1/3) i.e.\r\n\r\n"},
        {"M6", "In the case under examination, the deceased has not left any descendant and the number of brothers "
               "and sisters alive is either one or non (zero). However, the deceased's husband (or wife as the case "
               "may be) is alive but father is NOT alive.\r\n\r\nUnder the above situation, the share of deceased's "
               "mother in the net estate wealth will be one third (1/3) i.e.\r\n\r\n"},
    };
    return entries;
}

// A missing label adds a test failure and returns an empty string.
std::string M(const char* label) { return testing::TextOf(MotherEntries(), label); }

// The one-sixth explanation: the heirs that reduce her, then her amount.
std::string SixthText(const std::string& listed, const std::string& amount)
{
    // Order: the M1 heading, a blank line, the listed counts, then M2 (which begins and ends with
    // CRLF), and a tab before the amount. For example, M1 + "\r\n" + "Sons = 0\r\n…Sisters =
    // 1\r\n" + M2 + "\r\n\t100".
    return M("M1") + "\r\n" + listed + M("M2") + "\r\n\t" + amount;
}

// One third of what the spouse leaves.
std::string RemainderText(const std::string& netEstate, const std::string& whs, const std::string& amount)
{
    // The spouse share and the result are whole-number texts even for a fractional estate. For
    // example, ("12345.75", "6173", "2058") ends "\t= (12345.75 - 6173)/3\r\n\t= 2058".
    return M("M3") + "\r\n" + M("M4") + "\r\n\t= (" + netEstate + " - " + whs + ")/3\r\n\t= " + amount;
}

TEST(MotherCatalogue, HoldsTheTextsOfTheLaw)
{
    RuleFixture f;
    testing::ExpectCatalogueHolds(f.Session, MotherEntries());
}

// The row the spouse's own group is expected to hold after the mother's rule has run.
struct SpouseRow {
    HeirGroup group;
    double amount;
    int numerator, denominator;
};

struct MotherCase {
    const char* name;
    DeceasedGender gender;
    const char* netEstate;
    std::vector<Typed> counts;
    double amount;
    int numerator, denominator;
    std::string explanation;
    // Appended to the explanation to form the pane. For no mother it is "\r\n\r\n\tNIL  (0/1)".
    std::string paneTail;
    // The rounded amount and fraction. 1000/6 = 166.67 shows as "167  (1/6)".
    std::string label3;
    std::optional<SpouseRow> spouse = std::nullopt;  // rewritten by the spouse's rule
};

TEST(MotherRule, SixthThirdOrThirdOfTheRemainder)
{
    const DeceasedGender male = DeceasedGender::Male;
    const DeceasedGender female = DeceasedGender::Female;
    const int mother = HeirSlot::Mother;
    const int father = HeirSlot::Father;
    const int spouse = HeirSlot::Spouse;
    // The listed Brothers and Sisters lines count only some sibling types. A full sister and a
    // uterine brother are listed as Sisters = 1 and Brothers = 0, and two uterine sisters as 0.
    // Every type still counts toward the two that reduce her to a sixth.
    const std::vector<MotherCase> cases = {
        {"no mother", male, "600", {{father, 1}}, 0, 0, 1, M("M0"), "\r\n\r\n\tNIL  (0/1)", "0  (0/1)"},
        {"a full sister and a uterine brother", male, "600",
         {{mother, 1}, {HeirSlot::FullSisters, 1}, {HeirSlot::UterineBrothers, 1}}, 100, 1, 6,
         SixthText("Sons = 0\r\nGrand Sons = 0\r\nGreat grand Sons = 0\r\nDaughters = 0\r\nGrand Daughters = "
                   "0\r\nGreat grand Daughters = 0\r\nBrothers = 0\r\nSisters = 1\r\n",
                   "100"),
         "  (1/6)", "100  (1/6)"},
        {"two uterine sisters count though not listed", male, "600", {{mother, 1}, {HeirSlot::UterineSisters, 2}},
         100, 1, 6,
         SixthText("Sons = 0\r\nGrand Sons = 0\r\nGreat grand Sons = 0\r\nDaughters = 0\r\nGrand Daughters = "
                   "0\r\nGreat grand Daughters = 0\r\nBrothers = 0\r\nSisters = 0\r\n",
                   "100"),
         "  (1/6)", "100  (1/6)"},
        {"a great-granddaughter alone", male, "1000", {{mother, 1}, {HeirSlot::GreatGrandDaughters, 1}},
         1000.0 / 6, 1, 6,
         SixthText("Sons = 0\r\nGrand Sons = 0\r\nGreat grand Sons = 0\r\nDaughters = 0\r\nGrand Daughters = "
                   "0\r\nGreat grand Daughters = 1\r\nBrothers = 0\r\nSisters = 0\r\n",
                   "167"),
         "  (1/6)", "167  (1/6)"},
        {"a son, a spouse and the father", male, "600",
         {{mother, 2}, {spouse, 1}, {father, 1}, {HeirSlot::Sons, 1}, {HeirSlot::FullBrothers, 1}}, 100, 1, 6,
         SixthText("Sons = 1\r\nGrand Sons = 0\r\nGreat grand Sons = 0\r\nDaughters = 0\r\nGrand Daughters = "
                   "0\r\nGreat grand Daughters = 0\r\nBrothers = 1\r\nSisters = 0\r\n",
                   "100"),
         "  (1/6)", "100  (1/6)"},
        {"one consanguine sister, no spouse", male, "600",
         {{mother, 1}, {father, 1}, {HeirSlot::ConsanguineSisters, 1}}, 200, 1, 3, M("M5") + "\t200", "  (1/3)",
         "200  (1/3)"},
        {"a wife but no father", male, "600", {{mother, 1}, {spouse, 1}}, 200, 1, 3, M("M6") + "\t200", "  (1/3)",
         "200  (1/3)"},
        {"a wife and the father", male, "10000", {{mother, 1}, {spouse, 1}, {father, 1}}, 2500, 3, 12,
         RemainderText("10000", "2500", "2500"), "  (3/12)", "2500  (3/12)",
         SpouseRow{HeirGroup::Wife, 2500, 1, 4}},
        {"two wives, the father and one full brother", male, "8000",
         {{mother, 1}, {spouse, 2}, {father, 1}, {HeirSlot::FullBrothers, 1}}, 2000, 3, 12,
         RemainderText("8000", "2000", "2000"), "  (3/12)", "2000  (3/12)", SpouseRow{HeirGroup::Wife, 2000, 1, 4}},
        {"husband, father and one full brother", female, "12000",
         {{mother, 1}, {spouse, 1}, {father, 1}, {HeirSlot::FullBrothers, 1}}, 2000, 1, 6,
         RemainderText("12000", "6000", "2000"), "  (1/6)", "2000  (1/6)",
         SpouseRow{HeirGroup::Husband, 6000, 1, 2}},
        {"husband's half rounds down to even", female, "10001", {{mother, 1}, {spouse, 1}, {father, 1}}, 1667, 1, 6,
         RemainderText("10001", "5000", "1667"), "  (1/6)", "1667  (1/6)",
         SpouseRow{HeirGroup::Husband, 5000.5, 1, 2}},
        {"husband's half rounds up to even", female, "10003", {{mother, 1}, {spouse, 1}, {father, 1}},
         (10003.0 - 5002) / 3, 1, 6, RemainderText("10003", "5002", "1667"), "  (1/6)", "1667  (1/6)",
         SpouseRow{HeirGroup::Husband, 5001.5, 1, 2}},
        {"a net estate with a fraction", female, "12345.75", {{mother, 1}, {spouse, 1}, {father, 1}},
         (12345.75 - 6173) / 3, 1, 6, RemainderText("12345.75", "6173", "2058"), "  (1/6)", "2058  (1/6)",
         SpouseRow{HeirGroup::Husband, 12345.75 / 2, 1, 2}},
    };

    // A fresh fixture per case keeps the spouse rows of earlier cases from leaking into the
    // else-branch checks.
    for (const MotherCase& c : cases) {
        SCOPED_TRACE(c.name);
        RuleFixture f;
        f.Describe(c.gender, c.netEstate, c.counts);
        // Double-clicking the mother label runs her rule even when no mother is typed, which gives
        // the M0 case.
        f.Click(HeirSlot::Mother);
        CaseSession& s = f.Session;

        // No residuary flags are expected in any table case.
        testing::ExpectResult(s, HeirGroup::Mother,
                              {"MOTHER'S SHARE", c.amount, c.numerator, c.denominator, {}, c.explanation,
                               c.explanation + c.paneTail, c.label3});
        // Only the spouse-and-father case fills a spouse row. The husband's row keeps the
        // unrounded half, such as 5000.5, although the mother's share used the rounded 5000.
        if (c.spouse) {
            testing::ExpectRow(s, c.spouse->group, c.spouse->amount, c.spouse->numerator, c.spouse->denominator);
        } else {
            // Without the spouse-and-father case no spouse's rule runs.
            EXPECT_TRUE(s.Shares.Explanation(HeirGroup::Wife).empty());
            EXPECT_TRUE(s.Shares.Explanation(HeirGroup::Husband).empty());
        }
        // A second call must reproduce the same row and texts, including the rounded remainder.
        testing::ExpectRerunGivesTheSame(s, MotherRule, HeirGroup::Mother);
    }
}

TEST(MotherRule, AllIndividualRulesGiveTheHusbandAndMotherTheirShares)
{
    RuleFixture f;
    f.Describe(DeceasedGender::Female, "12000",
               {{HeirSlot::Spouse, 1}, {HeirSlot::Father, 1}, {HeirSlot::Mother, 1}, {HeirSlot::FullBrothers, 1}});
    f.RunAll();
    const CaseSession& s = f.Session;

    // A single batch run counts one execution. The father is flagged as residuary, since neither
    // parent nor spouse takes everything.
    EXPECT_EQ(s.ExecutionCount, 1);
    testing::ExpectRow(s, HeirGroup::Husband, 6000, 1, 2);
    testing::ExpectRow(s, HeirGroup::Mother, 2000, 1, 6);
    EXPECT_EQ(s.Shares.Explanation(HeirGroup::Mother), RemainderText("12000", "6000", "2000"));
    EXPECT_TRUE(s.Flags.IsSet(ResiduaryFlag::UltimateFather));
}

TEST(MotherRule, ASpouseShareBeyondWholeNumbersIsAnOverflow)
{
    // The spouse's share is taken as a 32-bit whole number: a husband's half
    // of ten thousand million is out of range.
    RuleFixture f;
    // Validation is run first and must pass, so the failure can only come from the rule.
    // 10000000000/2 = 5000000000 exceeds the 32-bit maximum of 2147483647.
    f.Describe(DeceasedGender::Female, "10000000000",
               {{HeirSlot::Spouse, 1}, {HeirSlot::Father, 1}, {HeirSlot::Mother, 1}});
    ValidateCase(f.Session);
    ASSERT_EQ(f.Session.InputErrorFlag, 0);
    // The rule must raise RuntimeFailure with the Overflow kind; returning normally counts as a
    // test failure.
    try {
        MotherRule(f.Session);
        ADD_FAILURE() << "no failure raised";
    } catch (const RuntimeFailure& failure) {
        EXPECT_EQ(failure.Kind(), FailureNumber::Overflow);
    }
}

}  // namespace
}  // namespace qismora
