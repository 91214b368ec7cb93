// The engine's share of one press of "Вычислить" (both forecasts: 32 field
// texts in, 6 + 6 report lines out), and the two real-number writing rules
// against std::to_chars on the same doubles. After the run it prints each
// writing rule's time as a multiple of std::to_chars's.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "forecast/forecast.h"
#include "forecast/general_real_writing.h"
#include "forecast/model.h"
#include "forecast/patterned_real_writing.h"

#include "test_support/fixed_texts.h"

namespace {

// The worked example.
const std::array<std::string, 12> kSeasonTexts =
    skorvik::test::SeasonEdits(skorvik::test::kSeasonRecordA, skorvik::test::kSeasonRecordB);
const std::array<std::string, 20> kLastFiveTexts =
    skorvik::test::LastFiveEdits(skorvik::test::kLastFiveHome, skorvik::test::kLastFiveAway);

void Press(benchmark::State& state) {
    std::size_t lines = 0;
    for (auto _ : state) {
        const skorvik::Report season =
            skorvik::SeasonForecast(kSeasonTexts, skorvik::Opinion::AwayStronger, ".");
        const skorvik::Report last_five =
            skorvik::LastFiveForecast(kLastFiveTexts, skorvik::Opinion::AwayStronger, ".");
        benchmark::DoNotOptimize(season.data());
        benchmark::DoNotOptimize(last_five.data());
        lines = season.size() + last_five.size();
    }
    if (lines != 12) state.SkipWithError("a press did not give two six-line reports");
}
BENCHMARK(Press);

// The model's share of a press: its two runs on the records the texts above
// give, without reading the texts or writing the reports.
void Model(benchmark::State& state) {
    const skorvik::TeamRecord seasonHome{10, 6, 2, 2, 18, 9};
    const skorvik::TeamRecord seasonAway{10, 3, 3, 4, 12, 15};
    const skorvik::TeamRecord lastFiveHome{5, 3, 1, 1, 7, 4};
    const skorvik::TeamRecord lastFiveAway{5, 2, 1, 2, 5, 6};
    for (auto _ : state) {
        const auto season =
            skorvik::RunForecastModel(seasonHome, seasonAway, skorvik::Opinion::AwayStronger,
                                      skorvik::kSeasonAwayStrongerFactor);
        const auto lastFive =
            skorvik::RunForecastModel(lastFiveHome, lastFiveAway, skorvik::Opinion::AwayStronger,
                                      skorvik::kLastFiveAwayStrongerFactor);
        benchmark::DoNotOptimize(season);
        benchmark::DoNotOptimize(lastFive);
    }
}
BENCHMARK(Model);

// What the reports write: estimates and points per game of a few goals, with
// full double digits, plus a share of values across the whole double range.
const std::vector<double>& Doubles() {
    static const std::vector<double> values = [] {
        std::mt19937_64 random(20161212);
        std::uniform_real_distribution<double> goals(-0.2, 6.0);
        std::uniform_int_distribution<std::uint64_t> bits;
        std::vector<double> out;
        for (int i = 0; i < 1024; ++i) {
            double value = goals(random);
            if (i % 4 == 3) {
                const std::uint64_t b = bits(random);
                std::memcpy(&value, &b, sizeof value);
                if (!std::isfinite(value)) value = 1.0 / (i + 1);
            }
            out.push_back(value);
        }
        return out;
    }();
    return values;
}

template <class Write>
void WriteAll(benchmark::State& state, Write write) {
    const auto& values = Doubles();
    for (auto _ : state) {
        for (double value : values) write(value);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}

void Patterned(benchmark::State& state) {
    WriteAll(state, [](double v) {
        std::string text = skorvik::WritePatterned(v, ".");
        benchmark::DoNotOptimize(text.data());
    });
}
BENCHMARK(Patterned);

void General(benchmark::State& state) {
    WriteAll(state, [](double v) {
        std::string text = skorvik::WriteReal(v, ".");
        benchmark::DoNotOptimize(text.data());
    });
}
BENCHMARK(General);

// std::to_chars as the writing rules would use it: into a std::string.
void ToChars(benchmark::State& state) {
    WriteAll(state, [](double v) {
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
        std::string text(buffer, end);
        benchmark::DoNotOptimize(text.data());
    });
}
BENCHMARK(ToChars);

// The closest like-for-like: 15 significant digits.
void ToCharsGeneral15(benchmark::State& state) {
    WriteAll(state, [](double v) {
        char buffer[32];
        const auto end =
            std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15).ptr;
        std::string text(buffer, end);
        benchmark::DoNotOptimize(text.data());
    });
}
BENCHMARK(ToCharsGeneral15);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}  // plain text, fit for a log

    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions, the median of the repetitions; else the one run.
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[run.run_name.function_name] = run.GetAdjustedCPUTime();
            } else if (run.run_type == Run::RT_Iteration) {
                times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios() const {
        const auto& times = medians_.empty() ? times_ : medians_;
        const auto base = times.find("ToChars");
        if (base == times.end()) return;
        std::printf("\nwriting rules against std::to_chars on the same doubles (CPU time):\n");
        for (const char* name : {"Patterned", "General", "ToCharsGeneral15"}) {
            const auto it = times.find(name);
            if (it != times.end()) std::printf("  %-18s %5.2fx\n", name, it->second / base->second);
        }
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
