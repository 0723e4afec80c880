// Temporary bodies so the program links while the spouse, father, mother
// and grandmother rules are written. Removed when those rules land.
#include "rules/rules.h"

namespace qismora {
void AddSpouseEntries(ExplanationCatalogue&) {}
void AddFatherEntries(ExplanationCatalogue&) {}
void AddMotherEntries(ExplanationCatalogue&) {}
void AddGrandmotherEntries(ExplanationCatalogue&) {}
void WifeRule(CaseSession& s) { s.View.Label2 = "WIFE'S SHARE"; }
void HusbandRule(CaseSession& s) { s.View.Label2 = "HUSBAND'S SHARE"; }
void ResolveUltimateFather(CaseSession&) {}
void UltimateFatherRule(CaseSession& s) { s.View.Label2 = "Ultimate FATHER'S SHARE"; }
void MotherRule(CaseSession& s) { s.View.Label2 = "MOTHER'S SHARE"; }
void TrueGrandmotherRule(CaseSession& s) { s.View.Label2 = "TRUE GRAND MOTHER'S SHARE"; }
void NameGrandmotherCombination(CaseSession&) {}
}  // namespace qismora
