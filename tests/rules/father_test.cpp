/*
 * Checks the ultimate-father rule. Each case describes a male deceased with a net estate of 600
 * and the given heir counts, then clicks the grandfather's box. The nearest living male ascendant
 * must be named and given a sixth, a residue or both. The share is read under the father's group
 * whatever his kind, and the same amount is expected under his kind's slot. The pane repeats the
 * explanation after a sentence naming the ultimate father, closed by the fraction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/rule_test_support.h"

namespace qismora {
namespace {

using testing::Entry;
using testing::RuleFixture;
using testing::Typed;

// Built once on first call and returned by reference, so each F lookup reads the same table.
const std::vector<Entry>& FatherEntries()
{
    static const std::vector<Entry> entries = {
        {"F0", "In the case under examination, the deceased has neither alive Father, grand Father or great grand "
               "Father. So the share of the ultimate father in the net estate wealth is Zero."},
        {"F1", "In the case under examination, the ultimate father of the deceased is his "},
        {"F2", ". Further, alongwith presence of Sons/ grand Sons/ great grand Sons the deceased has:"},
        {"F3", "In such case, the ultimate father can not receive rights of a Residuary (Asaba') but will be entitled "
               "to receive only normal share of one sixth (1/6) of the net estate wealth i.e.:\r\n"},
    };
    return entries;
}

std::string F(const char* label) { return testing::TextOf(FatherEntries(), label); }

// Residue alone: amount 0 at 0/1 with the UltimateFather flag, used when no descendant is present.
const std::string kResiduary =
    "Ultimate Father receives as Residuary (Asaba'). Press command button Residuaries (Asaba't) to get desired "
    "result.";
// Sixth and residue together: amount 100 at 1/6 with the UltimateFatherWithSixth flag, used when
// only female descendants are present.
const std::string kResiduaryWithSixth =
    "Ultimate Father receives as Residuary (Asaba') ALSO alongwith one sixth (1/6) share.";

// The sixth of an ultimate father beside a male descendant, on a net estate of 600.
std::string SharerText(const std::string& name, int daughters, int grandDaughters, int greatGrandDaughters)
{
    // The three female-line counts are listed as typed, and 100 is one sixth of the 600 estate.
    return F("F1") + name + F("F2") + "\r\n\r\nDaughters = " + std::to_string(daughters) +
           "\r\nGrand Daughters = " + std::to_string(grandDaughters) +
           "\r\nGreat Grand Daughters = " + std::to_string(greatGrandDaughters) + "\r\n" + F("F3") +
           "\r\nShare of " + name + "\r\n\t = 100  (1/6)";
}

TEST(FatherCatalogue, HoldsTheTextsOfTheLaw)
{
    RuleFixture f;
    testing::ExpectCatalogueHolds(f.Session, FatherEntries());
}

// One expected outcome; filedUnder is -1 when no ascendant exists, and then no kind's slot is
// checked.
struct FatherCase {
    const char* name;
    std::vector<Typed> counts;
    const char* ultimateFather;
    int filedUnder;  // the kind's slot, -1 none
    double amount;
    int numerator, denominator;
    std::vector<ResiduaryFlag> flags;
    std::string explanation;
    std::string text2;
    std::string label3;
};

TEST(UltimateFatherRule, NearestAscendantTakesBySharerOrResidue)
{
    const int father = HeirSlot::Father;
    const int grandFather = HeirSlot::GrandFather;
    const int greatGrandFather = HeirSlot::GreatGrandFather;
    // The nearest ascendant is chosen: a father over a grandfather, a grandfather over a
    // great-grandfather. A male descendant makes him a sharer of the sixth with no flag, even
    // beside daughters. Only female descendants give the sixth plus residue, and no descendant
    // gives residue alone at 0/1.
    const std::vector<FatherCase> cases = {
        {"no male ascendant", {{HeirSlot::Sons, 1}}, "Non", -1, 0, 0, 1, {}, F("F0") + "\r\n",
         "Non is the Ultimate Father. " + F("F0") + "\r\n\r\n  (0/1)", "0  (0/1)"},
        {"two grandfathers, no descendants", {{grandFather, 2}}, "Grand Father", grandFather, 0, 0, 1,
         {ResiduaryFlag::UltimateFather}, kResiduary + "\r\n",
         "Grand Father is the Ultimate Father. " + kResiduary + "\r\n\r\n  (0/1)", "0  (0/1)"},
        {"father beside a grandfather and a son's son", {{father, 1}, {grandFather, 1}, {HeirSlot::GrandSons, 1}},
         "Father", father, 100, 1, 6, {}, SharerText("Father", 0, 0, 0),
         "Father is the Ultimate Father. " + SharerText("Father", 0, 0, 0) + "\r\n  (1/6)", "100  (1/6)"},
        {"father and a daughter only", {{father, 1}, {HeirSlot::Daughters, 1}}, "Father", father, 100, 1, 6,
         {ResiduaryFlag::UltimateFatherWithSixth}, kResiduaryWithSixth + "\r\n",
         "Father is the Ultimate Father. " + kResiduaryWithSixth + "\r\n\r\n  (1/6)", "100  (1/6)"},
        {"a son beside daughters keeps him a sharer",
         {{father, 1}, {HeirSlot::Sons, 1}, {HeirSlot::Daughters, 2}, {HeirSlot::GreatGrandDaughters, 3}}, "Father",
         father, 100, 1, 6, {}, SharerText("Father", 2, 0, 3),
         "Father is the Ultimate Father. " + SharerText("Father", 2, 0, 3) + "\r\n  (1/6)", "100  (1/6)"},
        {"great-grandfather and a great-grandson", {{greatGrandFather, 1}, {HeirSlot::GreatGrandSons, 1}},
         "Great Grand Father", greatGrandFather, 100, 1, 6, {}, SharerText("Great Grand Father", 0, 0, 0),
         "Great Grand Father is the Ultimate Father. " + SharerText("Great Grand Father", 0, 0, 0) + "\r\n  (1/6)",
         "100  (1/6)"},
        {"grandfather and a son's daughter", {{grandFather, 1}, {greatGrandFather, 1}, {HeirSlot::GrandDaughters, 1}},
         "Grand Father", grandFather, 100, 1, 6, {ResiduaryFlag::UltimateFatherWithSixth},
         kResiduaryWithSixth + "\r\n", "Grand Father is the Ultimate Father. " + kResiduaryWithSixth + "\r\n\r\n  (1/6)",
         "100  (1/6)"},
    };

    for (const FatherCase& c : cases) {
        SCOPED_TRACE(c.name);
        RuleFixture f;
        // Every case uses a male deceased and an estate of 600, so a sixth is always 100.
        f.Describe(DeceasedGender::Male, "600", c.counts);
        // The grandfather's box is clicked in every case, yet results are read under the father's
        // group, even when the father himself is the ultimate father.
        f.Click(HeirSlot::GrandFather);
        CaseSession& s = f.Session;

        testing::ExpectResult(s, HeirGroup::Father,
                              {"Ultimate FATHER'S SHARE", c.amount, c.numerator, c.denominator, c.flags, c.explanation,
                               c.text2, c.label3});
        // Non is the name expected when no male ascendant is present.
        EXPECT_EQ(s.Rules.UltimateFatherName, c.ultimateFather);
        // The amount just decided is the one filed under his kind.
        if (c.filedUnder >= 0) {
            EXPECT_EQ(s.Rules.KindShareAmount[c.filedUnder], c.amount);
        }
        // The rule is run again and the same result is expected; ExpectFiledOnlyUnder is then
        // given the decided slot and the three ascendant slots.
        testing::ExpectRerunGivesTheSame(s, UltimateFatherRule, HeirGroup::Father);
        testing::ExpectFiledOnlyUnder(s, ResolveUltimateFather, HeirGroup::Father, c.filedUnder,
                                      {father, grandFather, greatGrandFather});
    }
}

}  // namespace
}  // namespace qismora
