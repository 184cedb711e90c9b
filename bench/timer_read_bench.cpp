/* orvalune_bench_timer: qev_timer_read against one raw query of the performance counter it
   reads. Linked with qev's timer source and state record alone and a counter over CLOCK_MONOTONIC. With --table,
   prints its markdown row. */
#include <benchmark/benchmark.h>

#include "qev.h"
#include "table_reporter.h"

namespace {

void timer_read(benchmark::State &state)
{
    if (!qev_timer_start(0, 1000000)) {
        state.SkipWithError("no performance counter");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(qev_timer_read(0));
}

void counter_query(benchmark::State &state)
{
    for (auto _ : state) {
        LARGE_INTEGER now;
        benchmark::DoNotOptimize(QueryPerformanceCounter(&now));
        benchmark::DoNotOptimize(now);
    }
}

} // namespace

int main(int argc, char **argv)
{
    bool table_wanted = table::take_table_option(&argc, argv);
    benchmark::RegisterBenchmark("qev_timer_read", timer_read)->UseRealTime();
    benchmark::RegisterBenchmark("QueryPerformanceCounter", counter_query)->UseRealTime();
    if (table_wanted) {
        table::fastest_runs fastest;
        table::run_rounds(fastest, argv[0], 5, 5, 0.05);
        table::print_row("qev_timer_read", "one QueryPerformanceCounter (clock_gettime, CLOCK_MONOTONIC)",
                         fastest.of("qev_timer_read") / fastest.of("QueryPerformanceCounter"), 1.2);
        return 0;
    }
    return table::run_as_benchmark(argc, argv);
}
