// The settlement of a case after its full report: what it adds to the
// engine's run. From the case's own run (the usual road) and from a run of
// its own on a nominal estate (taken when the case's run stopped). A small
// case, a case with every kind of heir and an 'Aul case.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "case/flow.h"
#include "case/session.h"
#include "reports/reports.h"
#include "settlement/settlement.h"

namespace {

using namespace qismora;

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
    {HeirSlot::Spouse, 1},             {HeirSlot::Sons, 1},
    {HeirSlot::Daughters, 1},          {HeirSlot::GrandSons, 1},
    {HeirSlot::GrandDaughters, 1},     {HeirSlot::GreatGrandSons, 1},
    {HeirSlot::GreatGrandDaughters, 1}, {HeirSlot::Father, 1},
    {HeirSlot::GrandFather, 1},        {HeirSlot::GreatGrandFather, 1},
    {HeirSlot::Mother, 1},             {HeirSlot::MothersMother, 1},
    {HeirSlot::GrandMothersMother, 1}, {HeirSlot::FathersMother, 1},
    {HeirSlot::GrandFathersMother, 1}, {HeirSlot::FathersGrandMother, 1},
    {HeirSlot::FullBrothers, 1},       {HeirSlot::FullSisters, 1},
    {HeirSlot::ConsanguineSisters, 1}, {HeirSlot::ConsanguineBrothers, 1},
    {HeirSlot::UterineSisters, 1},     {HeirSlot::UterineBrothers, 1},
};

// A husband, two daughters and the mother: 'Aul (female deceased).
const Typed kAulCase = {{HeirSlot::Spouse, 1}, {HeirSlot::Daughters, 2}, {HeirSlot::Mother, 1}};

void Settle(benchmark::State& state, const Typed& counts, bool female, settlement::DecisionSource source)
{
    SilentDialogs dialogs;
    CaseSession s(dialogs, FixedMoment);
    LoadCaseWindow(s);
    if (female) SwitchGender(s, 1);
    for (const auto& [slot, count] : counts) s.Boxes.Text[slot] = std::to_string(count);
    s.Boxes.Ticked[0] = counts.size() > 3;
    s.Boxes.Text[HeirSlot::GrossEstate] = "1000000.50";
    s.DataFolder = std::filesystem::temp_directory_path() / "qismora-settlement-bench";
    CreateSaveFullReport(s);
    if (!s.Reports.FullReportCompleted) state.SkipWithError("the full report did not run through");

    for (auto _ : state) {
        settlement::Settlement result = settlement::ComputeSettlement(s, source);
        benchmark::DoNotOptimize(result.Rows.data());
    }
    std::error_code ignored;
    std::filesystem::remove_all(s.DataFolder, ignored);
}

using settlement::DecisionSource;
void BM_SettleSmallCase(benchmark::State& st) { Settle(st, kSmallCase, false, DecisionSource::Automatic); }
void BM_SettleEveryHeirKind(benchmark::State& st) { Settle(st, kEveryHeir, false, DecisionSource::Automatic); }
void BM_SettleAulCase(benchmark::State& st) { Settle(st, kAulCase, true, DecisionSource::Automatic); }
void BM_SettleSmallCaseNominalRun(benchmark::State& st) { Settle(st, kSmallCase, false, DecisionSource::Nominal); }
void BM_SettleEveryHeirKindNominalRun(benchmark::State& st) { Settle(st, kEveryHeir, false, DecisionSource::Nominal); }

BENCHMARK(BM_SettleSmallCase);
BENCHMARK(BM_SettleEveryHeirKind);
BENCHMARK(BM_SettleAulCase);
BENCHMARK(BM_SettleSmallCaseNominalRun);
BENCHMARK(BM_SettleEveryHeirKindNominalRun);

}  // namespace
BENCHMARK_MAIN();
