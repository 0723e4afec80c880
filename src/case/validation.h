// Reading and checking the case window's input boxes into the case record.
#pragma once

#include "case/session.h"

namespace qismora {

// Reads every count and figure, checks it against its limits, settles the
// wills with the user, computes and shows the net estate. A rejected input
// sets InputErrorFlag to -1 after its message.
void ValidateCase(CaseSession& s);

// Takes the twelve class-II ticks into the case record and sets the
// ClassTwoResiduary flag when any is ticked.
void ReadClassTwoTicks(CaseSession& s);

inline constexpr const char* HighValuesMessage = "Check for high values of Debts/ Wills (Legacies)/ Funeral expenses";

// The question asked when the wills exceed one third of the gross estate.
std::string WillsQuestionText(double grossEstate);

}  // namespace qismora
