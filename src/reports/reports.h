// The reports: the selected report with its header and summary, the full
// three-step report, and the result files.
#pragma once

#include "case/session.h"

namespace qismora {

void BuildReportHeader(CaseSession& s);
void SelectedReport(CaseSession& s);
void FillSummaryTable(CaseSession& s);
void BuildSummarizedShares(CaseSession& s);
void CreateSaveFullReport(CaseSession& s);
void SaveResults(CaseSession& s);
void OpenResult(CaseSession& s);

}  // namespace qismora
