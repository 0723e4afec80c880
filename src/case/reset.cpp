#include "case/reset.h"

namespace qismora {

void ResetResults(CaseSession& s)
{
    // 1. The amounts of all fourteen groups.
    s.Shares.ShareAmount.fill(0.0);
    // 2. The per-kind amounts and the working amounts of the distribution.
    s.Rules.KindShareAmount.fill(0.0);
    s.Dist.ClearWorkingAmounts();
    // 3. The result elements of the case window.
    s.View.Text2.clear();
    s.View.Text3.clear();
    s.View.Label2.clear();
    s.View.Label3.clear();
    // 4. The residuary flags.
    s.Flags.ClearAll();
    // 5. The fraction columns, all 51 entries.
    s.Shares.ShareNumerator.fill(0);
    s.Shares.ShareDenominator.fill(0);
}

}  // namespace qismora
