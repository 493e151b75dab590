// Time and peak memory of the whole programs on generated inputs, each at two sizes: the second is
// ten times the work of the first.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "tests/support/fixtures.h"

namespace testbed {
namespace {

std::size_t sizeOf(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

/// Each run starts without `outputs`. GNU time measures the memory: a child of this process would
/// be charged with the inputs that were generated here.
void measure(benchmark::State& state, const std::string& program, const std::string& typed,
             const std::vector<std::string>& outputs) {
    const Launch launch{.screenFile = "screen", .wrapper = {"time", "-f", "%M", "-o", "kilobytes"}};
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        for (const std::string& name : outputs) std::filesystem::remove(name);
        state.ResumeTiming();
        if (run(program, typed, launch).status != 0) return state.SkipWithError("the run failed");
    }
    state.counters["peak_MB"] = std::stod(readFile("kilobytes")) / 1024;
}

void prepare(benchmark::State& state, const std::string& program, const std::string& typed) {
    if (run(program, typed).status != 0) state.SkipWithError("the preparation failed");
}

/// Map files with `count` 15-second blocks, a hundred to a row, from 20° N 80° W.
Files mapFiles(std::size_t count) {
    const std::vector<std::string> real = linesOf(sample("15sec.ter"));
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t row = i / 100;
        const std::size_t column = i % 100;
        const std::string corner = printed("%4zu%4zu%4zu%4zu", 20 + row / 4, row % 4 * 15,
                                           80 + column / 4, column % 4 * 15);
        text.append(patched(real[i % real.size()], 12, corner)) += "\r\n";
    }
    return {{"15sec.ter", text}, {"1min.ter", ""}, {"3min.ter", ""}};
}

void terrloadBlocks(benchmark::State& state) {
    const Scratch scratch{mapFiles(sizeOf(state))};
    measure(state, "terrload", "15\n", {"15sec.dat", "k15sec.dat"});
}

void terrlistBlocks(benchmark::State& state) {
    const Scratch scratch{mapFiles(sizeOf(state))};
    prepare(state, "terrload", "15\n");
    const std::size_t row = sizeOf(state) / 100 - 1;
    measure(state, "terrlist",
            printed("20 0 80 0 %zu %zu 104 45\n1 0\n", 20 + row / 4, row % 4 * 15),
            {"TERRAIN.PRT"});
}

void gravredOwnCorrections(benchmark::State& state) {
    const Scratch scratch{{{"survey.dat", sampleSurvey(sizeOf(state))}}};
    measure(state, "gravred", "\nsurvey.dat\n2.67 2.4\nno\nno\n", {"survey.bou", "survey.pos"});
}

void gravredComputedCorrections(benchmark::State& state) {
    const Scratch scratch{sampleFiles()};
    prepare(state, "terrload", sample("terrload.txt"));
    writeFile("survey.dat", sampleSurvey(sizeOf(state)));
    measure(state, "gravred", sample("gravred.txt"),
            {"survey.bou", "survey.pos", "survey.new", "survey.tc", "survey.tcp"});
}

void demcheck2Stations(benchmark::State& state) {
    const Scratch scratch{sampleFiles()};
    prepare(state, "terrload", sample("terrload.txt"));
    prepare(state, "gravred", sample("gravred.txt"));
    writeFile("survey.dat", sampleSurvey(sizeOf(state)));
    measure(state, "demcheck2", sample("demcheck2.txt"), {"DEMCHECK.OUT", "screen"});
}

/// Every repetition is one run of the program.
void wholeRuns(benchmark::internal::Benchmark* runs) {
    runs->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly()->UseRealTime();
    runs->Unit(benchmark::kMillisecond);
}

BENCHMARK(terrloadBlocks)->Arg(1'000)->Arg(10'000)->Apply(wholeRuns);
BENCHMARK(terrlistBlocks)->Arg(1'000)->Arg(10'000)->Apply(wholeRuns);
BENCHMARK(gravredOwnCorrections)->Arg(100'000)->Arg(1'000'000)->Apply(wholeRuns);
BENCHMARK(gravredComputedCorrections)->Arg(10'000)->Arg(100'000)->Apply(wholeRuns);
BENCHMARK(demcheck2Stations)->Arg(100'000)->Arg(1'000'000)->Apply(wholeRuns);

}  // namespace
}  // namespace testbed
