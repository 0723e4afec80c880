// What one descendant or sibling rule decided for its group, and how the
// decision is filed in the share table and shown in the results area.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "case/session.h"
#include "rules/notation.h"

namespace qismora {

struct ShareOutcome {
    std::string Explanation;
    std::int16_t Numerator = 0;
    std::int16_t Denominator = 1;
    // Empty when the rule leaves the amount as it stands: a residuary's part
    // is computed later, when the residue is divided.
    std::optional<double> Amount;
};

// Absent or excluded: nothing, fraction 0/1.
inline ShareOutcome NilShare(std::string text) { return {std::move(text), 0, 1, 0.0}; }

// A fixed Quranic share.
inline ShareOutcome FixedShare(std::string text, std::int16_t n, std::int16_t d, double amount)
{
    return {std::move(text), n, d, amount};
}

// A residuary: fraction 0/1 and the amount left for the residue division.
inline ShareOutcome ResiduaryShare(std::string text) { return {std::move(text), 0, 1, std::nullopt}; }

// Files the outcome in the group's row, then shows the explanation with the
// rule's own pane ending and the share label from what the row now holds.
inline void RecordOutcome(CaseSession& s, HeirGroup g, const ShareOutcome& o, const std::string& paneEnding = {})
{
    if (o.Amount) s.Shares.Amount(g) = *o.Amount;
    s.Shares.SetFraction(g, o.Numerator, o.Denominator);
    s.Shares.Explanation(g) = o.Explanation;
    s.View.Text2 = o.Explanation + paneEnding;
    s.View.Label3 = money(s.Shares.Amount(g)) + frac(s.Shares.Numerator(g), s.Shares.Denominator(g));
}

}  // namespace qismora
