// A dimension drawing read (libwmf's play to SVG, the SVG checked) and drawn for a 400 x 300
// pane: the sample catalogue's drawings, and the largest drawings the bounds let through.
#include "bench/support/ProgramCatalogue.h"
#include "tests/support/MetafileWriter.h"
#include "windows/common/results/DimensionDrawing.h"
#include "windows/common/results/MetafilePrescan.h"

#include "core/ProgramFolder.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

const QSize Pane(400, 300);

QByteArrayList sampleDrawings()
{
    connectProgramCatalogue();
    QByteArrayList drawings;
    const QDir folder(programFolder() + QStringLiteral("/images/dimensions"));
    for (const QString& name : folder.entryList({QStringLiteral("*.wmf")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            drawings << file.readAll();
    }
    return drawings;
}

// Lines, each one record, as many as the record bound lets through (or as many as keep the
// SVG under its bound); or polylines of 8000 points up to just under the SVG bound.
QByteArray largestDrawing(bool polylines)
{
    MetafileWriter writer;
    writer.frameAndLine(1440, 720, 180);
    if (polylines) {
        QByteArray points;
        MetafileWriter::word(points, 8000);
        for (int i = 0; i < 8000; ++i) {
            MetafileWriter::word(points, quint16(i % 1440));
            MetafileWriter::word(points, quint16((i * 7) % 720));
        }
        for (int i = 0; i < 50; ++i)
            writer.record(0x0325, points);
    } else {
        for (int i = 0; i < MetafilePrescan::MaximumRecords - 10; ++i)
            writer.record(0x0213, {qint16(i % 1440), qint16(i % 720)});
    }
    return writer.finish(1440, 720, 1440);
}

// As the pane shows it: scaled down to fit, never above its natural size.
QSize shownSize(const DimensionDrawing& drawing)
{
    const QSize natural = drawing.naturalSize();
    return natural.boundedTo(Pane) == natural ? natural : natural.scaled(Pane, Qt::KeepAspectRatio);
}

void readSamples(benchmark::State& state)
{
    const QByteArrayList drawings = sampleDrawings();
    qsizetype svgBytes = 0;
    for (auto _ : state)
        for (const QByteArray& bytes : drawings) {
            const DimensionDrawing drawing = DimensionDrawing::fromBytes(bytes);
            svgBytes = std::max(svgBytes, drawing.svg().size());
            benchmark::DoNotOptimize(drawing);
        }
    state.counters["drawings"] = double(drawings.size());
    state.counters["largest SVG bytes"] = double(svgBytes);
}

void drawSamples(benchmark::State& state)
{
    std::vector<DimensionDrawing> drawings;
    for (const QByteArray& bytes : sampleDrawings())
        drawings.push_back(DimensionDrawing::fromBytes(bytes));
    for (auto _ : state)
        for (const DimensionDrawing& drawing : drawings)
            benchmark::DoNotOptimize(drawing.picture(shownSize(drawing)));
}

void readLargest(benchmark::State& state, bool polylines)
{
    connectProgramCatalogue();
    const QByteArray bytes = largestDrawing(polylines);
    qsizetype svgBytes = 0;
    for (auto _ : state) {
        const DimensionDrawing drawing = DimensionDrawing::fromBytes(bytes);
        svgBytes = drawing.svg().size();
    }
    state.counters["file bytes"] = double(bytes.size());
    state.counters["SVG bytes"] = double(svgBytes);
}

void drawLargest(benchmark::State& state, bool polylines)
{
    connectProgramCatalogue();
    const DimensionDrawing drawing = DimensionDrawing::fromBytes(largestDrawing(polylines));
    for (auto _ : state)
        benchmark::DoNotOptimize(drawing.picture(shownSize(drawing)));
}

} // namespace

BENCHMARK(readSamples)->Unit(benchmark::kMillisecond);
BENCHMARK(drawSamples)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readLargest, lines, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(drawLargest, lines, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(readLargest, polylines, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(drawLargest, polylines, true)->Unit(benchmark::kMillisecond)->Iterations(1);
