#include "shell/RtfReader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

// Reading must stay linear in the input, also for input that is not RTF at all.
void BM_RtfReaderGarbage(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "bench_shell";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);

    QByteArray input("{\\rtf1 ");
    for (int i = 0; i < state.range(0); ++i)
        input.append(static_cast<char>((i * 7919) % 256));
    for (auto _ : state) {
        QTextDocument document;
        RtfReader::read(input, document, QFont());
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RtfReaderGarbage)->RangeMultiplier(4)->Range(1 << 12, 1 << 18)->Complexity(benchmark::oN);

} // namespace
