// The engine's run of one case, as the full report makes it: validation,
// every share rule, the residuary run with its texts, and 'Aul or Radd
// where it applies. Once with the selected report's texts in front, once
// without. A small case and a case with every kind of heir.
#include <benchmark/benchmark.h>

#include "bench_cases.h"
#include "case/flow.h"
#include "case/session.h"
#include "distribution/distribution.h"
#include "reports/reports.h"

namespace {

using namespace qismora;
using namespace qismora::bench;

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
