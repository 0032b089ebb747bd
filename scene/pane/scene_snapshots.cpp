// The automatic snapshots of a scene: after each tick's frame, once the document's period
// has passed, the view goes to its picture file and/or to its upload address.
#include <string>

#include "foundation/core/lstring.h"
#include "foundation/io/safe_save.h"
#include "toolbox/memory_handles.h"
#include "plugins/links/web_links.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_scroller.h"
#include "scene/situation/situation.h"
#include "scene/view/snapshot_outputs.h"
#include "toolbox/file_spec.h"

namespace {

bool gAutoSnapshot = true;
constexpr uint8_t kShortestUploadAddress = 6;

class SceneSnapshotWriter : public TSnapshotWriter {
public:
    SceneSnapshotWriter(TScene& scene, TTimer& timer) : mScene(scene), mTimer(timer) {}
    bool WritePicture(const FSSpec& file) override { return mScene.SaveJpegSnapshot(file); }
    void Upload(const FSSpec& file, const LString& address) override { mScene.UploadSnapshot(file, address); }
    void RestartTimer() override { mTimer.Start(); }

private:
    TScene& mScene;
    TTimer& mTimer;
};

bool HasSnapshotOutputs(TScene& scene) {
    TSituation* situation = scene.GetSituation();
    return situation != nullptr && situation->GetOptions().HasSnapshotOutputs();
}

// The panes that name the place show the countdown: the bottom strip's and the toolbar's.
constexpr PaneIDT kToolbarLocationPaneID = FourCC("EleS");

void RefreshLocationDisplays(TScene& scene) {
    LPane* root = scene.GetRootView();
    if (root == nullptr) return;
    for (PaneIDT id : {kLocationDisplayPaneID, kToolbarLocationPaneID})
        if (LPane* display = root->FindPaneWithId(id)) display->InvalidateFrame();
}

}  // namespace

bool TScene::SaveJpegSnapshot(const FSSpec& file) {
    Handle jpeg = CaptureViewAsJpeg();
    if (jpeg == nullptr) return false;
    // Written beside the file and swapped in: a failed write leaves the last snapshot.
    const OSErr result = SaveFileSafely(file, *jpeg, GetMemoryHandleSize(jpeg), kSnapshotCreator, kSnapshotFileType);
    DisposeMemoryHandle(jpeg);
    return result == noErr;
}

bool TScene::UploadSnapshot(const FSSpec& file, const LString& address) {
    if (address.Length() < kShortestUploadAddress || UNetscape::GetUploader() == nullptr) return false;
    const std::string url(reinterpret_cast<const char*>(address.TextPtr()), address.Length());
    return UNetscape::FtpUpload(url.c_str(), file);
}

void TScene::WriteDueSnapshots() {
    // A write or an upload that runs a modal loop (a transfer's progress, an alert) ticks the
    // scenes again: those ticks write nothing until the outputs of this one are done.
    static bool writing = false;
    if (writing || !gAutoSnapshot || mSituation == nullptr) return;
    const TSituationOptions& options = mSituation->GetOptions();
    if (!options.HasSnapshotOutputs()) return;
    const double elapsed = mFrameTimer.ElapsedSeconds();
    if (const int16_t countdown = SnapshotCountdown(options.snapshotPeriod, elapsed); countdown != mSnapshotCountdown) {
        mSnapshotCountdown = countdown;
        RefreshLocationDisplays(*this);
    }
    if (elapsed < options.snapshotPeriod) return;
    struct StWriting {
        StWriting() { writing = true; }
        ~StWriting() { writing = false; }
    } guard;
    SceneSnapshotWriter writer(*this, mFrameTimer);
    WriteSnapshotOutputs(options, writer);
}

void TScene::SetAutoSnapshot(bool on) {
    if (on == gAutoSnapshot) return;
    gAutoSnapshot = on;
    for (int32_t i = 0; i < CountClockScenes(); ++i) {
        auto* scene = dynamic_cast<TScene*>(GetClockScene(i));
        if (scene != nullptr && HasSnapshotOutputs(*scene)) RefreshLocationDisplays(*scene);
    }
}

bool TScene::IsAutoSnapshotOn() { return gAutoSnapshot; }

bool TScene::AnySceneHasSnapshotOutputs() {
    for (int32_t i = 0; i < CountClockScenes(); ++i) {
        auto* scene = dynamic_cast<TScene*>(GetClockScene(i));
        if (scene != nullptr && HasSnapshotOutputs(*scene)) return true;
    }
    return false;
}
