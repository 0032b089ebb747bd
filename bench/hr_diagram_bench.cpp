// The colour-magnitude diagram's per-frame work: gathering a full frame of 70,000 stars from
// the draw hooks and placing them on the plot, against the frame with no diagram (the hook
// record filled and nothing kept); and the sky-data export's lines per second.
#include <benchmark/benchmark.h>

#include "plugins/hrdiagram/hr_data_set.h"
#include "plugins/hrdiagram/hr_plot_layout.h"
#include "plugins/hrdiagram/hr_settings.h"
#include "plugins/hrdiagram/sky_data_export.h"

namespace {

// Every field follows from i alone, so both frame benchmarks see the same stars. Star 5000 gets
// magnitude 200 + 500 = 700 and second photometry -300 + 1000 = 700, and its catalogue number is 1
// again: over 70,000 stars each number comes up 14 times.
PluginHookRecord StarRecord(int32_t i) {
    PluginHookRecord r{};
    r.catalogue = kHTHookKind;
    r.magnitude = 200 + i % 900;
    r.secondPhotometry = -300 + i % 2000;
    r.catalogueNumber = 1 + i % 5000;
    r.layerFlag = 1;
    r.h = int16_t(i % 1000);
    r.v = int16_t(i % 700);
    return r;
}

// The baseline builds the same records as BM_FrameGatheredAndPlotted, so the difference between
// the two is the diagram's own cost.
void BM_FrameWithoutDiagram(benchmark::State& state) {
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t i = 0; i < 70000; ++i) {
            PluginHookRecord r = StarRecord(i);
            benchmark::DoNotOptimize(r);
            sum += r.magnitude;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FrameWithoutDiagram)->Unit(benchmark::kMillisecond);

void BM_FrameGatheredAndPlotted(benchmark::State& state) {
    THRDataSet set;
    HRDiagramSettings settings;
    THRPlotLayout layout;
    for (auto _ : state) {
        // The set outlives the iteration, so each frame has to open its own gathering before
        // adding points.
        set.BeginGathering();
        for (int32_t i = 0; i < 70000; ++i) {
            PluginHookRecord r = StarRecord(i);
            benchmark::DoNotOptimize(r);
            set.AddDataPoint(r, true);
        }
        // Must come before the placing loop, which reads absoluteMagnitude; the layout likewise
        // has to be set before DiagramToPane is asked for positions.
        set.ComputeAbsoluteMagnitudes();
        layout.LayoutPlot(QDRect{0, 0, 260, 320}, settings, set);
        for (THRDataPoint& p : set.Points()) {
            // Colour indices are held in thousandths: 650 is plotted at 0.65.
            const THRPanePoint at = layout.DiagramToPane(p.colourIndex * 0.001, p.absoluteMagnitude);
            p.diagramV = at.v;
            p.diagramH = at.h;
            p.placed = true;
        }
        benchmark::DoNotOptimize(set.Points().data());
    }
}
BENCHMARK(BM_FrameGatheredAndPlotted)->Unit(benchmark::kMillisecond);

void BM_ExportLines(benchmark::State& state) {
    unsigned char line[256];
    // A length byte followed by the text, so the 120 digits occupy line[1] to line[120].
    line[0] = 120;
    for (int i = 1; i <= 120; ++i) line[i] = uint8_t('0' + i % 10);
    for (auto _ : state) {
        // A new export for each iteration keeps the output at 10,000 lines instead of growing with
        // the iteration count.
        TSkyDataExport out;
        for (int i = 0; i < 10000; ++i) out.WriteLine(line);
        benchmark::DoNotOptimize(out.Bytes().data());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ExportLines);

}  // namespace
