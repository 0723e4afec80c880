// Temporary bodies so the program links while the reports are written.
// Removed when they land.
#include "reports/reports.h"

namespace qismora {
void BuildReportHeader(CaseSession&) {}
void SelectedReport(CaseSession&) {}
void FillSummaryTable(CaseSession&) {}
void BuildSummarizedShares(CaseSession&) {}
void CreateSaveFullReport(CaseSession&) {}
void SaveResults(CaseSession&) {}
void OpenResult(CaseSession&) {}
}  // namespace qismora
