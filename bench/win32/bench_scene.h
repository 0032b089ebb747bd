#pragma once
// The frame benchmarks' sky: a scene filling a shown host view, its timer stopped so that
// only the frames the benchmark asks for are drawn.
#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <optional>

#include "../../tests/framework/win32/pane_test_support.h"
#include "foundation/io/file_stream.h"
#include "foundation/os/frame_window.h"
#include "foundation/os/program_folder.h"
#include "framework/app/program_entry.h"
#include "plugins/bridge/plugin_hooks.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/situation/situation.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"
#include "plugins/bridge/plugins_bridge_services.h"

namespace bench_scene {

// "<program> <folder> [frames]": the folder with a separator and the frame count (10 when not
// given); prints the usage and answers false without a folder or without the resource file in
// it, whose words the data descriptions use. Registers the window classes and makes the frame
// window that the scenes' windows need.
inline bool StartWindowBench(int argc, char** argv, const char* usage, std::string& folder, int& frames) {
    if (argc < 2) {
        std::printf("usage: %s\n", usage);
        return false;
    }
    folder = std::string(argv[1]) + "/";
    frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    SetApplicationFolderFromProgramPath((folder + "caelix.exe").c_str());
    if (OpenProgramResourceFile() < 0) {
        std::printf("no resource file in %s\n", folder.c_str());
        return false;
    }
    RegisterFrameworkWindowClasses(GetModuleHandleA(nullptr));
    gFrameWindow = CreateFrameWindow(GetModuleHandleA(nullptr));
    return true;
}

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

// A data file opened for reading, or null when the path names none.
inline std::unique_ptr<LFileStream> OpenDataFile(const std::string& path) {
    FSSpec spec;
    if (PathToFileSpec(path.c_str(), spec) != noErr) return nullptr;
    auto file = std::make_unique<LFileStream>(spec);
    file->OpenData(kReadPermission);
    return file;
}

inline double MillisecondsSince(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// One whole frame of the scene; on the OpenGL path it waits until the picture is finished.
inline void DrawFrame(TScene& scene, bool openGL) {
    scene.ForceFullRedraw();
    scene.DrawNow();
    if (openGL) glFinish();
}

// The mean time of a full frame after one frame that warms caches up.
inline double MeanFrameMs(TScene& scene, int frames, bool openGL) {
    DrawFrame(scene, openGL);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) DrawFrame(scene, openGL);
    return MillisecondsSince(start) / frames;
}

// One registered draw hook that wants every frame, for the life of the holder.
class HookedFrames : public TScenePluginHooks {
public:
    explicit HookedFrames(PluginHookFunction hook) {
        mTables.CollectHooks(1, [hook](int32_t, PluginHookRegistration& record) {
            record.hook = hook;
            record.predicate = [](PluginFrameRecord*) -> uint8_t { return 1; };
        });
        mTablesInstalled.emplace(PluginsBridgeServices, InstallPluginsBridgeServices,
                                 &TPluginsBridgeServices::hookTables,
                                 &mTables);
        mInstalled.emplace(SceneServices, InstallSceneServices, &TSceneServices::pluginHooks, this);
    }
    ~HookedFrames() override {
        mInstalled.reset();
        mTablesInstalled.reset();
    }
    HookedFrames(const HookedFrames&) = delete;
    HookedFrames& operator=(const HookedFrames&) = delete;
    void SendBeforeSceneDraw(TScene&) override {}
    void SelectActiveHooks(TScene&) override { mTables.SelectActiveHooks(1, false); }
    void SendAfterSceneDraw(TScene&) override {}

private:
    std::optional<TScopedField<TSceneServices, TScenePluginHooks*>> mInstalled;
    std::optional<TScopedField<TPluginsBridgeServices, TPluginHookTables*>> mTablesInstalled;
    TPluginHookTables mTables;
};

}  // namespace bench_scene
