#pragma once
// A plain Win32 host window with a top view standing in for the framework window, and
// panes that record what reaches them.
#include "framework/views/view.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/win32/region_native.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace pane_test {

// The top of a test pane tree: a view on its own top-level window, visible, active and
// enabled, whose port is the window's.
class HostView : public LView {
public:
    HostView(int16_t width, int16_t height);
    ~HostView() override;

    bool RestorePortState() override;
    GrafPtr GetOwnerPort() override;
    void InvalidateWindowRegion(RgnHandle region, bool erase) override;
    void ValidateWindowRegion(RgnHandle region) override;
    void ScreenPointToWindow(QDPoint& point) override;
    void WindowPointToScreen(QDPoint& point) override;
    void PaintNow() override { ++paintNowCalls; }

    HWND Window() const { return mNativeWindow; }
    // The window's pending update area (window coordinates); empty rect when none.
    QDRect UpdateBounds() const;
    void ClearUpdate() const { ValidateRect(mNativeWindow, nullptr); }

    int paintNowCalls = 0;
};

// Builds a pane record at (left, top) of the superview's image.
PaneRecord MakePaneRecord(PaneIDT id, int16_t left, int16_t top, int16_t width, int16_t height,
                          bool visible = true, bool enabled = true);

// A pane (or view) that logs the hooks and handlers that reach it into a shared journal.
class Journal {
public:
    void Note(const std::string& entry) { entries.push_back(entry); }
    std::string Text() const;
    void Clear() { entries.clear(); }
    std::vector<std::string> entries;
};

template <class Base>
class Probe : public Base {
public:
    template <class... Args>
    Probe(Journal& journal, std::string name, Args&&... args)
        : Base(std::forward<Args>(args)...), mJournal(journal), mName(std::move(name)) {}
    ~Probe() override { mJournal.Note(mName + ".deleted"); }

    void OnShow() override { mJournal.Note(mName + ".show"); }
    void OnHide() override { mJournal.Note(mName + ".hide"); }
    void OnEnable() override { mJournal.Note(mName + ".enable"); }
    void OnDisable() override { mJournal.Note(mName + ".disable"); }
    void OnActivate() override { mJournal.Note(mName + ".activate"); }
    void OnDeactivate() override { mJournal.Note(mName + ".deactivate"); }
    void OnCreationComplete() override { mJournal.Note(mName + ".complete"); }
    void OnClick(SMouseDownEvent& event) override {
        mJournal.Note(mName + ".click" + std::to_string(LPane::GetClickCount()));
        lastLocal = event.whereLocal;
    }
    void DrawContent() override {
        mJournal.Note(mName + ".draw");
        depthWhileDrawing = LPane::GetCurrentDeviceDepth();
    }
    void ShiftFrameBy(int32_t dh, int32_t dv, bool refresh) override {
        if (logFrameChanges) mJournal.Note(mName + ".shift");
        Base::ShiftFrameBy(dh, dv, refresh);
    }
    void GrowFrameBy(int16_t dw, int16_t dh, bool refresh) override {
        if (logFrameChanges) mJournal.Note(mName + ".grow");
        Base::GrowFrameBy(dw, dh, refresh);
    }

    QDPoint lastLocal;
    int16_t depthWhileDrawing = -1;
    bool logFrameChanges = false;

private:
    Journal& mJournal;
    std::string mName;
};

using ProbePane = Probe<LPane>;
using ProbeView = Probe<LView>;

// A mouse-down record at a window point.
SMouseDownEvent MakeClick(int16_t h, int16_t v, uint32_t when);

// Fixture with a host view of 400 x 300 and a journal; the default superview is the host.
class PaneTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    LPane* AddPane(const std::string& name, int16_t left, int16_t top, int16_t width, int16_t height,
                   LView* superView = nullptr, PaneIDT id = 0);
    LView* AddView(const std::string& name, int16_t left, int16_t top, int16_t width, int16_t height,
                   const ViewRecord& view, LView* superView = nullptr, PaneIDT id = 0);

    Journal journal;
    std::unique_ptr<HostView> host;
};

}  // namespace pane_test
