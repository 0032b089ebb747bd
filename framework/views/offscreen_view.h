#pragma once
// LOffscreenView: a view that draws its content and subpanes into an offscreen surface and
// then copies the result to its window in one step, so a complex picture shows without
// flicker. A pass that throws is tried once more and then drawn straight to the window.
#include "framework/views/view.h"
#include <memory>

class TScreenEnvironment;

class LOffscreenView : public LView {
public:
    LOffscreenView(const PaneRecord& pane, const ViewRecord& view);
    explicit LOffscreenView(LStream* stream);
    ~LOffscreenView() override;

    void DrawPane(RgnHandle updateRegion, bool withSubpanes, bool withSelf) override;
    bool RestorePortState() override;
    void OnSubviewImageChanged(LView* view) override;
    virtual void DrawThroughOffscreen(RgnHandle updateRegion, bool withSubpanes);

    bool IsDrawingOffscreen() const { return mDrawingOffscreen != 0; }
    TScreenEnvironment* GetSurface() const { return mSurface; }

    // Told how long each copy to the window took (milliseconds); the sky view's statistics
    // install one. Null: nobody listens.
    using CopyTimeReporter = void (*)(LOffscreenView& view, double milliseconds);
    static void SetCopyTimeReporter(CopyTimeReporter reporter);

protected:
    // A surface the subclass keeps (it stays the subclass's); while it is allocated, passes
    // draw into it and leave it in place. Null gives the passes their own surfaces again.
    void KeepSurface(TScreenEnvironment* surface);

private:
    class PassGuard;
    void InitOffscreenFields();

    TScreenEnvironment* mSurface = nullptr;
    GrafPtr mOffscreenPort = nullptr;
    uint8_t mDrawingOffscreen = 0;
    HDC mOffscreenDC = nullptr;
    std::unique_ptr<TScreenEnvironment> mPassSurface;   // made by the running pass
};
