// The texts and table that the reports keep between their steps.
#pragma once

#include <array>
#include <string>

#include "case/case_record.h"

namespace qismora {

struct SummaryRow {
    double SummaryAmount = 0.0;
    std::string SummaryKind;
    std::string SummaryFraction;
};

struct ReportState {
    std::string ReportHeader;
    std::string SummarizedShares;
    std::array<SummaryRow, FractionColumnSize> SummaryTable{};
};

}  // namespace qismora
