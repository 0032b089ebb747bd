#pragma once
// TOEWindow ('OEdi'): the editor of one solar-system body. It shows the body's name, type,
// size, brightness, colours, rotation and pole beside an element editor for its orbit and
// a preview scene of its own situation, from outside the orbit or from close above the
// body. Every change goes to the body's static record at once; closing keeps the changes
// or puts the copy taken at opening back (a new body is deleted instead).
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/messaging/broadcaster.h"
#include "foundation/messaging/periodical.h"
#include "framework/windows/window.h"
#include "solarsystem/editors/body_edit_session.h"

struct FSSpec;
class LString;
class TDynamicPlanet;
class TElementsEditor;
class TScene;
class TSituation;
class TStaticPlanet;

inline constexpr uint32_t kOEWindowClassID = 0x4F456469;   // 'OEdi'
enum : int16_t {
    kOEWindowLayout = 2300,
    kCometEditorLayout = 2302,
    kAsteroidEditorLayout = 2303,
    kAMSATEditorLayout = 2304,
    kTwoLineEditorLayout = 2305,
};
// The panel of the tabs whose user value is this shows the body from close by.
constexpr int32_t kCloseViewPanel = 100;

class TOEWindow : public LWindow, public LListener, public LPeriodical {
public:
    explicit TOEWindow(LStream* stream);
    ~TOEWindow() override;

    void SetCaption(const LString& text) override;
    void ActivatePane() override;
    void OnCreationComplete() override;
    bool MayQuitSelf(OSType saveOption) override;
    void RequestClose() override;
    void PerformClose() override;
    void ReceiveMessage(TMessage* message) override;
    void Tick(ToolboxEventRecord* event) override;
    // Tab and Shift+Tab move through the body's fields and the editor's; Escape closes the
    // window as its close box does.
    bool TakesDialogKeys() const override { return true; }
    bool HandleKey(const ToolboxEventRecord& event) override;

    // Makes the window edit the body with the code; false (nothing set) when no body of
    // the static tree or of the window's situation has it.
    bool SetBody(int32_t bodyCode, bool isNew);
    int32_t GetBodyCode() const { return mSession.GetBodyCode(); }
    TStaticPlanet* GetBody() const { return mSession.GetBody(); }
    bool IsReadOnly() const { return mSession.IsReadOnly(); }
    double GetMinDistance() const { return mSession.GetMinDistance(); }
    double GetMaxDistance() const { return mSession.GetMaxDistance(); }
    TSituation* GetSituation() const { return mSituation.get(); }
    TScene* GetScene() const { return mScene; }
    TElementsEditor* GetEditor() const { return mEditor; }
    // The situation's time, Julian centuries of dynamical time.
    double GetTime() const;

    // Redraws the preview now, or once the edits have paused.
    void RequestRefresh(bool delayed);
    void UpdateDiameter();
    void UpdateMagnitude();
    void UpdateTitle();
    void SaveBody();
    void RevertBody();
    void ChooseEditorForKind(bool resetPlane);
    TElementsEditor* CreateElementsEditor(int16_t form);
    void ShowOrbitView();
    void ShowCloseView();
    // The body's picture in 'Pic1' (its own, or the program's map of it).
    void UpdatePicture(bool redraw);
    // Paste always; Clear only while the body has a picture of its own.
    void UpdatePictureButtons();
    // Shows the file in the picture pane when it is a usable picture; otherwise the refusal.
    bool ShowPictureFile(uint32_t paneID, const FSSpec& file);

    static const std::vector<TOEWindow*>& GetOpenWindows();

private:
    // ---- the body controls (oe_window_controls.cpp) ----
    void FillNameAndKind();
    void FillRotationAndLooks();
    bool HandleBodyControl(const TMessage& message);
    bool ApplySliderValue(uint32_t id, double value);
    void ApplyKind(int32_t kind);
    void ApplySpinRate(double revolutionsPerDay);
    void ApplySynchronousRotation();

    // ---- the surface picture (oe_window_picture.cpp) ----
    void FillPicture();
    bool HasOwnPicture() const;
    bool HandlePictureControl(uint32_t id);

    // ---- the preview (oe_window_preview.cpp) ----
    void HighlightBody();
    void DisableOverlayOptions();
    void PrepareViewOptions();
    void SetElevationRange(double lowest, double highest);

    void DeleteEditor();
    // The save question; the answer saves, reverts or keeps the window open (false).
    bool AskToSave(bool quitting);
    template <class T>
    T* Find(uint32_t id) {
        return dynamic_cast<T*>(FindPaneWithId(PaneIDT(id)));
    }
    void Listen(uint32_t id);
    void EnableUnlessReadOnly(uint32_t id);

    uint32_t mRefreshStamp = 0;
    bool mRefreshPending = false;
    bool mAsking = false;   // the save question is up
    std::unique_ptr<TSituation> mSituation;
    TScene* mScene = nullptr;   // in the pane tree
    TBodyEditSession mSession;
    TDynamicPlanet* mViewBody = nullptr;   // in mSituation
    TElementsEditor* mEditor = nullptr;    // in the pane tree; deleted by DeleteEditor
};

// Opening a body's window (the open one comes to the front); false when no body has the code.
bool OpenElementsWindowFor(int32_t bodyCode);
// A new user body in a new window flagged new; nothing when no body has the parent code.
void AddBodyInElementsWindow(int32_t parentCode, int32_t bodyType, const LString& name);
// Asks every editable window to keep or undo its changes, one at a time; false when the
// user cancelled (the quit is abandoned).
bool AskElementsWindowsBeforeQuit();
// Whether the situation is one of the windows' own.
bool IsElementsWindowPreview(const TSituation* situation);

void RegisterBodyEditorClasses();
