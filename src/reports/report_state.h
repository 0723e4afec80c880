// The texts and table that the reports keep between their steps.
#pragma once

#include <array>
#include <string>

#include "case/case_record.h"

namespace qismora {

// One row of the summary table, by input-box index (rows 34-45 are the
// twelve class-II residuary check boxes).
struct SummaryRow {
    double SummaryAmount = 0.0;
    std::string SummaryKind;      // "Sharer " or "Resid (Asaba') "
    std::string SummaryFraction;  // "(n/d)", "(n/d+)" or empty
};

struct ReportState {
    std::string ReportHeader;
    std::string SummarizedShares;
    std::array<SummaryRow, FractionColumnSize> SummaryTable{};
    // True once the last full report has been written, read back and shown;
    // false when that command ended early.
    bool FullReportCompleted = false;
    // The run-time failure that stopped the last full report inside a rule,
    // as its number and description ("6 Overflow"); empty otherwise.
    std::string RunTimeFailure;
};

}  // namespace qismora
