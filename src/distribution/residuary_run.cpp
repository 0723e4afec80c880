// The residuary run: every rule once, the sum of the fixed shares, the
// choice between the residuaries, 'Aul and Radd, and the head of the
// residuary result.
#include "case/flow.h"
#include "case/numbers.h"
#include "case/reset.h"
#include "distribution/distribution.h"
#include "distribution/sharer_rows.h"
#include "rules/notation.h"
#include "rules/rules.h"

namespace qismora {

namespace {

// Clears the batch flag however the run ends, so that a later per-heir run
// validates its input again.
struct BatchRun {
    explicit BatchRun(CaseSession& s) : s_(s) { s_.BatchRunFlag = True16; }
    ~BatchRun() { s_.BatchRunFlag = False16; }
    // Copying is deleted so that exactly one object clears the flag.
    BatchRun(const BatchRun&) = delete;
    BatchRun& operator=(const BatchRun&) = delete;

private:
    CaseSession& s_;
};

// Flags 0 to 18 and 20; index 19 is never consulted.
bool AnyResiduaryFlag(const ResiduaryFlags& flags)
{
    for (int i = 0; i < ResiduaryFlagCount; ++i)
        if (i != static_cast<int>(ResiduaryFlag::Unused19) && flags.Values[i] != 0) return true;
    return false;
}

// Any of these makes DecideDistribution choose AulWithResiduaries or None, never Aul or Radd.
bool MaleDescendantPresent(const HeirCounts& h) { return h.Sons != 0 || h.GrandSons != 0 || h.GreatGrandSons != 0; }

}  // namespace

// The order matters: the rules fill the share table, DecideDistribution reads it to set the
// totals, units and State, and BuildSharerSummary prints the residue units that DecideDistribution
// computed.
void RunResiduaryAnalysis(CaseSession& s)
{
    // The full report validates twice; this undoes the count of the second.
    if (s.Dist.FullReportFlag == True16) s.ExecutionCount = Sub32(s.ExecutionCount, 1);
    s.View.Text3Visible = true;
    // The flag stays set until this function returns or throws.
    BatchRun batch(s);
    // Runs before the rules so that they start from cleared results.
    ResetResults(s);
    RunAllIndividualRules(s);
    NameGrandmotherCombination(s);
    DecideDistribution(s);
    BuildSharerSummary(s);
    DistributeResidue(s);
}

void DecideDistribution(CaseSession& s)
{
    const ShareTable& t = s.Shares;
    DistributionState& d = s.Dist;

    // The consanguine brothers never take a fixed share and are left out.
    constexpr HeirGroup sharers[] = {
        HeirGroup::Wife,          HeirGroup::Husband,           HeirGroup::Father,
        HeirGroup::Mother,        HeirGroup::TrueGrandmother,   HeirGroup::Daughters,
        HeirGroup::SonsDaughters, HeirGroup::SonsSonsDaughters, HeirGroup::FullSisters,
        HeirGroup::FullBrothers,  HeirGroup::ConsanguineSisters, HeirGroup::UterineSisters,
        HeirGroup::UterineBrothers,
    };
    // Zeroed first because the loop below adds onto it.
    d.TotalSharesAmount = 0.0;
    for (HeirGroup g : sharers) d.TotalSharesAmount += t.Amount(g);
    // The Radd divides the residue among these sharers only, so this total is its divisor.
    d.NonSpouseSharesAmount = d.TotalSharesAmount - t.Amount(HeirGroup::Husband) - t.Amount(HeirGroup::Wife);
    // A negative residue means the fixed shares exceed the divisible estate.
    d.ResidueAmount = DivisibleEstate(s) - d.TotalSharesAmount;

    // Fills the unit table here, before the State is chosen, because the summary's residue
    // fraction reads it.
    UnitizeShares(s);

    d.State = AulRaddState::None;
    const bool flagSet = AnyResiduaryFlag(s.Flags);
    const bool maleDescendant = MaleDescendantPresent(s.Heirs());
    // Example: estate 2400, wife 300 (1/8), two daughters 1600 (2/3): residue 500 and non-spouse
    // shares 1600, so with no residuary flag and no male descendant the State is Radd. With an
    // estate of 1800 instead, the residue is -100, which gives Aul.
    if (d.ResidueAmount < 0 && d.TotalSharesAmount > 0)
        d.State = (flagSet || maleDescendant) ? AulRaddState::AulWithResiduaries : AulRaddState::Aul;
    else if (d.ResidueAmount <= 0 || d.NonSpouseSharesAmount <= 0 || maleDescendant || flagSet)
        d.State = AulRaddState::None;
    else
        d.State = AulRaddState::Radd;
}

void BuildSharerSummary(CaseSession& s)
{
    DistributionState& d = s.Dist;
    const ShareTable& t = s.Shares;

    // Cleared so that no lines from an earlier run remain.
    d.SharerLines.clear();
    const auto append = [&](const SharerRow& row) {
        const int g = Index(row.Group);
        d.SharerLines += std::string(row.Label) + row.Count + ") = " + money(t.ShareAmount[g]) +
                         frac(t.ShareNumerator[g], t.ShareDenominator[g]) + CRLF;
    };
    for (const SharerRow& row : SpouseRows(s)) append(row);
    for (const SharerRow& row : OtherSharerRows(s, SharerListing::Residuary)) append(row);
    if (d.SharerLines.empty()) d.SharerLines = std::string("NO Quranic Heir Found") + CRLF;

    // With shares 1/8 and 2/3 the common denominator is 24, so the units are 3 and 16 and the
    // residue reads 5/24.
    d.ResidueReportHead =
        "The numbers shown within first brackets are the number of such Quranic Heirs left ALIVE by the deceased " +
        s.Boxes.Text[HeirSlot::DeceasedName] +
        ". The value inside the second bracket indicates the per unit value of share. The distribution of Gross "
        "Estate left by the deceased BETWEEN Quranic heirs and Residuaries (Asaba't) will be as under:" +
        CRLF + CRLF + "Net Estate Wealth = " + money(s.NetEstate()) + CRLF + CRLF +
        "QURANIC SHARERS (Zawil-Farooz):" + CRLF + d.SharerLines + CRLF + "TOTAL Q-Shares = " +
        money(d.TotalSharesAmount) + CRLF + "RESIDUE (Balance) = " + money(d.ResidueAmount) + " (" +
        count(d.Units.ResidueUnits) + "/" + count(d.Units.BaseUnits) + ")" + CRLF + CRLF +
        "RESIDUARIES [ASABA'T] (Share per head):" + CRLF;
}

}  // namespace qismora
