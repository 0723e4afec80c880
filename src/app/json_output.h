#pragma once

#include <QJsonObject>

#include "case/session.h"

namespace qismora::app {

// The results of a full report run as one JSON object: the net estate, the
// share table as the individual rules left it (fractions before 'Aul or
// Radd), the residuary flags set, the decision with its totals and units,
// and what each kind of heir finally receives.
QJsonObject ResultsAsJson(const CaseSession& s);

}  // namespace qismora::app
