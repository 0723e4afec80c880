// The settlement (who gets what) as the command line prints it: a JSON
// member and an aligned text table.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "settlement/settlement.h"
#include "settlement/succession.h"

namespace qismora::app {

// {"netEstate": "10000.00", "heirs": [{"heir", "count", "share", "amount",
// "excludedBy" (only when excluded), "persons": [{"name", "share",
// "amount"}]}]}
nlohmann::json SettlementAsJson(const settlement::Settlement& s);

// The --json object with the settlement: the full report's results with
// "settlement" added. When the narrative report stopped with a run-time
// failure (such as "6 Overflow"), its members are left out but for the net
// estate, which validation computed before, and "narrativeFailure" names
// the failure.
nlohmann::json WithSettlement(nlohmann::json results, const settlement::Settlement& s,
                              const std::string& narrativeFailure);

// The settlement as a text table: heir, count, share, each, amount, one
// line per row, the total under it; amounts with Indian digit grouping,
// columns aligned (names by their characters, not their bytes).
std::string SettlementTable(const settlement::Settlement& s);

// The --json object of a case file with later deceased: the first case's
// object with "later" (each later deceased in the order of death:
// {"deceased", "inherited", "netEstate", "settlement"}, the settlement in
// the form of SettlementAsJson) and "final" (each living person's total:
// {"name", "amount"}) added.
nlohmann::json WithSuccession(nlohmann::json results, const settlement::SuccessionResult& r);

// The --table text of a case file with later deceased: each case's table
// under a line naming its deceased and estate, then the final table of the
// living (name, amount) with its total.
std::string SuccessionTables(const settlement::SuccessionResult& r);

}  // namespace qismora::app
