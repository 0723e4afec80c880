// What the settlement reads from a run of the engine: the fixed share of each
// group of sharers, the 'Aul or Radd state, the part of the residue each
// kind of residuary took, and the rows of the final distribution.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "case/session.h"
#include "distribution/distribution.h"
#include "settlement/small_rational.h"

namespace qismora::settlement {

struct Decisions {
    bool Read = false;            // false: the run was rejected or stopped before the decisions
    std::string Failure;          // the message of a rejected or stopped run
    std::array<SmallRational, HeirGroupCount> Fraction;  // each group's share of the estate before 'Aul or Radd
    AulRaddState State = AulRaddState::None;
    std::array<SmallRational, ResidueTakerCount> ResidueWeight;  // each kind's part of the residue
    std::vector<DistributionRow> Rows;                       // the final distribution's rows, names and counts
    double RunNetEstate = 0.0;                               // the net estate of that run
    HeirCounts Heirs;
    std::string ClassTwoLabel;
};

// The decisions of the case's own run, when its full report ran through and
// its estate was a positive one; Read is false otherwise.
Decisions DecisionsOfCaseRun(const CaseSession& s);

// The decisions of a run of the settlement's own on the same heirs, the same
// class-II ticks and a small nominal estate without deductions.
Decisions DecisionsOfNominalRun(const CaseSession& s);

}  // namespace qismora::settlement
