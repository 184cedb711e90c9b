/* The --table mode of the benchmark programs: every benchmark runs in a few rounds of a few
   repetitions each, the fastest repetition of each is kept, and each figure is printed as one
   markdown row, "| Figure | Baseline | Ratio | Target | Met |".

   The fastest repetition, not the mean: on a shared machine other work only ever adds time, so
   the minimum is the best estimate of what the code itself costs. Rounds interleave a figure and
   its baseline in time, so that a slow spell of the machine does not fall on one side only. */
#ifndef TABLE_REPORTER_H
#define TABLE_REPORTER_H

#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <map>
#include <string>
#include <vector>

namespace table {

/* Keeps the fastest wall-clock time per iteration, in nanoseconds, of each benchmark by name. */
class fastest_runs : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context &) override { return true; }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        static const double nanoseconds[] = {1, 1e3, 1e6, 1e9}; /* by benchmark::TimeUnit */
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            double time = run.GetAdjustedRealTime() * nanoseconds[run.time_unit];
            auto found = fastest.find(run.run_name.function_name);
            if (found == fastest.end() || time < found->second)
                fastest[run.run_name.function_name] = time;
        }
    }

    /* The time of a benchmark that ran; a name that never ran stops the program, as a table
       with a missing figure would mislead. */
    double of(const std::string &name) const
    {
        auto found = fastest.find(name);
        if (found == fastest.end()) {
            fprintf(stderr, "benchmark %s did not run\n", name.c_str());
            exit(2);
        }
        return found->second;
    }

private:
    std::map<std::string, double> fastest;
};

/* Whether the program was asked for the table; removes the option from the arguments. */
inline bool take_table_option(int *argc, char **argv)
{
    bool found = false;
    int kept = 1;
    for (int i = 1; i < *argc; ++i) {
        if (strcmp(argv[i], "--table") == 0)
            found = true;
        else
            argv[kept++] = argv[i];
    }
    *argc = kept;
    return found;
}

/* Runs every registered benchmark `rounds` times, `repetitions` repetitions of at least
   `min_seconds` each, into `reporter`. */
inline void run_rounds(fastest_runs &reporter, char *program, int rounds, int repetitions,
                       double min_seconds)
{
    std::string min_time = "--benchmark_min_time=" + std::to_string(min_seconds);
    std::string repeat = "--benchmark_repetitions=" + std::to_string(repetitions);
    char *arguments[] = {program, min_time.data(), repeat.data(), nullptr};
    int count = 3;
    benchmark::Initialize(&count, arguments);
    for (int round = 0; round < rounds; ++round)
        benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

/* Without --table: a plain Google Benchmark program with its usual options. */
inline int run_as_benchmark(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

/* One row: the figure's time over the baseline's, met when it is at most `limit`. */
inline void print_row(const char *figure, const char *baseline, double ratio, double limit)
{
    printf("| %s | %s | %.2fx | <= %gx | %s |\n", figure, baseline, ratio, limit,
           ratio <= limit ? "yes" : "no");
}

} // namespace table

#endif
