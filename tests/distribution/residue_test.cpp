/*
 * Checks how the residue left after the fixed shares is divided among residuaries and reported.
 * Each parameterised case sets heir counts through member pointers, plus the fixed sharers and
 * residuary flags, then runs DistributionFixture::Distribute. It compares the whole
 * ResiduaryExplanation (a ResidueHead head followed by the case's body) and a Text3 holding the
 * same text, a blank line and kFooter. It also checks EachSonAmount, the son flags the
 * distribution sets itself, that the rows add back to the net estate, and that no dialog opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "distribution_fixture.h"
#include "rules/notation.h"

namespace qismora {
namespace {

using testing::DistributionFixture;
using testing::kFooter;
using testing::ResidueHead;
using testing::Sharer;
using Count = std::pair<std::int16_t HeirCounts::*, int>;
using F = ResiduaryFlag;

// One residue case: counts as (member pointer, value) pairs, the fixed sharers, the flags the
// rules would have set, the son's-son counts, and the exact pieces of the expected report.
struct ResidueCase {
    const char* name;
    double net;
    std::vector<Count> counts;
    std::vector<Sharer> sharers;
    std::vector<F> flags;
    std::pair<int, int> equalAndLower;  // EqualSonsSons, LowerSonsSons
    // The head's pieces after the name: sharer lines, total, residue, "(RU/BU)".
    const char* sharerLines;
    const char* total;
    const char* residue;
    const char* units;
    const char* body;       // what follows the head
    double eachSon;         // EachSonAmount afterwards
    std::vector<F> flagsSet;  // flags the distribution sets itself
};

void PrintTo(const ResidueCase& c, std::ostream* os) { *os << c.name; }

// Applies a case to a fresh fixture in a set order: counts, shares, the father's name, then the
// son's-son counts.
void Prepare(DistributionFixture& f, const ResidueCase& c)
{
    // Each pair names a HeirCounts field by pointer, so a case lists only the heirs it needs and
    // leaves the other fields untouched.
    for (const auto& [field, value] : c.counts) f.Heirs().*field = static_cast<std::int16_t>(value);
    f.Shares(c.net, c.sharers, c.flags);
    // The head's father line shows UltimateFatherName, so it is set only when a father is counted;
    // tests that skip Prepare show FATHER () instead.
    if (f.Heirs().Father > 0) f.Session.Rules.UltimateFatherName = "Father";
    // EqualSonsSons and LowerSonsSons live on the session rather than in HeirCounts, so they are
    // set here from the case's pair; the son's-son cases use 1 in one or the other.
    f.Session.EqualSonsSons = static_cast<std::int16_t>(c.equalAndLower.first);
    f.Session.LowerSonsSons = static_cast<std::int16_t>(c.equalAndLower.second);
}

class ResidueTest : public ::testing::TestWithParam<ResidueCase> {};

TEST_P(ResidueTest, DividesTheResidueAsTheCaseRequires)
{
    const ResidueCase& c = GetParam();
    DistributionFixture f;
    Prepare(f, c);
    f.Distribute();

    // The expected text is the head followed directly by the body, with nothing in between.
    const std::string expected =
        ResidueHead("DEZADUZE", money(c.net), c.sharerLines, c.total, c.residue, c.units) + c.body;
    EXPECT_EQ(f.Session.ResiduaryExplanation, expected);
    // Text3 shows the explanation, a blank line and the footer, and the label switches to the full
    // report.
    EXPECT_EQ(f.Session.View.Text3, expected + "\r\n\r\n" + kFooter);
    EXPECT_EQ(f.Session.View.Label2, "FULL REPORT OF SHARE CLAIMANTS");
    EXPECT_NEAR(f.Dist().EachSonAmount, c.eachSon, 1e-9);
    // Only the three son flags are checked, and in both directions: each must be set exactly when
    // the case lists it, so an empty flagsSet also proves none was set.
    for (F flag : {F::Son, F::SonsSon, F::SonsSonsSon}) {
        const bool wanted = std::find(c.flagsSet.begin(), c.flagsSet.end(), flag) != c.flagsSet.end();
        EXPECT_EQ(f.Session.Flags.IsSet(flag), wanted) << static_cast<int>(flag);
    }
    // The tolerance scales with the estate, so thirds such as 5000 / 3 per son's son still add
    // back to 6000.
    EXPECT_NEAR(f.DistributedTotal(), c.net, 1e-9 * std::max(1.0, c.net));
    EXPECT_TRUE(f.Dialogs.Messages.empty());
}

// Shorthands building the (field, count) pairs for the descendant heirs.
const Count Sons(int n) { return {&HeirCounts::Sons, n}; }
const Count Daughters(int n) { return {&HeirCounts::Daughters, n}; }
const Count GrandSons(int n) { return {&HeirCounts::GrandSons, n}; }
const Count GrandDaughters(int n) { return {&HeirCounts::GrandDaughters, n}; }
const Count GreatGrandSons(int n) { return {&HeirCounts::GreatGrandSons, n}; }
const Count GreatGrandDaughters(int n) { return {&HeirCounts::GreatGrandDaughters, n}; }

// Fractions are of the estate and unreduced: the residue's denominator times the heads, a male
// counting two. A son and a daughter make 3 heads, so 2/3 and 1/3; one son's son and two son's
// daughters make 4 heads, so 2/4 and 1/4; a 5/6 residue over three son's sons gives 5/18 each,
// shown rounded as 1667. EachSonAmount holds the male share even where he shares with females, yet
// only the cases where males take alone set a son flag.
INSTANTIATE_TEST_SUITE_P(
    MaleLine, ResidueTest,
    ::testing::Values(
        ResidueCase{"SonAndDaughter", 3000, {Sons(1), Daughters(1)}, {}, {F::DaughterWithSon}, {0, 0},
                    "DAUGHTERS (1) = 0  (0/1)\r\n", "0", "3000", "(1/1)",
                    "SONS (1) = 2000 (2/3)\r\nDAUGHTERS (1) = 1000 (1/3)\r\n\r\n", 2000, {}},
        ResidueCase{"TwoSonsAndAWife", 8000, {Sons(2), {&HeirCounts::Wives, 1}}, {{HeirGroup::Wife, 1, 8}}, {},
                    {0, 0}, "WIFE (1) = 1000  (1/8)\r\n", "1000", "7000", "(7/8)", "SON(2) = 3500 (7/16)\r\n\r\n",
                    3500, {F::Son}},
        ResidueCase{"SonsSonWithSonsDaughters", 4000, {GrandSons(1), GrandDaughters(2)}, {},
                    {F::SonsDaughterWithEqualSonsSon}, {1, 0}, "Son's daughter (2) = 0  (0/1)\r\n", "0", "4000",
                    "(1/1)", "Son's son(1) = 2000 (2/4)\r\nSon's Daughter (2) = 1000 (1/4)\r\n\r\n", 2000, {}},
        ResidueCase{"LowerSonsSonWithSonsDaughter", 9000, {Daughters(2), GrandDaughters(1), GreatGrandSons(1)},
                    {{HeirGroup::Daughters, 2, 3}}, {F::SonsSonsSonWithSonsDaughter}, {0, 1},
                    "DAUGHTERS (2) = 6000  (2/3)\r\nSon's daughter (1) = 0  (0/1)\r\n", "6000", "3000", "(1/3)",
                    "Son's Daughter (1) = 1000 (1/9)\r\nSon's Son's son(1) = 2000 (2/9)\r\n\r\n", 2000, {}},
        ResidueCase{"SonsSonsAlone", 6000, {GrandSons(3), {&HeirCounts::Mother, 1}}, {{HeirGroup::Mother, 1, 6}}, {},
                    {0, 0}, "MOTHER (1) = 1000  (1/6)\r\n", "1000", "5000", "(5/6)",
                    "SON'S SON(3) = 1667 (5/18)\r\n\r\n", 5000.0 / 3, {F::SonsSon}},
        ResidueCase{"SonsSonsSonWithSonsSonsDaughter", 3000, {GreatGrandSons(1), GreatGrandDaughters(1)}, {},
                    {F::SonsSonsDaughterWithEqualSonsSon}, {0, 0}, "Son's Son's daughter (1) = 0  (0/1)\r\n", "0",
                    "3000", "(1/1)", "Son's son's son(1) = 2000 (2/3)\r\nSon_son daughter(1) = 1000 (1/3)\r\n", 2000,
                    {}},
        ResidueCase{"SonsSonsSonsAlone", 1000, {GreatGrandSons(2)}, {}, {}, {0, 0}, "NO Quranic Heir Found\r\n", "0",
                    "1000", "(1/1)", "Son's son's son(2) = 500 (1/2)\r\n\r\n", 500, {F::SonsSonsSon}}),
    [](const auto& info) { return std::string(info.param.name); });

// Shorthands for the father and sibling counts.
const Count Father(int n) { return {&HeirCounts::Father, n}; }
const Count FullBrothers(int n) { return {&HeirCounts::FullBrothers, n}; }
const Count FullSisters(int n) { return {&HeirCounts::FullSisters, n}; }
const Count ConsBrothers(int n) { return {&HeirCounts::ConsanguineBrothers, n}; }
const Count ConsSisters(int n) { return {&HeirCounts::ConsanguineSisters, n}; }

// The fractions are unreduced here too. A 5/6 residue over a full brother and two full sisters is
// 4 heads, so 10/24 and 5/24; over two full brothers alone it is 5/12 each. The father's sixth
// plus residue adds a total line. EachSonAmount stays 0 where no descendant male takes. Some
// bodies end with one line break rather than two, and the text is compared exactly.
INSTANTIATE_TEST_SUITE_P(
    OtherResiduaries, ResidueTest,
    ::testing::Values(
        ResidueCase{"FatherAlone", 3000, {Father(1), {&HeirCounts::Mother, 1}}, {{HeirGroup::Mother, 1, 3}},
                    {F::UltimateFather}, {0, 0}, "FATHER (Father) = 0  (0/1)\r\nMOTHER (1) = 1000  (1/3)\r\n", "1000",
                    "2000", "(2/3)", "FATHER(1/0/0) = 2000 (2/3)\r\n\r\n", 0, {}},
        ResidueCase{"FatherSixthAndResidue", 6000, {Father(1), Daughters(1)},
                    {{HeirGroup::Daughters, 1, 2}, {HeirGroup::Father, 1, 6}}, {F::UltimateFatherWithSixth}, {0, 0},
                    "DAUGHTERS (1) = 3000  (1/2)\r\nFATHER (Father) = 1000  (1/6)\r\n", "4000", "2000", "(2/6)",
                    "FATHER(1/0/0) = 2000\r\n\r\nFather's Total = 1/6 + Residuary (Asaba') share\r\n\t  = 1000 + "
                    "2000\r\n\t  = 3000 (3/6)\r\n",
                    0, {}},
        // No residue: the lower son's son shares nothing with the son's daughter.
        ResidueCase{"SonsDaughterWithLowerSonsSonWithoutResidue", 6000,
                    {Daughters(2), GrandDaughters(1), GreatGrandSons(1), {&HeirCounts::Mother, 1}, Father(1)},
                    {{HeirGroup::Daughters, 2, 3}, {HeirGroup::Father, 1, 6}, {HeirGroup::Mother, 1, 6}},
                    {F::SonsDaughterWithLowerSonsSon}, {0, 1},
                    "DAUGHTERS (2) = 4000  (2/3)\r\nFATHER (Father) = 1000  (1/6)\r\nMOTHER (1) = 1000  (1/6)\r\n"
                    "Son's daughter (1) = 0  (0/1)\r\n",
                    "6000", "0", "(0/6)", "Sons Daughter (1) = 0 (0/18)\r\nLower Son's Son (1) = 0 (0/18)\r\n\r\n", 0,
                    {}},
        // The equal son's son's text is written whatever his count.
        ResidueCase{"SonsDaughterWithEqualSonsSonCountedZero", 1000, {GrandDaughters(2)}, {},
                    {F::SonsDaughterWithEqualSonsSon}, {0, 0}, "Son's daughter (2) = 0  (0/1)\r\n", "0", "1000",
                    "(1/1)", "Sons Daughter (2) = 500 (1/2)\r\nEqual Son's Son (0) = 1000 (2/2)\r\n\r\n", 0, {}},
        ResidueCase{"FullBrotherAndSisterWithDaughter", 6000, {Daughters(1), FullBrothers(1), FullSisters(1)},
                    {{HeirGroup::Daughters, 1, 2}}, {F::FullSiblingsWithDaughters}, {0, 0},
                    "DAUGHTERS (1) = 3000  (1/2)\r\nBROTHER (1) = 0  (0/1)\r\nSISTER (1) = 0  (0/1)\r\n", "3000", "3000",
                    "(1/2)", "Full Brother (1) = 2000 (2/6)\r\nFull Sister (1) = 1000 (1/6)\r\n\r\n", 0, {}},
        ResidueCase{"FullBrothersOnlyWithDaughter", 6000, {Daughters(1), FullBrothers(2)},
                    {{HeirGroup::Daughters, 1, 2}}, {F::FullSiblingsWithDaughters}, {0, 0},
                    "DAUGHTERS (1) = 3000  (1/2)\r\nBROTHER (2) = 0  (0/1)\r\n", "3000", "3000", "(1/2)",
                    "Full Brother (2) = 1500 (2/8)\r\n\r\n", 0, {}},
        ResidueCase{"FullSistersOnlyUnderTheSiblingsFlag", 6000, {Daughters(1), FullSisters(2)},
                    {{HeirGroup::Daughters, 1, 2}}, {F::FullSiblingsWithDaughters}, {0, 0},
                    "DAUGHTERS (1) = 3000  (1/2)\r\nSISTER (2) = 0  (0/1)\r\n", "3000", "3000", "(1/2)",
                    "Full Sister (2) = 1500 (1/4)\r\n\r\n", 0, {}},
        ResidueCase{"FullSisterWithDaughter", 4000, {Daughters(1), FullSisters(1)}, {{HeirGroup::Daughters, 1, 2}},
                    {F::FullSisterWithDaughters}, {0, 0}, "DAUGHTERS (1) = 2000  (1/2)\r\nSISTER (1) = 0  (0/1)\r\n",
                    "2000", "2000", "(1/2)", "Full Sister (1) = 2000 (1/2)\r\n\r\n", 0, {}},
        ResidueCase{"FullBrotherAndSisters", 6000, {FullBrothers(1), FullSisters(2), {&HeirCounts::Mother, 1}},
                    {{HeirGroup::Mother, 1, 6}}, {F::FullBrotherAndSister}, {0, 0},
                    "MOTHER (1) = 1000  (1/6)\r\nBROTHER (1) = 0  (0/1)\r\nSISTER (2) = 0  (0/1)\r\n", "1000", "5000",
                    "(5/6)", "Full Brother (1) = 2500 (10/24)\r\nFull Sister (2) = 1250 (5/24)\r\n\r\n", 0, {}},
        ResidueCase{"FullBrothersAlone", 6000, {FullBrothers(2), {&HeirCounts::Mother, 1}}, {{HeirGroup::Mother, 1, 6}},
                    {F::FullBrother}, {0, 0}, "MOTHER (1) = 1000  (1/6)\r\nBROTHER (2) = 0  (0/1)\r\n", "1000",
                    "5000", "(5/6)", "Full Brother (2) = 2500 (5/12)\r\n", 0, {}},
        ResidueCase{"ConsanguineSiblingsWithDaughter", 6000, {Daughters(1), ConsBrothers(1), ConsSisters(1)},
                    {{HeirGroup::Daughters, 1, 2}}, {F::ConsanguineSiblingsWithDaughters}, {0, 0},
                    "DAUGHTERS (1) = 3000  (1/2)\r\nCons. SISTER (1) = 0  (0/1)\r\nCons. BROTHER (1) = 0  (0/1)\r\n",
                    "3000", "3000", "(1/2)", "Cons. Brother (1) = 2000 (2/6)\r\nCons. Sister (1) = 1000 (1/6)\r\n\r\n",
                    0, {}},
        ResidueCase{"ConsanguineSistersWithDaughter", 4000, {Daughters(1), ConsSisters(2)},
                    {{HeirGroup::Daughters, 1, 2}}, {F::ConsanguineSisterWithDaughters}, {0, 0},
                    "DAUGHTERS (1) = 2000  (1/2)\r\nCons. SISTER (2) = 0  (0/1)\r\n", "2000", "2000", "(1/2)",
                    "Cons. Sister (2) = 1000 (1/4)\r\n\r\n", 0, {}},
        ResidueCase{"ConsanguineBrotherAndSister", 4000, {ConsBrothers(1), ConsSisters(1), {&HeirCounts::Wives, 1}},
                    {{HeirGroup::Wife, 1, 4}}, {F::ConsanguineBrotherAndSister}, {0, 0},
                    "WIFE (1) = 1000  (1/4)\r\nCons. SISTER (1) = 0  (0/1)\r\nCons. BROTHER (1) = 0  (0/1)\r\n",
                    "1000", "3000", "(3/4)", "Cons. Brother (1) = 2000 (6/12)\r\nCons. Sister (1) = 1000 (3/12)\r\n\r\n",
                    0, {}},
        ResidueCase{"ConsanguineBrothersAlone", 6000, {ConsBrothers(3), {&HeirCounts::Husband, 1}},
                    {{HeirGroup::Husband, 1, 2}}, {F::ConsanguineBrother}, {0, 0},
                    "HUSBAND (1) = 3000  (1/2)\r\nCons. BROTHER (3) = 0  (0/1)\r\n", "3000", "3000", "(1/2)",
                    "Cons. Brother (3) = 1000 (1/6)\r\n", 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Residue, WithoutResiduaryTheResidueIsLeftForRaddOrDistantKindred)
{
    // The same notice must appear whether there is no residuary, the residue is zero, or a flag
    // names an heir who is not counted.
    const std::string text =
        "\r\nEITHER NO RESIDUARY (ASABA') FOUND IN THE SET CONDITIONS OR RESIDUE IS ZERO. IN ABSENCE OF ANY "
        "RESIDUARY (ASABA'), THE RESIDUE (IF ANY) SHALL BE DISTRIBUTED PROPORTIONATELY AMONG SHARERS EXCEPTING WIFE "
        "AND HUSBAND, USING RADD DOCTRINE. IF ONLY WIFE OR HUSBAND IS SHARER THEN THE RESIDUE (IF ANY) WILL GO TO "
        "DISTANT KINDRED (ZAWIL-ARHAM).";
    // A wife alone; a son with nothing left; a son's daughter flag the case does not bear out.
    DistributionFixture wife;
    wife.Heirs().Wives = 1;
    wife.Shares(4000, {{HeirGroup::Wife, 1, 4}});
    DistributionFixture son;
    son.Heirs().Sons = 1;
    son.Shares(0, {});
    DistributionFixture noGranddaughter;
    // The flag is set but no son's daughter is counted, so the residue goes to nobody and the
    // notice appears.
    noGranddaughter.Shares(1000, {}, {F::SonsDaughterWithEqualSonsSon});
    for (DistributionFixture* f : {&wife, &son, &noGranddaughter}) {
        f->Distribute();
        EXPECT_EQ(f->Session.ResiduaryExplanation, text);
        EXPECT_EQ(f->Session.View.Text3, text + "\r\n\r\n" + kFooter);
    }
    // The wife's lone 1/4 leaves 3/4, yet the state stays None rather than Radd.
    EXPECT_EQ(wife.Dist().State, AulRaddState::None);
}

TEST(Residue, TheNearestTickedClassTwoResiduaryTakesTheWholeResidue)
{
    // Labels of the class-II boxes in tick order, index 0 first; the loop indexes this list by
    // box, so ClassTwoBoxCount must not exceed its twelve entries.
    const char* labels[] = {"BROTHER's SON", "C.B. SON",    "F.B.S SON",  "C.B.S SON",
                            "FULL UNCLE",    "CON. UNCLE",  "UNCLE's SON", "C.UN. SON",
                            "F.UN. SON",     "C.UN.S SON",  "F.UN.S.S SON", "C.UN.S.S SON"};
    // For each box, the lowest ticked index names the residuary, who takes all 100 and gets a row
    // under that label.
    for (int k = 0; k < ClassTwoBoxCount; ++k) {
        DistributionFixture f;
        f.Shares(100, {}, {F::ClassTwoResiduary});
        f.Session.Case.ClassTwoResiduaryTicks[k] = 1;
        if (k + 3 < ClassTwoBoxCount) f.Session.Case.ClassTwoResiduaryTicks[k + 3] = 1;  // a later one is ignored
        f.Distribute();
        EXPECT_EQ(f.Dist().ClassTwoLabel, labels[k]);
        EXPECT_EQ(f.Session.ResiduaryExplanation,
                  ResidueHead("DEZADUZE", "100", "NO Quranic Heir Found\r\n", "0", "100", "(1/1)") + labels[k] +
                      " = 100 (1/1) (For all)\r\n");
        EXPECT_EQ(f.Row(labels[k]).Amount, 100);
    }

    // Nothing left: no class-II residuary is named and the line starts with " = ".
    DistributionFixture none;
    none.Shares(0, {}, {F::ClassTwoResiduary});
    none.Session.Case.ClassTwoResiduaryTicks[0] = 1;
    none.Distribute();
    EXPECT_EQ(none.Dist().ClassTwoLabel, "");
    EXPECT_EQ(none.Session.ResiduaryExplanation,
              ResidueHead("DEZADUZE", "0", "NO Quranic Heir Found\r\n", "0", "0", "(1/1)") +
                  " = 0 (1/1) (For all)\r\n");
}

TEST(Residue, UnderAulWithResiduariesNoResiduaryIsGivenANegativeResidue)
{
    {
        DistributionFixture f;
        f.Heirs().Husband = 1;
        f.Heirs().Daughters = 2;
        f.Heirs().Father = 1;
        // Shares of 3000 + 8000 + 2000 make 13000 against a 12000 estate: a deficit of 1000, or
        // -1/12.
        f.Shares(12000, {{HeirGroup::Husband, 1, 4}, {HeirGroup::Daughters, 2, 3}, {HeirGroup::Father, 1, 6}},
                 {F::UltimateFatherWithSixth});
        f.Distribute();
        EXPECT_EQ(f.Dist().State, AulRaddState::AulWithResiduaries);
        // The father keeps only his sixth, reduced by the 'Aul; the report
        // says in one line that nothing is left for a residuary.
        const std::string nothingLeft =
            "NIL: the fixed shares of the Quranic sharers exhaust the estate, so the residuaries (Asaba't) take "
            "nothing.\r\n\r\n";
        // The father's line reads FATHER () because UltimateFatherName is never set in this test.
        EXPECT_EQ(f.Session.ResiduaryExplanation,
                  ResidueHead("DEZADUZE", "12000",
                              "HUSBAND (1) = 3000  (1/4)\r\nDAUGHTERS (2) = 8000  (2/3)\r\nFATHER () = 2000  (1/6)\r\n",
                              "13000", "-1000", "(-1/12)") +
                      nothingLeft);
        // Text3 again equals the explanation, a blank line and the footer.
        EXPECT_EQ(f.Session.View.Text3, f.Session.ResiduaryExplanation + "\r\n\r\n" + kFooter);
    }
    {
        // Husband, two daughters and the mother take 13/12; the full brother is left nothing.
        DistributionFixture f;
        f.Heirs().Husband = 1;
        f.Heirs().Daughters = 2;
        f.Heirs().Mother = 1;
        f.Heirs().FullBrothers = 1;
        f.Shares(13000, {{HeirGroup::Husband, 1, 4}, {HeirGroup::Daughters, 2, 3}, {HeirGroup::Mother, 1, 6}},
                 {F::FullSiblingsWithDaughters});
        f.Distribute();
        EXPECT_EQ(f.Dist().State, AulRaddState::AulWithResiduaries);
        // The head with the sharers and the deficit, and the one line that
        // the residuaries take nothing.
        EXPECT_EQ(f.Session.ResiduaryExplanation,
                  f.Dist().ResidueReportHead +
                      "NIL: the fixed shares of the Quranic sharers exhaust the estate, so the residuaries (Asaba't) "
                      "take nothing.\r\n\r\n");
        // The flagged full brother gets no line of his own.
        EXPECT_EQ(f.Session.ResiduaryExplanation.find("Full Brother"), std::string::npos);
    }
}

TEST(Residue, AUnitValueBeyondSixteenBitsStopsWithoutAPartialResult)
{
    // 300 heads (2 x 100 sons + 100 daughters) over 120 base units is 36000.
    DistributionFixture f;
    f.Heirs().Sons = 100;
    f.Heirs().Daughters = 100;
    f.Heirs().Mother = 1;
    // The mother's 1/120 is 1000, leaving 119000 for the 300 heads.
    f.Shares(120000, {{HeirGroup::Mother, 1, 120}}, {F::DaughterWithSon});
    // Text3 is emptied first, so the check below shows the run writes nothing to it.
    f.Session.View.Text3 = "";
    f.Distribute();
    const std::string notice =
        "The residuary result cannot be shown: the share of each residuary, counted in units of the estate, needs "
        "a number larger than 32767, the largest this calculation can hold.\r\n\r\nThe division of the residue "
        "is left out of this report.";
    ASSERT_EQ(f.Dialogs.Messages.size(), 1u);
    // The notice goes to a single exclamation dialog and also takes the explanation's place.
    EXPECT_EQ(f.Dialogs.Messages[0].Text, notice);
    EXPECT_EQ(f.Dialogs.Messages[0].Icon, MessageIcon::Exclamation);
    EXPECT_EQ(f.Session.View.Text3, "");
    // The full report's step 2 holds the notice instead of nothing.
    EXPECT_EQ(f.Session.ResiduaryExplanation, notice);
    // The money is divided all the same.
    EXPECT_DOUBLE_EQ(f.Row("Sons").Each, 2 * 119000.0 / 300);
    EXPECT_NEAR(f.DistributedTotal(), 120000, 1e-6);
}

TEST(Residue, ClassTwoHelpExplainsTheOrderOfSuccession)
{
    DistributionFixture f;
    f.Session.View.Text3Visible = true;
    // The help hides Text3, writes the text to Text2 and to an information dialog, and sets both
    // labels.
    ShowClassTwoHelp(f.Session);
    const std::string help =
        "WE ARE CLASS II RESIDUARIES [ASABA'T] AND INHERIT IN ABSENCE OF CLASS I\r\nRESIDUARIES [ASABA'T] (WHO ARE "
        "IN THE ABOVE FRAME), MOREOVER, WE\r\nSUCCEED IN ORDER OF OUR APPEARANCE IN THIS LIST FROM LEFT TO\r\nRIGHT "
        "& FROM TOP TO BOTTOM.";
    EXPECT_FALSE(f.Session.View.Text3Visible);
    EXPECT_EQ(f.Session.View.Text2, help);
    EXPECT_EQ(f.Session.View.Label2, "CLASS II RESIDUARY (ASABA')");
    EXPECT_EQ(f.Session.View.Label3, "0(0/1)");
    ASSERT_EQ(f.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.Dialogs.Messages[0].Text, help);
    EXPECT_EQ(f.Dialogs.Messages[0].Icon, MessageIcon::Information);
}

}  // namespace
}  // namespace qismora
