/*
 * Tests the case window's command layer by driving a SessionFixture. Each test types text into
 * heir slots, sets flags or queues dialog answers, then calls one command: DispatchHeirLabel,
 * RunHeirGroup, RunAllIndividualRules, SwitchGender, ToggleBox, ShowExecutionCount, ResetResults,
 * LoadCaseWindow or NewCase. It then checks the session's view captions, counters and case record,
 * and the messages the fixture recorded. A label dispatch validates the case, runs the matching
 * heir rule and reports success, and these tests pin how a rejected input, a batch run or a
 * failing rule changes that path. Every test, and every loop iteration, builds a fresh fixture, so
 * no state carries from one case to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "case/flow.h"
#include "case/reset.h"
#include "case/validation.h"
#include "support/session_fixture.h"

namespace qismora {
namespace {

using testing::SessionFixture;

// One dispatch on the spouse label runs ValidateCase twice, so ExecutionCount ends at 2. The only
// message recorded is the final success report, shown with the Information icon, and Text3 ends
// hidden.
TEST(HeirDispatch, DoubleClickOnWivesValidatesTwiceAndReportsSuccess)
{
    SessionFixture f;
    // Two wives and one son are within the limits of 4 and 100, so neither validation rejects and
    // the wife's rule runs.
    f.Type(HeirSlot::Spouse, "2");
    f.Type(HeirSlot::Sons, "1");
    DispatchHeirLabel(f.Session, HeirSlot::Spouse);

    EXPECT_EQ(f.Session.ExecutionCount, 2);
    EXPECT_EQ(f.Session.View.Label2, "WIFE'S SHARE");
    EXPECT_EQ(f.Session.View.StatusPanel1, "Share of Wives");
    EXPECT_FALSE(f.Session.View.Text3Visible);
    ASSERT_EQ(f.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.LastMessage(), "Current data executed successfully.");
    EXPECT_EQ(f.Dialogs.Messages.back().Icon, MessageIcon::Information);
}

TEST(HeirDispatch, EachLabelRunsItsRule)
{
    // Each row gives the label's slot, the gender index switched to before dispatch, the heading
    // and status caption expected afterwards, and the number of validations the dispatch runs.
    // Slot 3 is the only row that validates once. Several slots share a heading: 2, 4 and 6 all
    // show the residuary son's heading, and 13 to 15 all show the father's, so the status caption
    // is what tells them apart.
    const struct {
        int slot;
        int gender;
        const char* heading;
        const char* status;
        int validations;
    } cases[] = {
        {1, 1, "HUSBAND'S SHARE", "Share of Husband", 2},
        {2, 0, "SON'S SHARE (RESIDUARY (ASABA'))", "Share of Sons", 2},
        {3, 0, "DAUGHTERS' SHARE", "Share of Daughters", 1},
        {4, 0, "SON'S SHARE (RESIDUARY (ASABA'))", "Share of Grand Sons", 2},
        {5, 0, "SON'S DAUGHTERS SHARE", "Share of Grand Daughters", 2},
        {6, 0, "SON'S SHARE (RESIDUARY (ASABA'))", "Share of Great grand Sons", 2},
        {7, 0, "GRANDSON'S DAUGHTER SHARE", "Share of Gt. gnd. Daughter", 2},
        {13, 0, "Ultimate FATHER'S SHARE", "Share of Father", 2},
        {14, 0, "Ultimate FATHER'S SHARE", "Share of Grand Father", 2},
        {15, 0, "Ultimate FATHER'S SHARE", "Share of Great grand Father", 2},
        {16, 0, "MOTHER'S SHARE", "Share of Mother", 2},
        {17, 0, "TRUE GRAND MOTHER'S SHARE", "Share of Mother's Mother", 2},
        {21, 0, "TRUE GRAND MOTHER'S SHARE", "Share of Father's G.Moth.", 2},
        {22, 0, "FULL BROTHER'S SHARE", "Share of Brothers (Full)", 2},
        {23, 0, "FULL SISTER'S SHARE", "Share of Sisters (Full)", 2},
        {30, 0, "CONSANGUINE SISTER'S SHARE", "Share of Consanguine Sister", 2},
        {31, 0, "CONSANGUINE BROTHER'S SHARE", "Share of Consang. Brother", 2},
        {32, 0, "UTERINE SISTER'S SHARE", "Share of Uterine Sisters", 2},
        {33, 0, "UTERINE BROTHER'S SHARE", "Share of Uterine Brothers", 2},
    };
    for (const auto& c : cases) {
        // The trace adds the slot to any failure message, because all rows run inside one test.
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        SessionFixture f;
        SwitchGender(f.Session, c.gender);
        DispatchHeirLabel(f.Session, c.slot);
        EXPECT_EQ(f.Session.View.Label2, c.heading);
        EXPECT_EQ(f.Session.View.StatusPanel1, c.status);
        EXPECT_EQ(f.Session.ExecutionCount, c.validations);
        EXPECT_EQ(f.LastMessage(), "Current data executed successfully.");
    }
}

TEST(HeirDispatch, NameEstateAndGenderLabelsDoNothing)
{
    // Text2 is seeded so the test can show these slots leave the view untouched, as well as
    // skipping validation and showing no messages.
    for (int slot : {0, 24, 25, 26, 27, 28, 29}) {
        SessionFixture f;
        f.Session.View.Text2 = "earlier";
        DispatchHeirLabel(f.Session, slot);
        EXPECT_EQ(f.Session.ExecutionCount, 0) << slot;
        EXPECT_TRUE(f.Dialogs.Messages.empty()) << slot;
        EXPECT_EQ(f.Session.View.Text2, "earlier") << slot;
    }
}

TEST(HeirDispatch, ARejectedCountShowsOnlyItsMessage)
{
    SessionFixture f;
    // A father count of 2 is over its limit of 1, so the first validation rejects. Dispatching the
    // mother's label then shows only that rejection. The status caption keeps the window's
    // default, and ExecutionCount of 1 shows the second validation never runs.
    f.Type(HeirSlot::Father, "2");
    DispatchHeirLabel(f.Session, HeirSlot::Mother);
    ASSERT_EQ(f.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.LastMessage(), "For Father write 1 if alive, or 0 if dead.");
    EXPECT_EQ(f.Session.View.StatusPanel1, "Vazoz's/ Inheritance as per Muslim law");
    // ValidateCase leaves InputErrorFlag at -1 when it rejects, so a 0 here means the dispatch
    // clears the flag again after stopping.
    EXPECT_EQ(f.Session.InputErrorFlag, 0);
    EXPECT_EQ(f.Session.ExecutionCount, 1);
}

TEST(HeirDispatch, WillsQuestionIsAskedTwiceAndTheSecondAnswerCounts)
{
    SessionFixture f;
    // One third of 18600 - 1000 - 5000 = 12600 is 4200.
    f.Type(HeirSlot::Wills, "5000");
    // Answers are consumed in order. Yes to the first validation's question keeps 5000, and No to
    // the second caps the wills at 4200. The net estate is then 12600 - 4200 = 8400, and the wills
    // box is rewritten to match.
    f.Dialogs.Answers = {MessageAnswer::Yes, MessageAnswer::No};
    DispatchHeirLabel(f.Session, HeirSlot::Spouse);
    // Messages[1] is the second wills question, which uses Yes/No buttons like the first.
    ASSERT_EQ(f.Dialogs.Messages.size(), 3u);  // two questions, then the success message
    EXPECT_EQ(f.Dialogs.Messages[1].Buttons, MessageButtons::YesNo);
    EXPECT_EQ(f.Session.Case.Estate.Wills, 4200);
    EXPECT_DOUBLE_EQ(f.Session.Case.Estate.NetEstate, 8400);
    EXPECT_EQ(f.Session.Boxes.Text[HeirSlot::Wills], "4200");
}

TEST(HeirGroupWrapper, RejectedInputWritesInputErrorInsteadOfRunningTheRule)
{
    SessionFixture f;
    // Five hundred sons exceeds the limit of 100, so the wrapper writes the error text into Text2
    // instead of running the mother's rule. It also resets the flag, and the heading never becomes
    // the mother's.
    f.Type(HeirSlot::Sons, "500");
    RunHeirGroup(f.Session, RuleWrapper::Mother);
    EXPECT_EQ(f.Session.View.Text2, "\r\nINPUT ERROR");
    EXPECT_EQ(f.Session.InputErrorFlag, 0);
    EXPECT_NE(f.Session.View.Label2, "MOTHER'S SHARE");
}

TEST(HeirGroupWrapper, ABatchRunSkipsValidation)
{
    SessionFixture f;
    // A BatchRunFlag of -1 makes the wrapper run the rule without validating, so ExecutionCount
    // stays 0 and the mother's heading still appears.
    f.Session.BatchRunFlag = -1;
    RunHeirGroup(f.Session, RuleWrapper::Mother);
    EXPECT_EQ(f.Session.ExecutionCount, 0);
    EXPECT_EQ(f.Session.View.Label2, "MOTHER'S SHARE");
}

TEST(AllIndividualRules, RunTheSpouseOfTheGenderOnce)
{
    for (int gender : {0, 1}) {
        SessionFixture f;
        SwitchGender(f.Session, gender);
        f.Type(HeirSlot::Spouse, "1");
        // Even with the batch flag set, RunAllIndividualRules validates once itself (count 1).
        // Only the spouse of the current gender gets an amount from the default net estate of
        // 10000.
        f.Session.BatchRunFlag = -1;
        RunAllIndividualRules(f.Session);
        EXPECT_EQ(f.Session.ExecutionCount, 1);
        const double husband = f.Session.Shares.Amount(HeirGroup::Husband);
        const double wife = f.Session.Shares.Amount(HeirGroup::Wife);
        if (gender == 1) {
            EXPECT_DOUBLE_EQ(husband, 5000);  // one half, no descendants
            EXPECT_EQ(wife, 0);
            // For a female deceased the wife's rule does not run at all, so it leaves no
            // explanation text.
            EXPECT_TRUE(f.Session.Shares.Explanation(HeirGroup::Wife).empty());
        } else {
            EXPECT_DOUBLE_EQ(wife, 2500);  // one fourth, no descendants
            EXPECT_EQ(husband, 0);
        }
    }
}

TEST(AllIndividualRules, StopAfterARejectedInput)
{
    SessionFixture f;
    // 101 daughters fails validation. After the single rejection message, no rule runs, so the
    // heading stays at the results caption and the flag is cleared.
    f.Type(HeirSlot::Daughters, "101");
    f.Session.BatchRunFlag = -1;
    RunAllIndividualRules(f.Session);
    EXPECT_EQ(f.Session.InputErrorFlag, 0);
    EXPECT_EQ(f.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.Session.View.Label2, "PROGRAM EXECUTION RESULTS");
}

TEST(GenderSwitch, ClearsTheOtherSpouseAndRenamesTheLabels)
{
    SessionFixture f;
    // The caption at window start differs from what SwitchGender(0) later writes, so the two are
    // checked separately.
    EXPECT_EQ(f.Session.View.HeirFrameCaption, "When deceased is a Male");
    f.Type(HeirSlot::Spouse, "3");
    ValidateCase(f.Session);
    ASSERT_EQ(f.Session.Case.Heirs.Wives, 3);

    // Switching to female zeroes the stored wife count but leaves the spouse box text alone. The
    // stale "3" would be read as a husband count at the next validation, so the test types 1
    // before validating again.
    SwitchGender(f.Session, 1);
    EXPECT_EQ(f.Session.Case.Heirs.Wives, 0);
    EXPECT_EQ(f.Session.View.HeirFrameCaption, "Informations of the deceased Female");
    EXPECT_EQ(f.Session.View.SpouseCaption, "Husband");
    EXPECT_EQ(f.Session.Boxes.Text[HeirSlot::Spouse], "3");  // the box keeps its text

    f.Type(HeirSlot::Spouse, "1");
    ValidateCase(f.Session);
    ASSERT_EQ(f.Session.Case.Heirs.Husband, 1);
    SwitchGender(f.Session, 0);
    EXPECT_EQ(f.Session.Case.Heirs.Husband, 0);
    EXPECT_EQ(f.Session.View.HeirFrameCaption, "Informations of the deceased Male");
    EXPECT_EQ(f.Session.View.SpouseCaption, "Wives");
}

TEST(InputCommands, ToggleSwitchesANumberBetweenZeroAndOne)
{
    SessionFixture f;
    // ToggleBox turns any nonzero reading into "0" and a zero into "1". The gross estate's default
    // of 18600 gives "0", and toggling again gives "1".
    ToggleBox(f.Session, HeirSlot::GrossEstate);
    EXPECT_EQ(f.Session.Boxes.Text[HeirSlot::GrossEstate], "0");
    ToggleBox(f.Session, HeirSlot::GrossEstate);
    EXPECT_EQ(f.Session.Boxes.Text[HeirSlot::GrossEstate], "1");
    // Text that does not read as a number, like the deceased's name, is left unchanged.
    ToggleBox(f.Session, HeirSlot::DeceasedName);
    EXPECT_EQ(f.Session.Boxes.Text[HeirSlot::DeceasedName], "DEZADUZE");
    // "1e400" reads as infinite, which is nonzero, so the toggle writes "0".
    f.Type(HeirSlot::Sons, "1e400");
    ToggleBox(f.Session, HeirSlot::Sons);
    EXPECT_EQ(f.Session.Boxes.Text[HeirSlot::Sons], "0");
}

TEST(InputCommands, ExecutionCountMessage)
{
    SessionFixture f;
    // Dispatching the daughters' label validates exactly once, so the count reported is 1.
    DispatchHeirLabel(f.Session, HeirSlot::Daughters);
    ShowExecutionCount(f.Session);
    EXPECT_EQ(f.LastMessage(), "Number of executions of this program = 1");
    EXPECT_EQ(f.Dialogs.Messages.back().Icon, MessageIcon::Information);
}

TEST(CaseReset, ClearsResultsButKeepsTheCaseAndTheExplanations)
{
    SessionFixture f;
    CaseSession& s = f.Session;
    // Each field below gets a non-default value so the checks after ResetResults can tell what was
    // cleared from what was kept. Indexes 50, 7 and 13 are arbitrary positions in their arrays.
    s.Case.Heirs.Sons = 2;
    s.Shares.Amount(HeirGroup::Mother) = 100;
    s.Shares.Explanation(HeirGroup::Mother) = "earlier text";
    s.ResiduaryExplanation = "earlier residue";
    s.Shares.ShareNumerator[50] = 3;
    s.Shares.ShareDenominator[7] = 6;
    s.Rules.KindShareAmount[13] = 50;
    s.Dist.ResidueAmount = 10;
    s.Dist.EachSonAmount = 5;
    s.Dist.State = AulRaddState::Radd;
    s.Flags.Set(ResiduaryFlag::ClassTwoResiduary);
    s.View.Text2 = "a";
    s.View.Text3 = "b";
    s.View.Label3 = "c";
    s.EqualSonsSons = 4;
    s.ExecutionCount = 9;

    // ResetResults clears computed amounts, fractions, kind shares, distribution amounts,
    // residuary flags and the view texts. It keeps the case record, the explanation texts, the
    // Aul/Radd state, EqualSonsSons and ExecutionCount.
    ResetResults(s);

    EXPECT_EQ(s.Shares.Amount(HeirGroup::Mother), 0);
    EXPECT_EQ(s.Shares.ShareNumerator[50], 0);
    EXPECT_EQ(s.Shares.ShareDenominator[7], 0);
    EXPECT_EQ(s.Rules.KindShareAmount[13], 0);
    EXPECT_EQ(s.Dist.ResidueAmount, 0);
    EXPECT_EQ(s.Dist.EachSonAmount, 0);
    EXPECT_FALSE(s.Flags.IsSet(ResiduaryFlag::ClassTwoResiduary));
    EXPECT_EQ(s.View.Text2 + s.View.Text3 + s.View.Label2 + s.View.Label3, "");
    // Left alone:
    EXPECT_EQ(s.Case.Heirs.Sons, 2);
    EXPECT_EQ(s.Shares.Explanation(HeirGroup::Mother), "earlier text");
    EXPECT_EQ(s.ResiduaryExplanation, "earlier residue");
    EXPECT_EQ(s.Dist.State, AulRaddState::Radd);
    EXPECT_EQ(s.EqualSonsSons, 4);
    EXPECT_EQ(s.ExecutionCount, 9);
}

TEST(CaseWindowLoad, StartsTheWindowValuesAtZeroButKeepsTheProgramWideOnes)
{
    SessionFixture f;
    CaseSession& s = f.Session;
    s.ExecutionCount = 7;
    s.Shares.Explanation(HeirGroup::Wife) = "kept";
    s.Shares.SetFraction(HeirGroup::Wife, 1, 8);
    s.Flags.Set(ResiduaryFlag::Son);
    s.Boxes.Text[HeirSlot::Sons] = "4";
    s.Boxes.Ticked[3] = true;
    s.Case.ClassTwoResiduaryTicks[3] = 1;

    // LoadCaseWindow shows ExecutionCount in its caption and keeps the explanations. It zeroes the
    // fractions, flags, box texts, ticks and class-two tick record.
    LoadCaseWindow(s);

    EXPECT_EQ(s.View.ExecutionCountCaption, "7");
    EXPECT_EQ(s.Shares.Explanation(HeirGroup::Wife), "kept");
    EXPECT_EQ(s.Shares.Numerator(HeirGroup::Wife), 0);
    EXPECT_FALSE(s.Flags.IsSet(ResiduaryFlag::Son));
    EXPECT_EQ(s.Boxes.Text[HeirSlot::Sons], "0");
    EXPECT_FALSE(s.Boxes.Ticked[3]);
    EXPECT_EQ(s.Case.ClassTwoResiduaryTicks[3], 0);
}

TEST(NewCaseCommand, ClearsHeirsButKeepsEstateNameAndGender)
{
    SessionFixture f;
    CaseSession& s = f.Session;
    SwitchGender(s, 1);
    s.Boxes.Text[HeirSlot::Spouse] = "1";
    s.Boxes.Text[HeirSlot::UterineBrothers] = "2";
    s.Boxes.Text[HeirSlot::GrossEstate] = "5000";
    s.Boxes.Text[HeirSlot::DeceasedName] = "Amina";
    s.Boxes.Ticked[0] = true;
    s.Dist.State = AulRaddState::Aul;
    s.View.Text3 = "x";

    // NewCase zeroes the heir boxes and ticks, resets the Aul/Radd state and view texts, and
    // restores the results heading. The estate figure, name and gender stay.
    NewCase(s);

    EXPECT_EQ(s.Boxes.Text[HeirSlot::Spouse], "0");
    EXPECT_EQ(s.Boxes.Text[HeirSlot::UterineBrothers], "0");
    EXPECT_EQ(s.Boxes.Text[HeirSlot::GrossEstate], "5000");
    EXPECT_EQ(s.Boxes.Text[HeirSlot::DeceasedName], "Amina");
    EXPECT_EQ(s.Boxes.GenderIndex, 1);
    EXPECT_FALSE(s.Boxes.Ticked[0]);
    EXPECT_EQ(s.Dist.State, AulRaddState::None);
    EXPECT_EQ(s.View.Label2, "PROGRAM EXECUTION RESULTS");
    EXPECT_EQ(s.View.Text3, "");
}

}  // namespace
}  // namespace qismora

namespace qismora {
namespace {

TEST(HeirDispatch, ARuleThatFailsShowsTheFailureInsteadOfSuccess)
{
    // The mother beside a husband and the father takes a third of what the
    // husband leaves; his half of this estate does not fit a 32-bit whole number.
    testing::SessionFixture f;
    SwitchGender(f.Session, 1);
    // With zero funeral expenses, debts and wills, the 32-bit sum of deductions stays small and no
    // wills question arises. Validation therefore accepts the 9000000000 estate, and the overflow
    // comes from the rule itself.
    for (auto [slot, text] : {std::pair{HeirSlot::Spouse, "1"}, {HeirSlot::Father, "1"}, {HeirSlot::Mother, "1"},
                              {HeirSlot::GrossEstate, "9000000000"}, {HeirSlot::FuneralExpenses, "0"},
                              {HeirSlot::Debts, "0"}, {HeirSlot::Wills, "0"}})
        f.Type(slot, text);
    DispatchHeirLabel(f.Session, HeirSlot::Mother);
    ASSERT_FALSE(f.Dialogs.Messages.empty());
    // The failure is reported as its number and description joined by a line break, with no icon,
    // and replaces the success message. The status caption falls back to the default.
    EXPECT_EQ(f.LastMessage(), "6\r\nOverflow");
    EXPECT_EQ(f.Dialogs.Messages.back().Icon, MessageIcon::None);
    EXPECT_EQ(f.Session.View.StatusPanel1, "Vazoz's/ Inheritance as per Muslim law");
}

}  // namespace
}  // namespace qismora
