// The Quranic sharers present in a case, in the order the residuary result
// and the 'Aul/Radd result list them.
#pragma once

#include <string>
#include <vector>

#include "case/session.h"

namespace qismora {

struct SharerRow {
    const char* Label;  // "DAUGHTERS (", "FATHER (", ...
    std::string Count;  // what stands inside the brackets
    HeirGroup Group;
};

// The two lists differ only in how they name the true grandmothers: the
// residuary result gives "True grandmother (" with head count and
// combination, the 'Aul/Radd result "True Grand Mother (" with the head
// count alone.
enum class SharerListing { Residuary, AulRadd };

// The wife's and the husband's rows, each when such a spouse is counted.
std::vector<SharerRow> SpouseRows(const CaseSession& s);

// The rows of the other sharers present: daughters, ultimate father, mother,
// true grandmothers, son's daughters, son's son's daughters, full brothers
// (before the full sisters), full sisters, consanguine sisters and
// brothers, uterine sisters and brothers.
std::vector<SharerRow> OtherSharerRows(const CaseSession& s, SharerListing listing);

// True when any of the five grandmother kinds is counted.
bool AnyGrandmother(const HeirCounts& h);

// True when a father, grandfather or great-grandfather is counted.
bool AnyUltimateFather(const HeirCounts& h);

}  // namespace qismora
