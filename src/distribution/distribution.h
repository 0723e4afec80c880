// The distribution engine: units over a common denominator, the residuary
// run, the residue, 'Aul and Radd.
#pragma once

#include <string>
#include <vector>

#include "case/session.h"

namespace qismora {

// Fraction arithmetic.
void FindLCM(DenominatorStore& store);
void UnitizeShares(CaseSession& s);
void AdjustFractionsForAulRadd(CaseSession& s);

// The residuary run and its decision.
void RunResiduaryAnalysis(CaseSession& s);
void DecideDistribution(CaseSession& s);
void BuildSharerSummary(CaseSession& s);

// Residue, class-II residuaries, distant kindred.
void DistributeResidue(CaseSession& s);
void ResolveClassTwoResiduary(CaseSession& s);
void ShowClassTwoHelp(CaseSession& s);

// 'Aul and Radd.
void ApplyAulRadd(CaseSession& s);
void WriteAulRaddReport(CaseSession& s);

// What each heir kind finally receives after the residue, 'Aul or Radd, as
// the command line's "distribution" lists it. Amounts add up to the net
// estate.
struct DistributionRow {
    std::string Heir;
    int Count = 0;
    double Each = 0.0;
    double Amount = 0.0;
};
std::vector<DistributionRow> FinalDistribution(const CaseSession& s);

}  // namespace qismora
