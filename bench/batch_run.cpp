// The batch path, line by line as `qismora --batch` runs it: the JSON line
// read, the case checked key by key, validated, the full report run and the
// --json object written on one line. Cases per second is the figure.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/cli.h"

namespace {

const std::vector<std::string> kLines = {
    R"({"GrossEstate": 20000, "Wives": 1, "Sons": 2})",
    R"({"Gender": "Female", "GrossEstate": "13000", "FuneralExpenses": 0, "Debts": 0, "Wills": 0, "Husband": 1, "Daughters": 2, "Mother": 1, "FullBrothers": 1})",
    R"({"GrossEstate": 90000, "Wives": 4, "Sons": 3, "Daughters": 5, "Father": 1, "Mother": 1, "FathersMother": 1})",
    R"({"GrossEstate": 5000, "Mother": 1, "UterineSisters": 2, "FullSisters": 1})",
    R"({"Father": 2})",
    R"({"Sons": 1,)",
};

void BatchLines(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& line : kLines) {
            const std::string out = qismora::app::BatchLine(line, false);
            bytes += out.size();
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kLines.size()));
    state.counters["bytes_out"] = static_cast<double>(bytes);
}
BENCHMARK(BatchLines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
