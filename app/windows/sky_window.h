#pragma once
// The document windows. TBaseWindow ties a window to its document and the document's
// situation, keeps the window mode (normal, full screen, full screen with menu bar, second
// display), gives new windows a title no other window has and leaves the edition's
// decoration out of the name it answers. TSkyWindow ('SkyW') is the concrete window: it
// finds its scene once the layout is built and paints no background of its own.
#include "framework/windows/window.h"
#include "app/app_commands.h"
#include <cstdint>
#include <memory>

class TCaelixDoc;
class TDocDropper;
class TScene;
class TSituation;

class TBaseWindow : public LWindow {
public:
    // From a layout: takes the document whose window is being built and its situation.
    explicit TBaseWindow(LStream* stream);
    ~TBaseWindow() override;

    LString& GetCaption(LString& text) override;
    void SetCaption(const LString& text) override;
    void OnActivate() override;
    bool HandleCommand(CommandT command, void* parameter) override;
    void GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                          unsigned char* itemText) override;

    // Item 1 of list 300 in the edition's title pattern; when a window has that title, the
    // numbered form of item 2 (1 to 49). Then the window enters the Window menu.
    void AssignUniqueTitle();
    virtual void ApplyWindowMode(int32_t mode);
    void GetUserRectangle(QDRect& rect) const { rect = GetUserRect(); }

    int32_t GetWindowMode() const { return mWindowMode; }
    TCaelixDoc* GetDocument() const { return mDocument; }
    TSituation* GetSituation() const { return mSituation; }

private:
    LPane* FindSideStrip();
    bool AllControlsShown();
    void ToggleAllControls();

    TSituation* mSituation = nullptr;
    TCaelixDoc* mDocument = nullptr;
    int32_t mWindowMode = cmd_WindowModeNormal;
    QDRect mNormalRect{0, 0, 0, 0};
    bool mHasNormalRect = false;
};

// The controls of a sky window standing in a window of their own ('CoWi'): they belong to
// the sky's document, so closing the window hides it, and its Window menu item shows it.
class TControlsWindow : public LWindow {
public:
    explicit TControlsWindow(LStream* stream) : LWindow(stream) {}
    bool HandleCommand(CommandT command, void* parameter) override;
};

class TSkyWindow : public TBaseWindow {
public:
    explicit TSkyWindow(LStream* stream);
    ~TSkyWindow() override;
    void OnCreationComplete() override;
    // The content goes below the visible button bar; the status bar's height comes off too.
    void OnNativeResize(int16_t width, int16_t height) override;
    LRESULT OnNotify(HWND window, WPARAM wParam, LPARAM lParam) override;
    TScene* GetScene() const { return mScene; }
    TDocDropper* GetDropper() const { return mDropper.get(); }

private:
    TScene* mScene = nullptr;
    // Files and sky drags dropped on the window; made once the layout is complete.
    std::unique_ptr<TDocDropper> mDropper;
};

// The 'Scen' creator: a scene pane read from its layout data, showing the situation of
// the document whose window is being built.
std::unique_ptr<LayoutObject> CreateScenePaneFromLayout(LStream& stream);
// The 'Ster' creator: the same pane as a scene that can show its sky as a side-by-side pair.
std::unique_ptr<LayoutObject> CreateStereoScenePaneFromLayout(LStream& stream);

// Pane ids the document window code looks for.
inline constexpr PaneIDT kScenePaneID = PaneIDT(0x536B7956);      // 'SkyV'
