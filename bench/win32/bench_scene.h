#pragma once
// The frame benchmarks' sky: a scene filling a shown host view, its timer stopped so that
// only the frames the benchmark asks for are drawn.
#include "../../tests/framework/win32/pane_test_support.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

namespace bench_scene {

// The host owns the scene; it must outlive the benchmark's use of it.
inline TScene* ShowScene(pane_test::HostView& host, TSituation& situation, int16_t width, int16_t height) {
    ShowWindow(host.Window(), SW_SHOW);
    LPane::SetDefaultSuperView(&host);
    auto* scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, width, height), ViewRecord{}, &situation, -1.0, true);
    LPane::SetDefaultSuperView(nullptr);
    scene->CompleteCreation();
    scene->StopTimer();
    return scene;
}

}  // namespace bench_scene
