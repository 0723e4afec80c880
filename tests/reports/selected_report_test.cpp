/*
 * Tests two things: the report header built by BuildReportHeader, and the pane that SelectedReport
 * puts together from the header, numbered share sections, the summary and the fixed footer. Each
 * test types counts into numbered boxes of a fresh SessionFixture, runs one command and compares
 * the session's view fields with strings built from the same pieces. Section bodies come from
 * PaneOf, which replays the same setup in another fixture and runs that heir label's own command.
 * So these tests check where each section goes and how it is joined, not the wording of each rule.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "case/flow.h"
#include "reports/report_test_support.h"
#include "reports/reports.h"
#include "support/session_fixture.h"

namespace qismora::testing {
namespace {

// Report lines end in carriage return plus line feed. Every expected string is built with this, so
// a bare line feed anywhere would fail the comparison.
const std::string CRLF = "\r\n";

// The INPUTS block for the fixture's default amounts, in which only the Net Estate figure varies.
// The header cases pass "0" because they run BuildReportHeader on its own.
std::string Inputs(const std::string& net)
{
    return "INPUTS:" + CRLF + "Gross Estate = 18600" + CRLF + "Funeral exp. = 1000" + CRLF + "Debts = 5000" + CRLF +
           "Will(s) = 2600" + CRLF + "Net Estate = " + net + CRLF;
}

// One header scenario: Name labels the test, Setup types into the fixture, and Expected is the
// whole header text.
struct HeaderCase {
    const char* Name;
    std::function<void(SessionFixture&)> Setup;
    std::string Expected;
};

// Lets gtest print a failing parameter by its Name instead of dumping the bytes of the
// std::function.
void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.Name; }

class ReportHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ReportHeader, ListsTheInputsAndThePresentClaimants)
{
    // A new fixture for each parameter, so boxes typed in one case never reach another.
    SessionFixture f;
    GetParam().Setup(f);
    BuildReportHeader(f.Session);
    EXPECT_EQ(f.Session.Reports.ReportHeader, GetParam().Expected);
}

// The last argument names each instantiated test after its Name, so the names must stay unique and
// be valid test-name characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportHeader,
    ::testing::Values(
        HeaderCase{"NoClaimant", [](SessionFixture&) {},
                   "DISTRIBUTION OF PROPERTY LEFT BY DECEASED DEZADUZE" + CRLF + CRLF + Inputs("0") + CRLF +
                       "SHARE CLAIMANTS:" + CRLF + "- NO SELECTION IS FOUND" + CRLF + CRLF +
                       "DISTRIBUTION FOLLOWS LIKE THIS:" + CRLF + CRLF + "- NO SHARER FOR DISTRIBUTION"},
        // The name in capitals (letters beyond ASCII too); the husband under
        // his own caption; boxes listed as typed, in box order; a box that is
        // 0, negative or not a number is not a claimant.
        HeaderCase{"ClaimantsAsTyped",
                   [](SessionFixture& f) {
                       // Switching the gender puts box 1 under the "Husband" caption; the
                       // WivesCaptionForAMaleDeceased case shows the same box as "Wives" without
                       // this switch.
                       SwitchGender(f.Session, 1);
                       f.Type(24, "Zoë bibi-2");
                       f.Type(1, "1");
                       // "abc", "0" and "-1" all leave their boxes out of the claimant list.
                       f.Type(2, "abc");
                       f.Type(3, "0");
                       f.Type(4, "-1");
                       // A fraction is still a claimant, and box 30 is listed after box 23 because
                       // rows follow box order, not typing order.
                       f.Type(30, "2.5");
                       // The leading space survives into "Sisters (Full) =  3", which shows the
                       // count is copied as typed rather than re-formatted.
                       f.Type(23, " 3");
                       f.Type(13, "1e999");  // too large to read: the line is left out
                   },
                   "DISTRIBUTION OF PROPERTY LEFT BY DECEASED ZOË BIBI-2" + CRLF + CRLF + Inputs("0") + CRLF +
                       "SHARE CLAIMANTS:" + CRLF + "Husband = 1" + CRLF + "Sisters (Full) =  3" + CRLF +
                       "Consanguine Sister = 2.5" + CRLF + CRLF + CRLF + "DISTRIBUTION FOLLOWS LIKE THIS:"},
        // Counts in Arabic-Indic or Devanagari digits are claimants, as
        // the boxes' reader takes them.
        HeaderCase{"ClaimantsInOtherDigits",
                   [](SessionFixture& f) {
                       f.Type(1, "\xD9\xA2");       // ARABIC-INDIC DIGIT TWO
                       f.Type(23, "\xE0\xA5\xA9");  // DEVANAGARI DIGIT THREE
                   },
                   "DISTRIBUTION OF PROPERTY LEFT BY DECEASED DEZADUZE" + CRLF + CRLF + Inputs("0") + CRLF +
                       "SHARE CLAIMANTS:" + CRLF + "Wives = \xD9\xA2" + CRLF + "Sisters (Full) = \xE0\xA5\xA9" +
                       CRLF + CRLF + CRLF + "DISTRIBUTION FOLLOWS LIKE THIS:"},
        HeaderCase{"WivesCaptionForAMaleDeceased", [](SessionFixture& f) { f.Type(1, "2"); },
                   "DISTRIBUTION OF PROPERTY LEFT BY DECEASED DEZADUZE" + CRLF + CRLF + Inputs("0") + CRLF +
                       "SHARE CLAIMANTS:" + CRLF + "Wives = 2" + CRLF + CRLF + CRLF + "DISTRIBUTION FOLLOWS LIKE THIS:"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The explanation pane that a heir label's own command shows for the case.
std::string PaneOf(std::function<void(SessionFixture&)> setup, int slot)
{
    // A separate fixture keeps the dispatched command from changing the session whose report is
    // being checked; the pane text is read from Text2.
    SessionFixture f;
    setup(f);
    DispatchHeirLabel(f.Session, slot);
    return f.Session.View.Text2;
}

TEST(SelectedReport, PutsEachNewSectionInFrontAndRunsTheHusbandsHeadingOn)
{
    // Kept as a lambda so PaneOf can rebuild exactly this case for each section body.
    auto setup = [](SessionFixture& f) {
        SwitchGender(f.Session, 1);
        f.Type(1, "1");
        f.Type(23, "1");
    };
    SessionFixture f;
    setup(f);
    SelectedReport(f.Session);

    const CaseSession& s = f.Session;
    // Husband is section 1 and full sister section 2; the higher number stands first. The
    // husband's heading has no line break before his pane, while every other heading has one.
    EXPECT_EQ(s.View.Text3, s.Reports.ReportHeader + CRLF + CRLF + "(2). FULL SISTER'S SHARE" + CRLF +
                                PaneOf(setup, 23) + CRLF + CRLF + "(1). HUSBAND'S SHARE" + PaneOf(setup, 1) + CRLF +
                                CRLF + s.Reports.SummarizedShares + CRLF + CRLF + kFixedFooter);
    EXPECT_TRUE(s.View.Text3Visible);
    EXPECT_EQ(s.View.Label2, "SELECTED DISTRIBUTION");
    EXPECT_EQ(s.View.StatusPanel1, "Shares of SELECTED QURANIC Sharers");
    EXPECT_EQ(s.BatchRunFlag, 0);
    // SelectedReport validates the input once for all the rules, not once per heir section.
    EXPECT_EQ(s.ExecutionCount, 1);  // one validation for all the rules
}

TEST(SelectedReport, WifeIsAlwaysSectionOneAndRunsStraightIntoTheSummary)
{
    auto setup = [](SessionFixture& f) {
        f.Type(1, "1");
        f.Type(3, "2");
        f.Type(16, "1");
    };
    SessionFixture f;
    setup(f);
    SelectedReport(f.Session);

    const CaseSession& s = f.Session;
    // Wife, daughter, mother are numbered 1 to 3 in that order, shown in reverse. The wife's pane
    // is joined to the summary with no blank lines, unlike a husband's or mother's section.
    EXPECT_EQ(s.View.Text3, s.Reports.ReportHeader + CRLF + CRLF + "(3). MOTHER'S SHARE" + CRLF + PaneOf(setup, 16) +
                                CRLF + CRLF + "(2). DAUGHTER'S SHARE" + CRLF + PaneOf(setup, 3) + CRLF + CRLF +
                                "(1). WIFE'S SHARE" + CRLF + PaneOf(setup, 1) + s.Reports.SummarizedShares + CRLF +
                                CRLF + kFixedFooter);
}

// Brothers and sisters of one kind: each group has its own section, the
// brothers' before the sisters' in the order of computing, so the sisters'
// section, made later, stands above the brothers'.
TEST(SelectedReport, SiblingGroupsOfOneKindEachHaveTheirNumberedSection)
{
    // Each case lists its sections top to bottom with the box whose heir-label command produces
    // the body. HusbandRunsOn marks the cases where the bottom section's heading joins its pane
    // directly.
    const struct {
        const char* Name;
        std::function<void(SessionFixture&)> Setup;
        // The sections as the report shows them, top to bottom: the heading
        // as written and the box whose rule fills the section.
        std::vector<std::pair<std::string, int>> Sections;
        bool HusbandRunsOn;
    } cases[] = {
        {"full brothers and full sisters beside a husband",
         [](SessionFixture& f) {
             SwitchGender(f.Session, 1);
             f.Type(HeirSlot::Spouse, "1");
             f.Type(HeirSlot::FullBrothers, "2");
             f.Type(HeirSlot::FullSisters, "1");
         },
         {{"(3). FULL SISTER'S SHARE", HeirSlot::FullSisters},
          {"(2). FULL BROTHER'S SHARE", HeirSlot::FullBrothers},
          {"(1). HUSBAND'S SHARE", HeirSlot::Spouse}},
         true},
        {"uterine sisters and uterine brothers beside a mother",
         [](SessionFixture& f) {
             f.Type(HeirSlot::Mother, "1");
             f.Type(HeirSlot::UterineSisters, "1");
             f.Type(HeirSlot::UterineBrothers, "2");
         },
         {{"(3). UTERINE BROTHER'S SHARE", HeirSlot::UterineBrothers},
          {"(2). UTERINE SISTER'S SHARE", HeirSlot::UterineSisters},
          {"(1). MOTHER'S SHARE", HeirSlot::Mother}},
         false},
        {"consanguine sisters and brothers",
         [](SessionFixture& f) {
             f.Type(HeirSlot::ConsanguineSisters, "2");
             f.Type(HeirSlot::ConsanguineBrothers, "1");
         },
         {{"(2). CONSANGUINE BROTHER'S SHARE", HeirSlot::ConsanguineBrothers},
          {"(1). CONSANGUINE SISTER'S SHARE", HeirSlot::ConsanguineSisters}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SessionFixture f;
        c.Setup(f);
        SelectedReport(f.Session);
        const CaseSession& s = f.Session;
        std::string expected = s.Reports.ReportHeader + CRLF + CRLF;
        for (std::size_t i = 0; i < c.Sections.size(); ++i) {
            // The bottom section is always section (1). For example, in the first case i = 2 is
            // "(1). HUSBAND'S SHARE", which gets no CRLF before its pane.
            const bool last = i + 1 == c.Sections.size();
            expected += c.Sections[i].first + (last && c.HusbandRunsOn ? "" : CRLF) +
                        PaneOf(c.Setup, c.Sections[i].second) + CRLF + CRLF;
        }
        expected += s.Reports.SummarizedShares + CRLF + CRLF + kFixedFooter;
        EXPECT_EQ(s.View.Text3, expected);
    }
}

TEST(SelectedReport, WithoutHeirsHoldsOnlyHeaderSummaryAndFooter)
{
    SessionFixture f;
    // With no boxes typed, no section is produced, so the pane is just header, summary and footer.
    SelectedReport(f.Session);
    const CaseSession& s = f.Session;
    EXPECT_TRUE(s.Reports.ReportHeader.ends_with("DISTRIBUTION FOLLOWS LIKE THIS:" + CRLF + CRLF +
                                                 "- NO SHARER FOR DISTRIBUTION"));
    EXPECT_EQ(s.View.Text3,
              s.Reports.ReportHeader + CRLF + CRLF + s.Reports.SummarizedShares + CRLF + CRLF + kFixedFooter);
}

TEST(SelectedReport, RejectedInputLeavesThePaneEmptyAndTheNextCommandValidatesAgain)
{
    SessionFixture f;
    // Box 13 is the Father's box, and "2" is outside the 1-or-0 answer the message asks for.
    f.Type(13, "2");
    SelectedReport(f.Session);
    EXPECT_EQ(f.LastMessage(), "For Father write 1 if alive, or 0 if dead.");
    // The rejected run leaves the pane empty and resets both flags to 0, so the next command
    // starts its validation again instead of reusing this one's result.
    EXPECT_EQ(f.Session.View.Text3, "");
    EXPECT_EQ(f.Session.InputErrorFlag, 0);
    EXPECT_EQ(f.Session.BatchRunFlag, 0);

    // Clearing the messages makes LastMessage show only what the next command reports.
    f.Dialogs.Messages.clear();
    RunHeirGroup(f.Session, RuleWrapper::Mother);
    // The count is 2, one validation per command, which proves the second command validated anew.
    EXPECT_EQ(f.Session.ExecutionCount, 2);
    EXPECT_EQ(f.LastMessage(), "For Father write 1 if alive, or 0 if dead.");
    EXPECT_EQ(f.Session.View.Text2, CRLF + "INPUT ERROR");
}

}  // namespace
}  // namespace qismora::testing
