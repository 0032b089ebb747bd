#pragma once
// TPreferenceDialog ('Pref'): the one modeless preferences window. A chooser picks which of
// its panels shows; every pane stores its value as it changes, and closing the window
// saves the preferences file. Its 'FaDF' button puts every setting back to the factory's.
#include "app/preferences/gl_preferences.h"
#include "app/app_commands.h"
#include "foundation/messaging/broadcaster.h"
#include "framework/windows/window.h"
#include "toolbox/result_codes.h"
#include <cstdint>

inline constexpr uint32_t kPreferenceDialogClassID = 0x50726566;   // 'Pref'

class LMultiPanelView;
class LControl;

class TPreferenceDialog : public LWindow, public LListener {
public:
    explicit TPreferenceDialog(LStream* stream);
    ~TPreferenceDialog() override;

    void OnCreationComplete() override;
    void ReceiveMessage(TMessage* message) override;
    bool TakesDialogKeys() const override { return true; }
    // Escape closes the window as its close box does.
    bool HandleKey(const ToolboxEventRecord& event) override;

    static int16_t PanelIndexForCommand(CommandT command);
    void SelectPanelForCommand(CommandT command);

private:
    void ShowChosenPanel();
    void StepPanel(int delta);
    LPane* ResizablePanel();
    LControl* Chooser();
    LMultiPanelView* Panels();
};

// Opens the window for the command, or answers the open one as it is; null when the
// edition's layout makes no preferences window.
TPreferenceDialog* ShowPreferenceDialog(CommandT command);
TPreferenceDialog* GetPreferenceDialog();
// The panel the window showed when it last closed (1 at start).
int16_t GetLastPreferencePanel();

// The OpenGL preferences the window shows, read when it opens.
UserGLPrefs& PreferenceWindowGLPrefs();
// Writes them to the ini file; a failure is told to the user. False when it failed.
bool WritePreferenceWindowGLPrefs();

// Closing the window saves the preferences, the factory-defaults button resets the
// application and the window keeps its place through the application's services.
