#include "settlement/decisions.h"

#include <cmath>
#include <exception>

#include "case/flow.h"
#include "case/validation.h"
#include "settlement/exact.h"

namespace qismora::settlement {

namespace {

// The residue's parts are 2:1 divisions among at most a few hundred heads
// over 16-bit unit counts; their denominators stay far below this bound.
constexpr long kLargestWeightDenominator = 1L << 20;

// The nominal estate of the settlement's own run: small enough for every
// 16- and 32-bit figure of the narrative, divisible by the usual denominators.
constexpr const char* kNominalEstate = "720720";

void ReadResidueWeights(const CaseSession& run, Decisions& d)
{
    const DistributionState& dist = run.Dist;
    d.ResidueWeight.fill(SmallRational());
    if (!dist.ResidueAssigned || !(dist.ResidueAmount > 0)) return;
    for (int t = 0; t < ResidueTakerCount; ++t) {
        const double given = dist.ResidueGiven[t];
        if (given != 0) d.ResidueWeight[t] = NearestFraction(given / dist.ResidueAmount, kLargestWeightDenominator);
    }
}

void ReadCommon(const CaseSession& run, Decisions& d)
{
    d.State = run.Dist.State;
    ReadResidueWeights(run, d);
    d.Rows = FinalDistribution(run);
    d.RunNetEstate = run.NetEstate();
    d.Heirs = run.Heirs();
    d.ClassTwoLabel = run.Dist.ClassTwoLabel;
}

// Every message is recorded and answered as the command line answers it.
class RecordingDialogs : public Dialogs {
public:
    MessageAnswer Message(const std::string& text, MessageIcon, MessageButtons buttons) override
    {
        Messages.push_back(text);
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
    std::vector<std::string> Messages;
};

// One loaded session per thread, reused: loading builds the catalogue of
// explanations, which is the same for every case.
struct NominalSession {
    RecordingDialogs Dialogs;
    CaseSession Session{Dialogs};
    NominalSession() { LoadCaseWindow(Session); }
};

}  // namespace

Decisions DecisionsOfCaseRun(const CaseSession& s)
{
    Decisions d;
    if (!s.Reports.FullReportCompleted || !(s.NetEstate() > 0)) return d;

    // Under 'Aul or Radd the share table holds the fractions after them; the
    // unit table keeps the sharers' own fractions, slot by slot.
    const UnitTable& units = s.Dist.Units;
    std::array<bool, HeirGroupCount> inSlot{};
    for (int slot = 0; slot < units.SlotCount && slot < UnitSlotCount; ++slot) {
        const int g = units.SlotGroup[slot];
        if (g < 0 || g >= HeirGroupCount || units.SlotDenominator[slot] <= 0) return d;
        d.Fraction[g] = SmallRational(units.SlotNumerator[slot], units.SlotDenominator[slot]);
        inSlot[g] = true;
    }
    // A sharer left out of the unit table (its procedure stopped): not usable.
    for (int g = 0; g < HeirGroupCount; ++g)
        if (s.Shares.ShareAmount[g] != 0 && g != Index(HeirGroup::ConsanguineBrothers) && !inSlot[g]) return d;

    ReadCommon(s, d);
    d.Read = true;
    return d;
}

Decisions DecisionsOfNominalRun(const CaseSession& s)
{
    thread_local NominalSession nominal;
    CaseSession& run = nominal.Session;
    nominal.Dialogs.Messages.clear();

    // The case record too: validation reads only the spouse box of the
    // deceased's gender and leaves the other spouse count as it stands.
    run.Case = s.Case;
    run.Boxes = s.Boxes;
    run.Boxes.Text[HeirSlot::GrossEstate] = kNominalEstate;
    run.Boxes.Text[HeirSlot::FuneralExpenses] = "0";
    run.Boxes.Text[HeirSlot::Debts] = "0";
    run.Boxes.Text[HeirSlot::Wills] = "0";
    run.EqualSonsSons = s.EqualSonsSons;
    run.LowerSonsSons = s.LowerSonsSons;
    run.Dist = DistributionState{};
    run.InputErrorFlag = 0;
    run.BatchRunFlag = 0;

    Decisions d;
    const auto failure = [&] {
        return nominal.Dialogs.Messages.empty() ? std::string("the run stopped") : nominal.Dialogs.Messages.front();
    };
    try {
        ValidateCase(run);
        if (run.InputErrorFlag != 0) {
            run.InputErrorFlag = 0;
            d.Failure = failure();
            return d;
        }
        RunResiduaryAnalysis(run);
    } catch (const std::exception& stop) {
        // A run-time failure ends the run, as it ends the report's.
        run.BatchRunFlag = 0;
        d.Failure = nominal.Dialogs.Messages.empty() ? std::string(stop.what()) : failure();
        return d;
    } catch (...) {
        run.BatchRunFlag = 0;
        d.Failure = failure();
        return d;
    }
    if (!nominal.Dialogs.Messages.empty()) d.Failure = nominal.Dialogs.Messages.front();

    // No 'Aul or Radd was applied to this run: the share table still holds
    // each sharer's own fraction.
    for (int g = 0; g < HeirGroupCount; ++g) {
        const std::int16_t n = run.Shares.ShareNumerator[g];
        const std::int16_t den = run.Shares.ShareDenominator[g];
        if (n != 0 && den > 0) {
            d.Fraction[g] = SmallRational(n, den);
        }
    }
    ReadCommon(run, d);
    d.Read = true;
    return d;
}

}  // namespace qismora::settlement
