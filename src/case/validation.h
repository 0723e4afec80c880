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

// What remains of the gross estate after the funeral expenses and the
// debts (0 when they take it all): the wills are limited to its third.
double SurplusAfterFuneralAndDebts(const EstateFigures& estate);

// The question asked when the wills exceed one third of that surplus.
std::string WillsQuestionText(double surplus);

// The notice of an estate that does not cover its deductions.
std::string NegativeEstateNotice(double netEstate);

// The refusals of a box that does not hold a number, naming the box by its
// caption and showing what was typed.
std::string NotAnAmountMessage(const std::string& caption, const std::string& typed);
std::string NotAWholeNumberMessage(const std::string& caption, const std::string& typed);

}  // namespace qismora
