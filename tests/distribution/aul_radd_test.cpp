/*
 * Tests the command that applies 'Aul or Radd once fixed shares overrun or fall short of the net
 * estate. Each parameterised case sets heir counts and fixed shares on a distribution fixture and
 * runs the distribution. It then checks the state chosen, applies the command, and compares both
 * report texts, the view text and the label with text built by DoctrineText. Three further tests
 * cover a spouse as the only sharer, no shares at all, and an amount with no count.
 */
#include <gtest/gtest.h>

#include <string>

#include "distribution_fixture.h"
#include "rules/notation.h"

namespace qismora {
namespace {

using testing::DistributionFixture;
using testing::kFooter;

// The report text of a doctrine, assembled from its pieces.
std::string DoctrineText(const std::string& doctrine, const std::string& verb, const std::string& net,
                         const std::string& lines, const std::string& total, const std::string& residue)
{
    // The 'Aul and Radd reports share this wording and differ only in the doctrine name and the
    // verb ("are" or "is"). Lines, total and residue are pasted in verbatim, so each case's
    // strings must match the command's rounding exactly.
    return "The numbers shown within first brackets are the number of such Quranic Heirs left ALIVE by the deceased  "
           "DEZADUZE. The distribution of Gross Estate left by the deceased AMONG Quranic heirs only " +
           verb + " shown below, because there is no Residuary (Asaba') ALIVE, the method of '" + doctrine +
           "' doctrine has been applied. The value inside the second bracket indicates the share before applying '" +
           doctrine + "' doctrine, while value within the third brackets indicates per unit share after applying '" +
           doctrine +
           "'. The distribution of Gross Estate left by the deceased AMONG Quranic heirs will be as under:\r\n\r\n"
           "Net Estate Wealth = " +
           net + "\r\n\r\nQURANIC SHARERS (Zawil-Farooz):\r\n" + lines + "\r\nTOTAL Q-Shares = " + total +
           "\r\nRESIDUE (Balance) = 0  (" + residue + ")\r\n\r\n";
}

struct DoctrineCase {
    const char* name;
    int gender;
    double net;
    // Fills the fixture's heir counts before shares are set; a captureless lambda converts to this
    // pointer.
    void (*counts)(HeirCounts&);
    std::vector<testing::Sharer> sharers;
    // The state Distribute must reach before the command runs; the expected fractions depend on
    // it.
    AulRaddState state;
    const char* lines;
    const char* total;
    const char* residue;
};

// Lets gtest print a failing parameter by its case name.
void PrintTo(const DoctrineCase& c, std::ostream* os) { *os << c.name; }

class DoctrineTest : public ::testing::TestWithParam<DoctrineCase> {};

TEST_P(DoctrineTest, WritesTheSharesBeforeAndAfterWithTheAdjustedFractions)
{
    const DoctrineCase& c = GetParam();
    DistributionFixture f;
    SwitchGender(f.Session, c.gender);
    c.counts(f.Heirs());
    // The father row's label comes from this name, so with only a grandfather present the row
    // reads "FATHER (Grand Father)".
    f.Session.Rules.UltimateFatherName = f.Heirs().Father > 0 ? "Father" : "Grand Father";
    f.Session.Rules.GrandmotherHeadCount = f.Heirs().MothersMother;
    f.Shares(c.net, c.sharers);
    f.Distribute();
    // ASSERT rather than EXPECT, because the texts below are only meaningful in the expected
    // state.
    ASSERT_EQ(f.Dist().State, c.state);
    ApplyAulRadd(f.Session);

    // AulWithResiduaries counts as 'Aul here, so its view shows the 'Aul text and label.
    const bool aul = c.state != AulRaddState::Radd;
    const std::string aulText = DoctrineText("Aul", "are", money(c.net), c.lines, c.total, c.residue);
    const std::string raddText = DoctrineText("Radd", "is", money(c.net), c.lines, c.total, c.residue);
    // Both report fields are checked whatever the state: the command fills both, and only the view
    // picks one.
    EXPECT_EQ(f.Dist().AulReportText, aulText);
    EXPECT_EQ(f.Dist().RaddReportText, raddText);
    EXPECT_EQ(f.Session.View.Text3, (aul ? aulText : raddText) + "\r\n\r\n" + kFooter);
    EXPECT_EQ(f.Session.View.Label2, aul ? "AUL DOCTRINE APPLIED" : "RADD DOCTRINE APPLIED");
    EXPECT_TRUE(f.Dialogs.Messages.empty());

    // Given again, the command writes the same text.
    const std::string first = f.Session.View.Text3;
    // A second run must not rescale shares already adjusted or append to the view.
    ApplyAulRadd(f.Session);
    EXPECT_EQ(f.Session.View.Text3, first);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DoctrineTest,
    ::testing::Values(
        DoctrineCase{"AulWithHusband", 1, 13000,
                     [](HeirCounts& h) {
                         // 13000: husband 1/4 = 3250, daughters 2/3 = 8667, mother 1/6 = 2167,
                         // together 13/12 = 14083, which is 1083 over the estate. 'Aul spreads the
                         // estate over 13 parts, giving 3000, 8000 and 2000.
                         h.Husband = 1;
                         h.Daughters = 2;
                         h.Mother = 1;
                     },
                     {{HeirGroup::Husband, 1, 4}, {HeirGroup::Daughters, 2, 3}, {HeirGroup::Mother, 1, 6}},
                     AulRaddState::Aul,
                     "HUSBAND (1) = 3000 (3250) (3/13)\r\nDAUGHTERS (2) = 8000 (8667) (8/13)\r\nMOTHER (1) = 2000 "
                     "(2167) (2/13)\r\n",
                     "13000 (14083)", "-1083"},
        DoctrineCase{"AulWithGrandFather", 1, 13000,
                     [](HeirCounts& h) {
                         // Same figures as the husband case; only the father row's label changes,
                         // to "Grand Father".
                         h.Husband = 1;
                         h.Daughters = 2;
                         h.GrandFather = 1;
                     },
                     {{HeirGroup::Husband, 1, 4}, {HeirGroup::Daughters, 2, 3}, {HeirGroup::Father, 1, 6}},
                     AulRaddState::Aul,
                     "HUSBAND (1) = 3000 (3250) (3/13)\r\nDAUGHTERS (2) = 8000 (8667) (8/13)\r\nFATHER (Grand Father) "
                     "= 2000 (2167) (2/13)\r\n",
                     "13000 (14083)", "-1083"},
        DoctrineCase{"RaddWithoutSpouse", 0, 12000,
                     [](HeirCounts& h) {
                         // 12000: daughter 1/2 = 6000, mother 1/6 = 2000, residue 4000. It returns
                         // in proportion 3:1, so they get 9000 and 3000.
                         h.Daughters = 1;
                         h.Mother = 1;
                     },
                     {{HeirGroup::Daughters, 1, 2}, {HeirGroup::Mother, 1, 6}}, AulRaddState::Radd,
                     "DAUGHTERS (1) = 9000 (6000) (3/4)\r\nMOTHER (1) = 3000 (2000) (1/4)\r\n", "12000 (8000)", "4000"},
        DoctrineCase{"RaddWithHusband", 1, 12000,
                     [](HeirCounts& h) {
                         // The husband keeps 1/4 = 3000. The other 9000 goes 3:1 to daughter and
                         // mother, 6750 and 2250, which is 9/16 and 3/16 of the estate beside his
                         // 4/16.
                         h.Husband = 1;
                         h.Daughters = 1;
                         h.Mother = 1;
                     },
                     {{HeirGroup::Husband, 1, 4}, {HeirGroup::Daughters, 1, 2}, {HeirGroup::Mother, 1, 6}},
                     AulRaddState::Radd,
                     "HUSBAND (1) = 3000 (3000) (4/16)\r\nDAUGHTERS (1) = 6750 (6000) (9/16)\r\nMOTHER (1) = 2250 "
                     "(2000) (3/16)\r\n",
                     "12000 (11000)", "1000"},
        DoctrineCase{"RaddAmongGrandmothersAndUterineSiblings", 0, 6000,
                     [](HeirCounts& h) {
                         // Three sixths of 6000 total 3000. The equal residue doubles each share
                         // to 2000, a third each.
                         h.MothersMother = 1;
                         h.UterineSisters = 1;
                         h.UterineBrothers = 1;
                     },
                     {{HeirGroup::TrueGrandmother, 1, 6}, {HeirGroup::UterineSisters, 1, 6},
                      {HeirGroup::UterineBrothers, 1, 6}},
                     AulRaddState::Radd,
                     "True Grand Mother (1) = 2000 (1000) (1/3)\r\nUter. SISTER (1) = 2000 (1000) (1/3)\r\nUter. "
                     "BROTHER (1) = 2000 (1000) (1/3)\r\n",
                     "6000 (3000)", "3000"},
        // The residuaries get nothing; the sharers are reduced all the same.
        DoctrineCase{"AulBesideAResiduary", 0, 12000,
                     [](HeirCounts& h) {
                         // Wife 1/8, daughters 2/3, father 1/6, mother 1/6 total 27/24, so 13500
                         // against 12000. Each share becomes its part of 27, for example wife 3/27
                         // = 1333, and the grandson gets nothing.
                         h.Wives = 1;
                         h.Daughters = 2;
                         h.Father = 1;
                         h.Mother = 1;
                         h.GrandSons = 1;
                     },
                     {{HeirGroup::Wife, 1, 8},
                      {HeirGroup::Daughters, 2, 3},
                      {HeirGroup::Father, 1, 6},
                      {HeirGroup::Mother, 1, 6}},
                     AulRaddState::AulWithResiduaries,
                     "WIFE (1) = 1333 (1500) (3/27)\r\nDAUGHTERS (2) = 7111 (8000) (16/27)\r\nFATHER (Father) = 1778 "
                     "(2000) (4/27)\r\nMOTHER (1) = 1778 (2000) (4/27)\r\n",
                     "12000 (13500)", "-1500"}),
    [](const auto& info) { return std::string(info.param.name); });

// With the wife as the only sharer, Radd has nobody to return the residue to. The command raises a
// critical dialog and stops.
TEST(AulRadd, WithoutAnySharerButASpouseTheRaddCannotBeApplied)
{
    DistributionFixture f;
    f.Heirs().Wives = 1;
    f.Shares(4000, {{HeirGroup::Wife, 1, 4}});
    f.Distribute();
    f.Session.View.Text3 = "residuary result";
    ApplyAulRadd(f.Session);
    ASSERT_EQ(f.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.Dialogs.Messages[0].Text,
              "No Quranic Sharer is present, the Residue will go to Distant Kindred, if any.\r\nIn case, there is no "
              "any Distant Kindred then only it will go to the Sharer.");
    EXPECT_EQ(f.Dialogs.Messages[0].Icon, MessageIcon::Critical);
    // The sentinel text shows the view was not overwritten.
    EXPECT_EQ(f.Session.View.Text3, "residuary result");
}

// A residuary-only case: with no fixed shares the command returns before writing any report, view
// or dialog.
TEST(AulRadd, NoSharesAtAllEndsTheCommandAtOnce)
{
    DistributionFixture f;
    f.Heirs().Sons = 1;
    f.Shares(4000, {});
    f.Distribute();
    const std::string before = f.Session.View.Text3;
    ApplyAulRadd(f.Session);
    EXPECT_TRUE(f.Dialogs.Messages.empty());
    EXPECT_EQ(f.Session.View.Text3, before);
    EXPECT_EQ(f.Dist().AulReportText, "");
}

TEST(AulRadd, WithoutAnyListedSharerTheReportSaysSo)
{
    // A sharer's amount without its count (the rules never leave one).
    DistributionFixture f;
    f.Shares(1000, {});
    // The mother has an amount but a count of zero, so she is left out of the sharer lines and the
    // report prints its "NO Quranic Heir Found" line instead.
    f.Session.Shares.Amount(HeirGroup::Mother) = 100;
    f.Distribute();
    ApplyAulRadd(f.Session);
    EXPECT_NE(f.Dist().RaddReportText.find("QURANIC SHARERS (Zawil-Farooz):\r\nNO Quranic Heir Found\r\n\r\n"),
              std::string::npos);
}

}  // namespace
}  // namespace qismora
