// The JSON the command line prints, built with nlohmann-json and written in
// the program's established layout.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "case/session.h"

namespace qismora::app {

// The results of a full report run as one JSON object: the net estate, the
// share table as the individual rules left it (fractions before 'Aul or
// Radd), the residuary flags set, the decision with its totals and units,
// and what each kind of heir finally receives.
nlohmann::json ResultsAsJson(const CaseSession& s);

// Writes a JSON value in the program's layout: members in key order, four
// spaces of indentation (or none at all, on one line, when compact), an
// integral number up to 2^53 without a fraction, any other number in the
// shorter of its fixed and exponent forms, control characters escaped.
std::string WriteJson(const nlohmann::json& value, bool compact);

// One number as WriteJson writes it.
std::string JsonNumber(double value);

}  // namespace qismora::app
