// Values the share rules keep besides the share table: the explanation
// catalogue and what the father and grandmother rules leave for the
// distribution engine and the reports.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "case/case_record.h"

namespace qismora {

// The fixed texts of all rules, never changed once built. Entries are found
// by their label (W0, H1, ...). The texts are the same for every case, so a
// catalogue built once is shared by every case window that loads after it
// (the batch mode loads thousands); adding to a shared catalogue copies it
// first.
class ExplanationCatalogue {
public:
    void Add(const std::string& label, std::string text) { Own()[label] = std::move(text); }
    // The entry of a label; an unknown label is a programming error and
    // fails as a subscript error.
    const std::string& Get(const std::string& label) const;
    bool Empty() const { return !entries_ || entries_->empty(); }
    void Clear() { entries_.reset(); }

private:
    using Entries = std::unordered_map<std::string, std::string>;
    Entries& Own()
    {
        if (!entries_) entries_ = std::make_shared<Entries>();
        else if (entries_.use_count() > 1) entries_ = std::make_shared<Entries>(*entries_);
        return *entries_;
    }

    std::shared_ptr<Entries> entries_;
};

struct RuleState {
    std::string UltimateFatherName;         // "Father", "Grand Father", "Great Grand Father" or "Non"
    std::string GrandmotherCombination;     // "MM", "FM+MM", ... or "Non"
    std::int16_t GrandmotherHeadCount = 0;
    // Amounts filed under the kind of heir by HeirSlot (13-15 the ultimate
    // father, 17-21 the grandmothers) for the summary table.
    std::array<double, FractionColumnSize> KindShareAmount{};
};

}  // namespace qismora
