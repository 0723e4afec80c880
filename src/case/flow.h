// How a request from the user becomes runs of the share rules: the
// per-group wrappers, the fixed order of all rules, the dispatch of a
// double-clicked heir label, and the small commands of the case window.
#pragma once

#include "case/session.h"

namespace qismora {

// One wrapper per rule (the daughters' rule has none: callers run it directly).
enum class RuleWrapper {
    Wife,
    Husband,
    Father,
    Mother,
    TrueGrandmothers,
    SonsDaughters,
    SonsSonsDaughters,
    FullBrothers,
    FullSisters,
    ConsanguineSisters,
    ConsanguineBrothers,
    UterineSisters,
    UterineBrothers,
    Sons,
};

// Validates unless a multi-rule run already did, then runs the group's rule;
// after a rejected input it writes "INPUT ERROR" instead.
void RunHeirGroup(CaseSession& s, RuleWrapper wrapper);

// One validation, then every individual rule in the fixed order (the sons'
// rule is not among them).
void RunAllIndividualRules(CaseSession& s);

// A double-click on the label of a heir slot.
void DispatchHeirLabel(CaseSession& s, int slot);

// The rule behind the label of a heir slot, run by its wrapper (or, for the
// daughters, directly) after the dispatch has validated the case.
void RunRuleOfSlot(CaseSession& s, int slot);

// The gender list's choice changed (0 Male, 1 Female).
void SwitchGender(CaseSession& s, int genderIndex);

// A double-click on an input box: a numeric text other than 0 becomes "0",
// 0 becomes "1"; a text that is not a number stays.
void ToggleBox(CaseSession& s, int slot);

// A double-click on the execution-count label.
void ShowExecutionCount(CaseSession& s);

// The case window loads: its own values start at 0, the boxes show their
// default texts, the gender is Male and the catalogue is built.
void LoadCaseWindow(CaseSession& s);

// The new-case command: a fresh results area and every heir box "0"; the
// estate figures, the name and the gender stay.
void NewCase(CaseSession& s);

}  // namespace qismora
