// The reports: the selected report with its header and summary, the full
// three-step report, and the result files.
#pragma once

#include <filesystem>
#include <string>

#include "case/session.h"

namespace qismora {

// The selected report: the header with the inputs, one numbered section per
// heir group present, the summary and the footer, in the report pane.
void BuildReportHeader(CaseSession& s);
void SelectedReport(CaseSession& s);

// The summary of the selected report.
void FillSummaryTable(CaseSession& s);
void BuildSummarizedShares(CaseSession& s);

// The full report: the selected report, the residuary result and the
// 'Aul/Radd result, shown in the report pane as this run built them. With a
// data folder the text is also written there, atomically, to the full
// report file (never read back); with an empty DataFolder no file is
// written and the report still completes. A run-time failure inside a rule
// ends the command and is kept in Reports.RunTimeFailure ("6 Overflow").
inline constexpr const char* FullReportFileName = "FullReport";
void CreateSaveFullReport(CaseSession& s);

// Result files in the results folder.
inline constexpr const char* ResultFilterName = "All Text Files (*.txt)";
inline constexpr const char* ResultFilterPattern = "*.txt";
inline constexpr const char* NothingToSaveMessage = "Execute the program and then try to save.";
// The name suggested when the deceased's name leaves nothing usable.
inline constexpr const char* FallbackResultName = "Result";
void SaveResults(CaseSession& s);
void OpenResult(CaseSession& s);

// The deceased's name made into one safe file name: folder separators become
// "_", control characters are dropped, leading dots and blanks and trailing
// blanks are removed, and the name is kept within 255 bytes (whole UTF-8
// characters); FallbackResultName when nothing is left.
std::string SafeResultFileName(const std::string& name);

}  // namespace qismora
