// The engine's run of one case, as the full report makes it: validation,
// every share rule, the residuary run with its texts, and 'Aul or Radd
// where it applies. Once with the selected report's texts in front, once
// without. A small case and a case with every kind of heir.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "case/flow.h"
#include "case/session.h"
#include "distribution/distribution.h"
#include "reports/reports.h"

namespace {

using namespace qismora;

// Every message is answered at once, as a user pressing OK or No would.
class SilentDialogs : public Dialogs {
public:
    MessageAnswer Message(const std::string&, MessageIcon, MessageButtons buttons) override
    {
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
};

ClockReading FixedMoment() { return ClockReading{2026, 3, 5, 14, 7, 9}; }

using Typed = std::vector<std::pair<int, int>>;

// Two sons and a wife.
const Typed kSmallCase = {{HeirSlot::Spouse, 1}, {HeirSlot::Sons, 2}};

// One of every heir kind, and the first class-II residuary ticked.
const Typed kEveryHeir = {
    {HeirSlot::Spouse, 1},           {HeirSlot::Sons, 1},
    {HeirSlot::Daughters, 1},        {HeirSlot::GrandSons, 1},
    {HeirSlot::GrandDaughters, 1},   {HeirSlot::GreatGrandSons, 1},
    {HeirSlot::GreatGrandDaughters, 1}, {HeirSlot::Father, 1},
    {HeirSlot::GrandFather, 1},      {HeirSlot::GreatGrandFather, 1},
    {HeirSlot::Mother, 1},           {HeirSlot::MothersMother, 1},
    {HeirSlot::GrandMothersMother, 1}, {HeirSlot::FathersMother, 1},
    {HeirSlot::GrandFathersMother, 1}, {HeirSlot::FathersGrandMother, 1},
    {HeirSlot::FullBrothers, 1},     {HeirSlot::FullSisters, 1},
    {HeirSlot::ConsanguineSisters, 1}, {HeirSlot::ConsanguineBrothers, 1},
    {HeirSlot::UterineSisters, 1},   {HeirSlot::UterineBrothers, 1},
};

void RunCase(benchmark::State& state, const Typed& counts, bool withSelectedReport)
{
    SilentDialogs dialogs;
    CaseSession s(dialogs, FixedMoment);
    LoadCaseWindow(s);
    for (const auto& [slot, count] : counts) s.Boxes.Text[slot] = std::to_string(count);
    s.Boxes.Ticked[0] = counts.size() > 2;

    for (auto _ : state) {
        s.Dist.FullReportFlag = True16;
        if (withSelectedReport) SelectedReport(s);
        RunResiduaryAnalysis(s);
        if (s.Dist.State != AulRaddState::None) ApplyAulRadd(s);
        s.Dist.FullReportFlag = False16;
        benchmark::DoNotOptimize(s.View.Text3.data());
    }
}

void BM_SmallCase(benchmark::State& state) { RunCase(state, kSmallCase, false); }
void BM_EveryHeirKind(benchmark::State& state) { RunCase(state, kEveryHeir, false); }
void BM_SmallCaseWithSelectedReport(benchmark::State& state) { RunCase(state, kSmallCase, true); }
void BM_EveryHeirKindWithSelectedReport(benchmark::State& state) { RunCase(state, kEveryHeir, true); }

BENCHMARK(BM_SmallCase);
BENCHMARK(BM_EveryHeirKind);
BENCHMARK(BM_SmallCaseWithSelectedReport);
BENCHMARK(BM_EveryHeirKindWithSelectedReport);

}  // namespace

BENCHMARK_MAIN();
