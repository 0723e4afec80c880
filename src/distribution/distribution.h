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

// What the class-II residuaries say of themselves.
extern const char* const ClassTwoHelpText;
// Shown when a share per head in units does not fit 16 bits; the residuary
// result is then left unwritten and the full report's step 2 holds this
// notice instead.
extern const char* const UnitOverflowNotice;
// The residuary result's one line when 'Aul applies beside residuaries.
extern const char* const AulLeavesNothing;

// 'Aul and Radd.
void ApplyAulRadd(CaseSession& s);
void WriteAulRaddReport(CaseSession& s);

// Shown when the Radd has no sharer other than a spouse to return to.
extern const char* const NoQuranicSharerMessage;

// What each heir kind finally receives after the residue, 'Aul or Radd, as
// the command line's "distribution" lists it: one row per kind counted
// (named by its HeirCounts field, the grandmothers as "TrueGrandmothers"
// with their head count), then a residue given to a class-II residuary (by
// its label), to the distant kindred ("DistantKindred") or to nobody
// ("Undistributed"). Amounts add up to the net estate. Count and per-head
// amount are 0 for the rows whose persons are not counted.
struct DistributionRow {
    std::string Heir;
    int Count = 0;
    double Each = 0.0;
    double Amount = 0.0;
};
std::vector<DistributionRow> FinalDistribution(const CaseSession& s);

}  // namespace qismora
