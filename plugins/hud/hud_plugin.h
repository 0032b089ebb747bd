#pragma once
// The built-in heads-up display: a box of the chosen information rows about the object
// under the mouse, next to the pointer or in the view's corner, after a delay or at once
// while the chosen keys are held. While it lives, every box is drawn with its settings.
#include <cstdint>

#include "plugins/host/plugin.h"
#include "plugins/hud/chooser_list.h"
#include "plugins/hud/hud_settings.h"
#include "render/surface/blitter.h"
#include "scene/selection/hover_box_style.h"

class TValueList;
class TScene;

// What the edition decides for the display: its professional rows, its letter, and
// whether its planetarium set-up shows the box.
struct THUDEdition {
    bool professional = false;
    char letter = 0;
    bool showsBox = true;
};

class THUDPlugin : public TPlugin {
public:
    explicit THUDPlugin(const TValueList* prefs = nullptr, THUDEdition edition = {});
    ~THUDPlugin() override;

    int32_t DoOperation(int32_t selector, void* param) override;
    void SaveSettings(TValueList& prefs) const;
    // The factory settings, a new chooser list (the old atoms stay with open panels).
    void RestoreDefaults();
    // Erases a box drawn through GDI from the remembered scene.
    void RedrawOverlay();

    THoverBoxStyle& GetStyle() { return mStyle; }
    THUDSettings& GetSettings() { return mSettings; }
    TChooserList& GetChooserList() { return mChoosers; }
    // After the tracking panel changed colours, corner or font: the boxes follow.
    void ApplySettings();

private:
    void OnObjectUnderMouse(const PluginMouseObjectRecord* record);
    void DrawInPluginLayer(const PluginLayerDrawRecord* record);
    bool KeysDown() const;

    THUDEdition mEdition;
    THUDSettings mSettings;
    THoverBoxStyle mStyle;
    TChooserList mChoosers;
    TBlitter mSaveUnder;
    TScene* mScene = nullptr;   // not owned; the scene clears it when it goes
    THoverDeadline mDeadline;
    CxObjectId mObject = 0;     // the object of the last cursor tick
    bool mObjectIsReal = false;
    bool mSinceChange = false;  // the deadline was set for the current object
};

// The one display while it lives; null before start-up and after quit.
extern THUDPlugin* gHUDPlugin;
