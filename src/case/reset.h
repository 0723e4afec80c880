#pragma once

#include "case/session.h"

namespace qismora {

// Clears the results of the previous run before every per-heir and
// multi-rule run. The case record, every explanation text, the two copies
// of the son's-son counts, the execution count and the run flags stay.
void ResetResults(CaseSession& s);

}  // namespace qismora
