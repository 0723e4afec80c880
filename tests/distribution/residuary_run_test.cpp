/*
 * Covers the step that decides how the estate is divided, and the whole residuary run.
 * DecideDistribution reads the fixed shares and residuary flags the fixture set. It fills the
 * amounts, the unit table and an AulRaddState into the session's distribution state.
 * BuildSharerSummary then turns that state into the sharer lines and the head of the residue
 * report. The CaseRunFixture tests describe a case as typed input and run it through validation,
 * the sharing rules and RunResiduaryAnalysis, checking explanation text, flags, view labels and
 * run counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "distribution_fixture.h"

namespace qismora {
namespace {

using testing::CaseRunFixture;
using testing::DistributionFixture;
using testing::kFooter;
using testing::ResidueHead;
using testing::Sharer;
using F = ResiduaryFlag;

// One decision case: a function that sets heir counts, the net estate, the fixed sharers and
// residuary flags, and the expected state with its residue and base unit counts.
struct DecisionCase {
    const char* name;
    double net;
    void (*counts)(HeirCounts&);
    std::vector<Sharer> sharers;
    std::vector<F> flags;
    AulRaddState state;
    int residueUnits;
    int baseUnits;
};

void PrintTo(const DecisionCase& c, std::ostream* os) { *os << c.name; }

class DecisionTest : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(DecisionTest, ChoosesBetweenResiduariesAulAndRadd)
{
    const DecisionCase& c = GetParam();
    DistributionFixture f;
    // The counts go in before the shares; a son set here is what turns an 'Aul into
    // AulWithResiduaries.
    c.counts(f.Heirs());
    f.Shares(c.net, c.sharers, c.flags);
    double total = 0;
    // The expected total is worked out independently as net times each fraction, e.g. 12000 x (1/4
    // + 2/3 + 1/6) = 13000.
    for (const Sharer& s : c.sharers) total += c.net * s.Numerator / s.Denominator;
    // The consanguine brothers' amount is never part of the fixed shares.
    f.Session.Shares.Amount(HeirGroup::ConsanguineBrothers) = 777;

    // If DecideDistribution summed the consanguine brothers' 777 as well, both the total and the
    // residue checked below would be off by 777.
    DecideDistribution(f.Session);
    const DistributionState& d = f.Dist();
    EXPECT_EQ(d.State, c.state);
    EXPECT_DOUBLE_EQ(d.TotalSharesAmount, total);
    EXPECT_DOUBLE_EQ(d.ResidueAmount, c.net - total);
    // The non-spouse amount is the total less the wife's and the husband's amounts, whichever of
    // them is present.
    EXPECT_DOUBLE_EQ(d.NonSpouseSharesAmount, total - f.Session.Shares.Amount(HeirGroup::Wife) -
                                                  f.Session.Shares.Amount(HeirGroup::Husband));
    EXPECT_EQ(d.Units.ResidueUnits, c.residueUnits);
    EXPECT_EQ(d.Units.BaseUnits, c.baseUnits);
}

// Count setters for DecisionCase: nobody counted at all, or a single son.
void Nobody(HeirCounts&) {}
void ASon(HeirCounts& h) { h.Sons = 1; }

// Residue units decide the state. 1 + 1 of 2 leaves 0 and gives None. 3 + 8 + 2 of 12 leaves -1
// and gives Aul, or AulWithResiduaries beside a son or the full-siblings flag. 3 + 1 of 6 leaves 2
// and gives Radd unless the class-II flag hands it to a residuary. A lone wife's 1 of 4 and a
// son's presence both give None.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecisionTest,
    ::testing::Values(
        DecisionCase{"HusbandAndSisterLeaveNothing", 1000, Nobody,
                     {{HeirGroup::Husband, 1, 2}, {HeirGroup::FullSisters, 1, 2}}, {}, AulRaddState::None, 0, 2},
        DecisionCase{"SharesExceedTheEstate", 12000, Nobody,
                     {{HeirGroup::Husband, 1, 4}, {HeirGroup::Daughters, 2, 3}, {HeirGroup::Mother, 1, 6}}, {},
                     AulRaddState::Aul, -1, 12},
        DecisionCase{"SharesExceedTheEstateBesideAFullBrother", 12000, Nobody,
                     {{HeirGroup::Husband, 1, 4}, {HeirGroup::Daughters, 2, 3}, {HeirGroup::Mother, 1, 6}},
                     {F::FullSiblingsWithDaughters}, AulRaddState::AulWithResiduaries, -1, 12},
        DecisionCase{"SharesExceedTheEstateBesideASon", 12000, ASon,
                     {{HeirGroup::Husband, 1, 4}, {HeirGroup::Daughters, 2, 3}, {HeirGroup::Mother, 1, 6}}, {},
                     AulRaddState::AulWithResiduaries, -1, 12},
        DecisionCase{"MotherAndDaughter", 12000, Nobody, {{HeirGroup::Daughters, 1, 2}, {HeirGroup::Mother, 1, 6}}, {},
                     AulRaddState::Radd, 2, 6},
        DecisionCase{"FlagNineteenIsNotConsulted", 12000, Nobody,
                     {{HeirGroup::Daughters, 1, 2}, {HeirGroup::Mother, 1, 6}}, {F::Unused19}, AulRaddState::Radd, 2, 6},
        DecisionCase{"ATickedClassTwoBoxTakesTheResidue", 12000, Nobody,
                     {{HeirGroup::Daughters, 1, 2}, {HeirGroup::Mother, 1, 6}}, {F::ClassTwoResiduary},
                     AulRaddState::None, 2, 6},
        DecisionCase{"AWifeAlone", 4000, Nobody, {{HeirGroup::Wife, 1, 4}}, {}, AulRaddState::None, 3, 4},
        DecisionCase{"ASonWhateverTheResidue", 12000, ASon, {{HeirGroup::Mother, 1, 6}}, {}, AulRaddState::None, 5, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SharerSummary, ListsThePresentSharersWithTheirFractionsInTheFixedOrder)
{
    DistributionFixture f;
    HeirCounts& h = f.Heirs();
    // Only heirs with a count appear: the sharers first, then the present residuary groups at 0
    // (0/1), in a fixed order that does not follow the order passed to Shares.
    h.Wives = 2;
    h.Daughters = 1;
    h.GrandFather = 1;
    h.FathersMother = 1;
    h.MothersMother = 1;
    h.GrandDaughters = 3;
    h.FullSisters = 1;
    h.FullBrothers = 2;
    h.ConsanguineBrothers = 1;
    h.UterineBrothers = 4;
    // The rule fields fill the bracketed text: the father's line shows UltimateFatherName, and the
    // true grandmother's shows head count and combination as (2/FM+MM).
    f.Session.Rules.UltimateFatherName = "Grand Father";
    f.Session.Rules.GrandmotherHeadCount = 2;
    f.Session.Rules.GrandmotherCombination = "FM+MM";
    f.Session.Boxes.Text[HeirSlot::DeceasedName] = "Zaid";
    f.Shares(24000, {{HeirGroup::Wife, 1, 8},
                     {HeirGroup::Daughters, 1, 2},
                     {HeirGroup::Father, 1, 6},
                     {HeirGroup::TrueGrandmother, 1, 6},
                     {HeirGroup::SonsDaughters, 1, 6}});
    DecideDistribution(f.Session);
    BuildSharerSummary(f.Session);

    // Each line ends with CRLF and has two spaces before the fraction; the residuary groups
    // present without a share show 0 (0/1).
    const std::string lines =
        "WIFE (2) = 3000  (1/8)\r\n"
        "DAUGHTERS (1) = 12000  (1/2)\r\n"
        "FATHER (Grand Father) = 4000  (1/6)\r\n"
        "True grandmother (2/FM+MM) = 4000  (1/6)\r\n"
        "Son's daughter (3) = 4000  (1/6)\r\n"
        "BROTHER (2) = 0  (0/1)\r\n"
        "SISTER (1) = 0  (0/1)\r\n"
        "Cons. BROTHER (1) = 0  (0/1)\r\n"
        "Uter. BROTHER (4) = 0  (0/1)\r\n";
    EXPECT_EQ(f.Dist().SharerLines, lines);
    // 3 + 12 + 4 + 4 + 4 = 27 units of 24.
    EXPECT_EQ(f.Dist().ResidueReportHead, ResidueHead("Zaid", "24000", lines, "27000", "-3000", "(-3/24)"));
}

TEST(SharerSummary, WithoutAnySharerSaysNoQuranicHeirFound)
{
    DistributionFixture f;
    f.Shares(500, {});
    DecideDistribution(f.Session);
    BuildSharerSummary(f.Session);
    EXPECT_EQ(f.Dist().SharerLines, "NO Quranic Heir Found\r\n");
}

// Whole cases through validation, every rule and the residuary run.
TEST(ResiduaryRun, TwoSonsAndAWife)
{
    // Describe takes a leading 0 or 1, the net estate as typed text and the filled slots. With a
    // spouse slot, 0 here gives a WIFE line and 1 in the 'Aul case gives a HUSBAND line. Run
    // carries the case through validation, the rules and the residuary run.
    CaseRunFixture f;
    f.Describe(0, "8000", {{HeirSlot::Spouse, 1}, {HeirSlot::Sons, 2}});
    f.Run();
    // The wife's 1/8 is 1000, and the 7000 residue goes to two sons at 3500 each, 7/16 of the
    // estate.
    EXPECT_EQ(f.Session.ResiduaryExplanation,
              ResidueHead("DEZADUZE", "8000", "WIFE (1) = 1000  (1/8)\r\n", "1000", "7000", "(7/8)") +
                  "SON(2) = 3500 (7/16)\r\n\r\n");
    EXPECT_TRUE(f.Session.Flags.IsSet(ResiduaryFlag::Son));
    EXPECT_DOUBLE_EQ(f.Session.Dist.EachSonAmount, 3500);
    EXPECT_EQ(f.Session.Dist.State, AulRaddState::None);
}

TEST(ResiduaryRun, FatherTakesHisSixthAndTheResidueBesideADaughter)
{
    CaseRunFixture f;
    f.Describe(0, "6000", {{HeirSlot::Daughters, 1}, {HeirSlot::Father, 1}});
    f.Run();
    // The daughter's 3000 and the father's 1000 leave 2000, which the father also takes: 1000 +
    // 2000 = 3000, or 3/6.
    EXPECT_EQ(f.Session.ResiduaryExplanation,
              ResidueHead("DEZADUZE", "6000", "DAUGHTERS (1) = 3000  (1/2)\r\nFATHER (Father) = 1000  (1/6)\r\n",
                          "4000", "2000", "(2/6)") +
                  "FATHER(1/0/0) = 2000\r\n\r\nFather's Total = 1/6 + Residuary (Asaba') share\r\n\t  = 1000 + "
                  "2000\r\n\t  = 3000 (3/6)\r\n");
}

TEST(ResiduaryRun, HusbandTwoDaughtersAndMotherGoToAul)
{
    CaseRunFixture f;
    f.Describe(1, "13000", {{HeirSlot::Spouse, 1}, {HeirSlot::Daughters, 2}, {HeirSlot::Mother, 1}});
    f.Run();
    EXPECT_EQ(f.Session.Dist.State, AulRaddState::Aul);
    EXPECT_EQ(f.Session.View.Label2, "AUL DOCTRINE APPLIED");
    const std::string& text = f.Session.View.Text3;
    // Each line gives the amount after the 'Aul and, in brackets, the unreduced one. The husband's
    // 1/4 of 13000 is 3250, but 3/13 gives 3000. The 14083 of fixed shares leaves a -1083 residue,
    // shown as 0.
    for (const char* line : {"HUSBAND (1) = 3000 (3250) (3/13)\r\n", "DAUGHTERS (2) = 8000 (8667) (8/13)\r\n",
                             "MOTHER (1) = 2000 (2167) (2/13)\r\n", "TOTAL Q-Shares = 13000 (14083)\r\n",
                             "RESIDUE (Balance) = 0  (-1083)\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST(ResiduaryRun, NearestClassTwoResiduaryTakesTheResidue)
{
    CaseRunFixture f;
    // The trailing list ticks class-II boxes 5 and 8; the nearer one, CON. UNCLE, takes the whole
    // 300.
    f.Describe(0, "400", {{HeirSlot::Spouse, 1}}, {5, 8});
    f.Run();
    EXPECT_EQ(f.Session.ResiduaryExplanation,
              ResidueHead("DEZADUZE", "400", "WIFE (1) = 100  (1/4)\r\n", "100", "300", "(3/4)") +
                  "CON. UNCLE = 300 (3/4) (For all)\r\n");
}

TEST(ResiduaryRun, CountsOneValidationForTheFullReportAndEndsTheBatch)
{
    CaseRunFixture f;
    f.Describe(0, "4000", {{HeirSlot::Spouse, 1}});
    // Starting at 5, a run with the full-report flag takes one off for the run and adds one back
    // for its validation, ending at 5; without the flag the second run only adds one, reaching 6.
    f.Session.ExecutionCount = 5;
    f.Session.Dist.FullReportFlag = True16;
    RunResiduaryAnalysis(f.Session);
    EXPECT_EQ(f.Session.ExecutionCount, 5);  // one down, one validation up
    EXPECT_EQ(f.Session.BatchRunFlag, 0);
    EXPECT_TRUE(f.Session.View.Text3Visible);
    EXPECT_EQ(f.Session.View.Label2, "FULL REPORT OF SHARE CLAIMANTS");

    f.Session.Dist.FullReportFlag = 0;
    RunResiduaryAnalysis(f.Session);
    EXPECT_EQ(f.Session.ExecutionCount, 6);
}

TEST(ResiduaryRun, ARejectedInputLeavesTheResetStateToDistribute)
{
    CaseRunFixture f;
    // A father count of 2 is rejected with the message below. The run still goes on from the reset
    // state, so the error flag is cleared, nothing is shared and Text3 still ends with the footer.
    f.Describe(0, "4000", {{HeirSlot::Spouse, 1}, {HeirSlot::Father, 2}});
    f.Run();
    EXPECT_EQ(f.LastMessage(), "For Father write 1 if alive, or 0 if dead.");
    EXPECT_EQ(f.Session.InputErrorFlag, 0);
    EXPECT_EQ(f.Session.BatchRunFlag, 0);
    EXPECT_DOUBLE_EQ(f.Session.Dist.TotalSharesAmount, 0);
    EXPECT_EQ(f.Session.View.Text3.substr(f.Session.View.Text3.size() - kFooter.size()), kFooter);
}

}  // namespace
}  // namespace qismora
