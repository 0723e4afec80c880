/*
 * Drives the case window's commands: running one heir group's rule or all of them, answering a
 * heir label click, switching gender, toggling a box, and loading or clearing the case. A run
 * validates the session first and stops when InputErrorFlag comes back True16, resetting it to 0.
 * Rules are reached through RuleWrapper values, except DaughtersRule, which is called directly.
 */
#include "case/flow.h"

#include <optional>
#include <utility>

#include "case/numbers.h"
#include "case/reset.h"
#include "case/validation.h"
#include "rules/rules.h"

namespace qismora {

namespace {

using Rule = void (*)(CaseSession&);

// The rule behind each wrapper.
constexpr std::pair<RuleWrapper, Rule> kWrapperRules[] = {
    {RuleWrapper::Wife, WifeRule},
    {RuleWrapper::Husband, HusbandRule},
    {RuleWrapper::Father, UltimateFatherRule},
    {RuleWrapper::Mother, MotherRule},
    {RuleWrapper::TrueGrandmothers, TrueGrandmotherRule},
    {RuleWrapper::SonsDaughters, SonsDaughtersRule},
    {RuleWrapper::SonsSonsDaughters, SonsSonsDaughtersRule},
    {RuleWrapper::FullBrothers, FullBrothersRule},
    {RuleWrapper::FullSisters, FullSistersRule},
    {RuleWrapper::ConsanguineSisters, ConsanguineSistersRule},
    {RuleWrapper::ConsanguineBrothers, ConsanguineBrothersRule},
    {RuleWrapper::UterineSisters, UterineSistersRule},
    {RuleWrapper::UterineBrothers, UterineBrothersRule},
    {RuleWrapper::Sons, SonsRule},
};

// Linear search of kWrapperRules; a wrapper not in the table gives nullptr, which RunHeirGroup
// treats as nothing to run.
Rule RuleOf(RuleWrapper wrapper)
{
    for (const auto& [w, rule] : kWrapperRules)
        if (w == wrapper) return rule;
    return nullptr;
}

// The wrappers of the all-rules run after the spouse and the daughters.
constexpr RuleWrapper kAllRulesOrder[] = {
    RuleWrapper::Father,         RuleWrapper::Mother,
    RuleWrapper::TrueGrandmothers, RuleWrapper::SonsDaughters,
    RuleWrapper::SonsSonsDaughters, RuleWrapper::FullBrothers,
    RuleWrapper::FullSisters,    RuleWrapper::ConsanguineSisters,
    RuleWrapper::ConsanguineBrothers, RuleWrapper::UterineSisters,
    RuleWrapper::UterineBrothers,
};

}  // namespace

// Validation is skipped while BatchRunFlag is nonzero. On an input error Text2 shows INPUT ERROR
// and the flag is reset; otherwise Text2 is emptied so the rule's explanation starts clean.
void RunHeirGroup(CaseSession& s, RuleWrapper wrapper)
{
    if (s.BatchRunFlag == 0) ValidateCase(s);
    if (s.InputErrorFlag == True16) {
        s.InputErrorFlag = 0;
        s.View.Text2 = "\r\nINPUT ERROR";
        return;
    }
    s.View.Text2.clear();
    if (Rule rule = RuleOf(wrapper)) rule(s);
}

// Validates once and quits silently on an input error, before any rule runs. Then the spouse rule
// picked by gender, DaughtersRule without a wrapper, and the eleven wrappers of kAllRulesOrder in
// order.
void RunAllIndividualRules(CaseSession& s)
{
    ValidateCase(s);
    if (s.InputErrorFlag == True16) {
        s.InputErrorFlag = 0;
        return;
    }
    RunHeirGroup(s, s.Gender() == DeceasedGender::Female ? RuleWrapper::Husband : RuleWrapper::Wife);
    DaughtersRule(s);
    for (RuleWrapper wrapper : kAllRulesOrder) RunHeirGroup(s, wrapper);
}

void DispatchHeirLabel(CaseSession& s, int slot)
{
    if (!IsHeirSlot(slot)) return;  // the gender label, the name and estate labels

    // ResetResults and validation come before the rule, so it starts from reset results; an input
    // error ends the command with no message.
    s.View.Text3Visible = false;
    s.View.Text2.clear();
    ResetResults(s);
    ValidateCase(s);
    if (s.InputErrorFlag == True16) {
        s.InputErrorFlag = 0;
        return;
    }

    // A rule can still fail at run time (a share too large for its 32-bit
    // rounding): the command then shows the failure instead of ending the program.
    try {
        RunRuleOfSlot(s, slot);
    } catch (const RuntimeFailure& failure) {
        // Shows the failure's number and description on two lines, skipping the status panel and
        // success message.
        s.Message(FormatCount(failure.Number()) + "\r\n" + failure.Description(), MessageIcon::None);
        return;
    }

    // For slot 1 the caption follows the gender, so a female deceased gives "Share of Husband".
    s.View.StatusPanel1 = "Share of " + SlotCaption(slot, s.Gender());
    s.Message("Current data executed successfully.", MessageIcon::Information);
}

// Slots 2, 4 and 6 run Sons, 13-15 run Father and 17-21 run TrueGrandmothers. Slot 3 calls
// DaughtersRule without the wrapper's validation check; other slots do nothing.
void RunRuleOfSlot(CaseSession& s, int slot)
{
    const bool female = s.Gender() == DeceasedGender::Female;
    switch (slot) {
    case 1: RunHeirGroup(s, female ? RuleWrapper::Husband : RuleWrapper::Wife); break;
    case 2: case 4: case 6: RunHeirGroup(s, RuleWrapper::Sons); break;
    case 3: DaughtersRule(s); break;
    case 13: case 14: case 15: RunHeirGroup(s, RuleWrapper::Father); break;
    case 16: RunHeirGroup(s, RuleWrapper::Mother); break;
    case 17: case 18: case 19: case 20: case 21: RunHeirGroup(s, RuleWrapper::TrueGrandmothers); break;
    case 5: RunHeirGroup(s, RuleWrapper::SonsDaughters); break;
    case 7: RunHeirGroup(s, RuleWrapper::SonsSonsDaughters); break;
    case 22: RunHeirGroup(s, RuleWrapper::FullBrothers); break;
    case 23: RunHeirGroup(s, RuleWrapper::FullSisters); break;
    case 30: RunHeirGroup(s, RuleWrapper::ConsanguineSisters); break;
    case 31: RunHeirGroup(s, RuleWrapper::ConsanguineBrothers); break;
    case 32: RunHeirGroup(s, RuleWrapper::UterineSisters); break;
    case 33: RunHeirGroup(s, RuleWrapper::UterineBrothers); break;
    default: break;
    }
}

void SwitchGender(CaseSession& s, int genderIndex)
{
    // Any index but 1 means Male, so 2 or -1 give index 0.
    s.Boxes.GenderIndex = genderIndex == 1 ? 1 : 0;
    s.Case.Gender = s.Boxes.Gender();
    // The other spouse's count is zeroed, keeping only the one that fits the new gender.
    if (s.Case.Gender == DeceasedGender::Female) {
        s.View.HeirFrameCaption = "Informations of the deceased Female";
        s.View.SpouseCaption = "Husband";
        s.Case.Heirs.Wives = 0;
    } else {
        s.View.HeirFrameCaption = "Informations of the deceased Male";
        s.View.SpouseCaption = "Wives";
        s.Case.Heirs.Husband = 0;
    }
}

void ToggleBox(CaseSession& s, int slot)
{
    // Out-of-range slots and text ReadAmountText cannot read stay untouched; 0 becomes "1" and any
    // other readable value, such as "2.5", becomes "0".
    if (slot < 0 || slot >= HeirSlot::Count) return;
    std::string& text = s.Boxes.Text[slot];
    const std::optional<double> value = ReadAmountText(text);  // the reader of the estate boxes
    if (!value) return;
    text = *value == 0.0 ? "1" : "0";
}

void ShowExecutionCount(CaseSession& s)
{
    // Shows the caption, which holds the count as LoadCaseWindow formatted it.
    s.Message("Number of executions of this program = " + s.View.ExecutionCountCaption, MessageIcon::Information);
}

void LoadCaseWindow(CaseSession& s)
{
    // The values that belong to the case window start at 0.
    s.Case.ClassTwoResiduaryTicks.fill(0);
    s.Shares.ShareNumerator.fill(0);
    s.Shares.ShareDenominator.fill(0);
    s.Flags.ClearAll();
    s.InputErrorFlag = 0;
    s.BatchRunFlag = 0;
    s.Dist = DistributionState{};
    s.Reports = ReportState{};

    s.Boxes.SetDefaults();
    // Replaced before the captions below are written; doing it later would wipe them.
    s.View = CaseView{};
    // 1. The execution count.
    s.View.ExecutionCountCaption = FormatCount(s.ExecutionCount);
    // 2-3. The gender list set to Male, then the frame's first caption.
    SwitchGender(s, 0);
    // Overrides the caption SwitchGender just set.
    s.View.HeirFrameCaption = "When deceased is a Male";
    // 4. The explanation catalogue.
    BuildExplanationCatalogue(s);
}

void NewCase(CaseSession& s)
{
    // Only heir boxes return to "0"; the name and estate boxes keep their text, and Label3 ends
    // empty rather than "SHARE".
    s.View.Label2 = "PROGRAM EXECUTION RESULTS";
    s.Dist.State = AulRaddState::None;
    s.View.Text3.clear();
    s.View.Text2.clear();
    s.View.Label3.clear();
    for (int slot = 0; slot < HeirSlot::Count; ++slot)
        if (IsHeirSlot(slot)) s.Boxes.Text[slot] = "0";
    s.Boxes.Ticked.fill(false);
}

}  // namespace qismora
