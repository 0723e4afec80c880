#pragma once

#include <QJsonObject>

#include "case/session.h"

namespace qismora::app {

// The results of a full report run as one JSON object.
QJsonObject ResultsAsJson(const CaseSession& s);

}  // namespace qismora::app
