/*
 * Gives each 'Aul/Radd state its printable name, with None and any value outside the switch
 * printed as "None", and clears a case's residue working amounts.
 */
#include "distribution/distribution_state.h"

namespace qismora {

const char* AulRaddStateName(AulRaddState state)
{
    switch (state) {
    case AulRaddState::AulWithResiduaries: return "AulWithResiduaries";
    case AulRaddState::Aul: return "Aul";
    case AulRaddState::Radd: return "Radd";
    case AulRaddState::None: break;
    }
    return "None";
}

void DistributionState::ClearWorkingAmounts()
{
    // The share totals, State, unit table and report texts are not touched here.
    ResidueAmount = 0.0;
    EachSonAmount = 0.0;
    ResidueGiven.fill(0.0);
    ResidueAssigned = false;
}

}  // namespace qismora
