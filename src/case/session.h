// One case session: every record of the case, its results and the engine's
// working values, with the seams through which the engine meets a window.
//
// Program-wide values (the counts, the amounts and explanations, the
// execution count) live from start to exit; the values that belong to the
// case window (the fraction columns, the residuary flags, the class-II
// ticks, the two run flags, the distribution and report state) start at 0
// each time the window loads (LoadCaseWindow).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "case/case_record.h"
#include "case/case_view.h"
#include "case/clock.h"
#include "case/dialogs.h"
#include "case/input_boxes.h"
#include "distribution/distribution_state.h"
#include "reports/report_state.h"
#include "rules/rule_state.h"

namespace qismora {

struct CaseSession {
    explicit CaseSession(Dialogs& dialogs, Clock clock = SystemClockNow) : Ui(dialogs), Now(std::move(clock)) {}

    // Program-wide records.
    CaseRecord Case;
    ShareTable Shares;
    std::string ResiduaryExplanation;
    std::int16_t EqualSonsSons = 0;
    std::int16_t LowerSonsSons = 0;
    std::int32_t ExecutionCount = 0;
    RuleState Rules;
    DenominatorStore Lcm;

    // Values owned by the case window.
    ExplanationCatalogue Catalogue;
    ResiduaryFlags Flags;
    std::int16_t InputErrorFlag = 0;
    std::int16_t BatchRunFlag = 0;
    DistributionState Dist;
    ReportState Reports;

    // The seams: what the window shows and what the user typed.
    InputBoxes Boxes;
    CaseView View;
    Dialogs& Ui;
    Clock Now;

    // Where the program keeps its own files (the full report file) and where
    // the user's results go; handed over by the front end.
    std::filesystem::path DataFolder;
    std::filesystem::path ResultsFolder;

    MessageAnswer Message(const std::string& text, MessageIcon icon, MessageButtons buttons = MessageButtons::Ok)
    {
        return Ui.Message(text, icon, buttons);
    }
    DeceasedGender Gender() const { return Boxes.Gender(); }
    HeirCounts& Heirs() { return Case.Heirs; }
    const HeirCounts& Heirs() const { return Case.Heirs; }
    double NetEstate() const { return Case.Estate.NetEstate; }
};

}  // namespace qismora
