// What each kind of heir finally receives: the sharers' amounts (reduced
// under 'Aul, increased under Radd), what the residue distribution gave the
// residuaries, and a residue that nobody under the rules took.
#include "distribution/distribution.h"
#include "distribution/sharer_rows.h"
#include "rules/rules.h"

namespace qismora {

namespace {

// The factor that turns a group's amount before 'Aul or Radd into its
// amount after.
double FinalFactor(const DistributionState& d, HeirGroup g)
{
    switch (d.State) {
    case AulRaddState::Aul:
    case AulRaddState::AulWithResiduaries:
        return 1 + d.ResidueAmount / d.TotalSharesAmount;
    case AulRaddState::Radd:
        if (g == HeirGroup::Wife || g == HeirGroup::Husband) return 1;
        return 1 + d.ResidueAmount / d.NonSpouseSharesAmount;
    case AulRaddState::None: break;
    }
    return 1;
}

}  // namespace

std::vector<DistributionRow> FinalDistribution(const CaseSession& s)
{
    const HeirCounts& h = s.Heirs();
    const DistributionState& d = s.Dist;
    // Residuaries take only when neither 'Aul nor Radd applies.
    const bool residueShared = d.State == AulRaddState::None;

    // An estate that falls short of its debts leaves the heirs nothing.
    const bool insolvent = EstateFallsShort(s);
    const auto sharer = [&](HeirGroup g) { return insolvent ? 0.0 : s.Shares.Amount(g) * FinalFactor(d, g); };
    const auto residue = [&](ResidueTaker t) { return residueShared && !insolvent ? d.GivenTo(t) : 0.0; };

    std::vector<DistributionRow> rows;
    rows.reserve(24);
    const auto add = [&rows](const char* heir, int count, double amount) {
        if (count <= 0 && amount == 0) return;
        rows.push_back({heir, count, count > 0 ? amount / count : 0.0, amount});
    };

    // The ultimate father: the nearest of father, grandfather and
    // great-grandfather takes the group's share and residue.
    const double fatherAmount = sharer(HeirGroup::Father) + residue(ResidueTaker::UltimateFather);
    const int nearest = h.Father > 0 ? 0 : h.GrandFather > 0 ? 1 : h.GreatGrandFather > 0 ? 2 : 0;

    add("Wives", h.Wives, sharer(HeirGroup::Wife));
    add("Husband", h.Husband, sharer(HeirGroup::Husband));
    add("Sons", h.Sons, residue(ResidueTaker::Sons));
    add("Daughters", h.Daughters, sharer(HeirGroup::Daughters) + residue(ResidueTaker::Daughters));
    add("GrandSons", h.GrandSons, residue(ResidueTaker::GrandSons));
    add("GrandDaughters", h.GrandDaughters, sharer(HeirGroup::SonsDaughters) + residue(ResidueTaker::GrandDaughters));
    add("GreatGrandSons", h.GreatGrandSons, residue(ResidueTaker::GreatGrandSons));
    add("GreatGrandDaughters", h.GreatGrandDaughters,
        sharer(HeirGroup::SonsSonsDaughters) + residue(ResidueTaker::GreatGrandDaughters));
    add("Father", h.Father, nearest == 0 ? fatherAmount : 0.0);
    add("GrandFather", h.GrandFather, nearest == 1 ? fatherAmount : 0.0);
    add("GreatGrandFather", h.GreatGrandFather, nearest == 2 ? fatherAmount : 0.0);
    add("Mother", h.Mother, sharer(HeirGroup::Mother));
    const double grandmothers = sharer(HeirGroup::TrueGrandmother);
    if (AnyGrandmother(h) || grandmothers != 0)
        rows.push_back({"TrueGrandmothers", s.Rules.GrandmotherHeadCount,
                        s.Rules.GrandmotherHeadCount > 0 ? grandmothers / s.Rules.GrandmotherHeadCount : 0.0,
                        grandmothers});
    add("FullBrothers", h.FullBrothers, sharer(HeirGroup::FullBrothers) + residue(ResidueTaker::FullBrothers));
    add("FullSisters", h.FullSisters, sharer(HeirGroup::FullSisters) + residue(ResidueTaker::FullSisters));
    add("ConsanguineSisters", h.ConsanguineSisters,
        sharer(HeirGroup::ConsanguineSisters) + residue(ResidueTaker::ConsanguineSisters));
    // The consanguine brothers never take a fixed share; only the residue.
    add("ConsanguineBrothers", h.ConsanguineBrothers, residue(ResidueTaker::ConsanguineBrothers));
    add("UterineSisters", h.UterineSisters, sharer(HeirGroup::UterineSisters));
    add("UterineBrothers", h.UterineBrothers, sharer(HeirGroup::UterineBrothers));

    if (insolvent || !residueShared || d.ResidueAmount == 0) return rows;
    if (d.ResidueAssigned) {
        const double classTwo = d.GivenTo(ResidueTaker::ClassTwo);
        if (classTwo != 0) rows.push_back({d.ClassTwoLabel, 0, 0.0, classTwo});
        return rows;
    }
    // Nobody took the residue: with no sharer but a spouse it goes to the
    // distant kindred; otherwise (a residue that no residuary could take) it
    // stays undistributed.
    const bool toDistantKindred = d.ResidueAmount > 0 && d.NonSpouseSharesAmount == 0;
    rows.push_back({toDistantKindred ? "DistantKindred" : "Undistributed", 0, 0.0, d.ResidueAmount});
    return rows;
}

}  // namespace qismora
