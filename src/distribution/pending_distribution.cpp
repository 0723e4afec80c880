// Temporary bodies so the program links while the distribution engine is
// written. Removed when it lands.
#include "distribution/distribution.h"

namespace qismora {
void RunResiduaryAnalysis(CaseSession&) {}
void DecideDistribution(CaseSession&) {}
void BuildSharerSummary(CaseSession&) {}
void DistributeResidue(CaseSession&) {}
void ResolveClassTwoResiduary(CaseSession&) {}
void ShowClassTwoHelp(CaseSession&) {}
void ApplyAulRadd(CaseSession&) {}
void WriteAulRaddReport(CaseSession&) {}
std::vector<DistributionRow> FinalDistribution(const CaseSession&) { return {}; }
}  // namespace qismora
