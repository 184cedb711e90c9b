/* orvalune_bench_xor: the demo's XOR texture fill against memset of the same size. Linked with
   a TEX_New of its own that only frees the buffer, so that the figure is the fill alone, and the
   baseline pays the same allocation and release. With --table, prints its markdown row. */
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <string.h>

#include "c.h"
#include "table_reporter.h"
#include "ziz.h"

namespace {

const int SIDE = 1024;
const size_t BYTES = (size_t)SIDE * SIDE;

void xor_fill(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(make_xor_texture(SIDE, SIDE));
}

void memset_fill(benchmark::State &state)
{
    for (auto _ : state) {
        unsigned char *bytes = (unsigned char *)malloc(BYTES);
        /* Not zero: a zero fill after malloc may become calloc. */
        memset(bytes, 0x5a, BYTES);
        benchmark::DoNotOptimize(bytes);
        benchmark::ClobberMemory();
        free(bytes);
    }
}

} // namespace

/* make_xor_texture hands over a buffer it never frees; here it is released at once. */
extern "C" int TEX_New(int, int, int, const void *data, int)
{
    free((void *)data);
    return 1;
}

int main(int argc, char **argv)
{
    bool table_wanted = table::take_table_option(&argc, argv);
    benchmark::RegisterBenchmark("make_xor_texture/1024x1024", xor_fill)->UseRealTime();
    benchmark::RegisterBenchmark("malloc_memset_free/1MiB", memset_fill)->UseRealTime();
    if (table_wanted) {
        table::fastest_runs fastest;
        table::run_rounds(fastest, argv[0], 5, 5, 0.05);
        table::print_row("make_xor_texture(1024, 1024), fill only", "malloc + memset + free of 1 MiB",
                         fastest.of("make_xor_texture/1024x1024") / fastest.of("malloc_memset_free/1MiB"),
                         2);
        return 0;
    }
    return table::run_as_benchmark(argc, argv);
}
