// Temporary bodies so the program links while the descendant and sibling
// rules are written. Removed when those rules land.
#include "rules/rules.h"

namespace qismora {
// Each of these adds no entries, so the catalogue holds no text under these groups' labels, and
// any Get on such a label raises the subscript failure.
void AddDaughterEntries(ExplanationCatalogue&) {}
void AddGranddaughterEntries(ExplanationCatalogue&) {}
void AddSonEntries(ExplanationCatalogue&) {}
void AddFullSiblingEntries(ExplanationCatalogue&) {}
void AddConsanguineSiblingEntries(ExplanationCatalogue&) {}
void AddUterineSiblingEntries(ExplanationCatalogue&) {}
// Each rule below only sets the results heading: the share table row, the explanation pane and the
// share label keep whatever the previous rule left in them.
void DaughtersRule(CaseSession& s) { s.View.Label2 = "DAUGHTERS' SHARE"; }
void SonsDaughtersRule(CaseSession& s) { s.View.Label2 = "SON'S DAUGHTERS SHARE"; }
void SonsSonsDaughtersRule(CaseSession& s) { s.View.Label2 = "GRANDSON'S DAUGHTER SHARE"; }
void SonsRule(CaseSession& s) { s.View.Label2 = "SON'S SHARE (RESIDUARY (ASABA'))"; }
void FullBrothersRule(CaseSession& s) { s.View.Label2 = "FULL BROTHER'S SHARE"; }
void FullSistersRule(CaseSession& s) { s.View.Label2 = "FULL SISTER'S SHARE"; }
void ConsanguineSistersRule(CaseSession& s) { s.View.Label2 = "CONSANGUINE SISTER'S SHARE"; }
void ConsanguineBrothersRule(CaseSession& s) { s.View.Label2 = "CONSANGUINE BROTHER'S SHARE"; }
void UterineSistersRule(CaseSession& s) { s.View.Label2 = "UTERINE SISTER'S SHARE"; }
void UterineBrothersRule(CaseSession& s) { s.View.Label2 = "UTERINE BROTHER'S SHARE"; }
}  // namespace qismora
