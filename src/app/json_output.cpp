#include "app/json_output.h"

#include <QJsonArray>

#include <utility>

#include "distribution/distribution.h"

namespace qismora::app {

namespace {

// A group's fraction before 'Aul or Radd rewrote it: the unit table keeps
// the sharers' fractions as the rules left them; 'Aul and Radd touch no
// other group.
std::pair<int, int> FractionBeforeAulRadd(const CaseSession& s, int group)
{
    const UnitTable& t = s.Dist.Units;
    for (int slot = 0; slot < t.SlotCount && slot < UnitSlotCount; ++slot)
        if (t.SlotGroup[slot] == group) return {t.SlotNumerator[slot], t.SlotDenominator[slot]};
    return {s.Shares.ShareNumerator[group], s.Shares.ShareDenominator[group]};
}

}  // namespace

QJsonObject ResultsAsJson(const CaseSession& s)
{
    QJsonObject shares;
    for (int g = 0; g < HeirGroupCount; ++g) {
        const auto [numerator, denominator] = FractionBeforeAulRadd(s, g);
        shares.insert(HeirGroupName(static_cast<HeirGroup>(g)),
                      QJsonObject{{"amount", s.Shares.ShareAmount[g]},
                                  {"numerator", numerator},
                                  {"denominator", denominator}});
    }

    QJsonArray flags;
    for (int i = 0; i < ResiduaryFlagCount; ++i)
        if (s.Flags.Values[i] != 0 && *ResiduaryFlagName(i) != '\0') flags.append(ResiduaryFlagName(i));

    QJsonArray distribution;
    for (const DistributionRow& row : FinalDistribution(s))
        distribution.append(QJsonObject{{"heir", QString::fromStdString(row.Heir)},
                                        {"count", row.Count},
                                        {"each", row.Each},
                                        {"amount", row.Amount}});

    const DistributionState& d = s.Dist;
    QJsonObject result;
    result.insert("netEstate", s.Case.Estate.NetEstate);
    result.insert("shares", shares);
    result.insert("residuaryFlags", flags);
    result.insert("aulRaddState", AulRaddStateName(d.State));
    result.insert("totalShares", d.TotalSharesAmount);
    result.insert("residue", d.ResidueAmount);
    result.insert("residueUnits", d.Units.ResidueUnits);
    result.insert("baseUnits", d.Units.BaseUnits);
    result.insert("distribution", distribution);
    return result;
}

}  // namespace qismora::app
