// The individual share rules: one operation per heir group over the current
// case. Each writes its row of the share table, the flags and values its
// law names, and the results title, explanation pane and share label.
#pragma once

#include "case/session.h"

namespace qismora {

// What the heirs divide: the net estate, or nothing when the funeral
// expenses, debts and wills exceed the gross estate. Heirs are not liable
// for the deceased's debts beyond the estate, so a deficit is never divided
// among them as negative shares; the creditors share what there is.
inline double DivisibleEstate(const CaseSession& s) { return s.NetEstate() > 0 ? s.NetEstate() : 0.0; }

// True when the net estate is negative: the estate falls short of what is
// owed by -NetEstate() and the heirs inherit nothing.
inline bool EstateFallsShort(const CaseSession& s) { return s.NetEstate() < 0; }

// The fixed texts of every rule, built once when the case window loads.
void BuildExplanationCatalogue(CaseSession& s);
// Each rule file adds its own entries to the catalogue.
void AddSpouseEntries(ExplanationCatalogue& catalogue);
void AddFatherEntries(ExplanationCatalogue& catalogue);
void AddMotherEntries(ExplanationCatalogue& catalogue);
void AddGrandmotherEntries(ExplanationCatalogue& catalogue);
void AddDaughterEntries(ExplanationCatalogue& catalogue);
void AddGranddaughterEntries(ExplanationCatalogue& catalogue);
void AddSonEntries(ExplanationCatalogue& catalogue);
void AddFullSiblingEntries(ExplanationCatalogue& catalogue);
void AddConsanguineSiblingEntries(ExplanationCatalogue& catalogue);
void AddUterineSiblingEntries(ExplanationCatalogue& catalogue);

// Spouses.
void WifeRule(CaseSession& s);
void HusbandRule(CaseSession& s);
// Father and ultimate father.
void ResolveUltimateFather(CaseSession& s);
void UltimateFatherRule(CaseSession& s);
// Mother.
void MotherRule(CaseSession& s);
// True grandmothers.
void TrueGrandmotherRule(CaseSession& s);
void NameGrandmotherCombination(CaseSession& s);
// Descendants.
void DaughtersRule(CaseSession& s);
void SonsDaughtersRule(CaseSession& s);
void SonsSonsDaughtersRule(CaseSession& s);
void SonsRule(CaseSession& s);
// Siblings.
void FullBrothersRule(CaseSession& s);
void FullSistersRule(CaseSession& s);
void ConsanguineSistersRule(CaseSession& s);
void ConsanguineBrothersRule(CaseSession& s);
void UterineSistersRule(CaseSession& s);
void UterineBrothersRule(CaseSession& s);

}  // namespace qismora
