// The settlement of a case after its full report: what it adds to the
// engine's run. From the case's own run (the usual road) and from a run of
// its own on a nominal estate (taken when the case's run stopped). A small
// case, a case with every kind of heir and an 'Aul case.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench_cases.h"
#include "case/flow.h"
#include "case/session.h"
#include "reports/reports.h"
#include "settlement/settlement.h"

namespace {

using namespace qismora;
using namespace qismora::bench;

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
