#pragma once
// Which tool a press in the sky view goes to. The tool palette of the window answers; until
// one is installed, the program-wide current tool does (the selection tool at first), and a
// drag that began with a selection tool grabs the sky.
#include <cstdint>

#include "foundation/os/event_record.h"

class TScene;

enum : int32_t {
    kToolSelect = 0,
    kToolSelectConstellation = 1,
    kToolGrab = 2,
    kToolMoveLocation = 3,
    kToolZoom = 4,
    kToolMeasure = 5,
    kToolCapturePicture = 6,
    kToolCaptureMovie = 7,
    kToolNone = 8,        // nothing to select; never becomes current
    kToolAutomatic = 9,   // resolved at each point to selection, hand or location scroller
};

class TSceneToolPalette {
public:
    virtual ~TSceneToolPalette() = default;
    // The tool of a press (the event of the press).
    virtual int32_t ClickInScene(const ToolboxEventRecord& event, TScene& scene) = 0;
    // The tool of a press of a selection tool that turned into a drag.
    virtual int32_t DragInScene(const ToolboxEventRecord& event, TScene& scene) = 0;
    // Sets the cursor over the scene; false leaves it to the scene (the arrow).
    virtual bool SetCursor(const ToolboxEventRecord&, TScene&) { return false; }
    // The current tool has just been stored.
    virtual void ToolSelected(int32_t) {}
};

// The palette in force (never null): the scene services', else the program-wide one.
TSceneToolPalette& GetSceneToolPalette();

// The program-wide current tool. Setting stores any tool but kToolNone (ignored), even the
// same one again, and tells the palette.
int32_t GetCurrentSceneTool();
void SetCurrentSceneTool(int32_t tool);

// The application's default tool, which Go Home and restored settings select in editions
// that reset the tool; the preferences set it at start.
int32_t GetDefaultSceneTool();
void SetDefaultSceneTool(int32_t tool);
// The default tool becomes current when the running edition asks for it.
void SelectDefaultSceneToolIfEditionResets();
