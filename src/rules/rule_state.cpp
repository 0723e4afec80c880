/*
 * Looks up a catalogue text by its label.
 */
#include "rules/rule_state.h"

#include "case/numbers.h"

namespace qismora {

const std::string& ExplanationCatalogue::Get(const std::string& label) const
{
    // An empty or cleared catalogue holds no map, so it raises the same failure as an unknown
    // label.
    if (!entries_) RaiseFailure(FailureNumber::SubscriptOutOfRange);
    const auto found = entries_->find(label);
    if (found == entries_->end()) RaiseFailure(FailureNumber::SubscriptOutOfRange);
    return found->second;
}

}  // namespace qismora
