#pragma once
// TTools: the one mouse tool of all sky views. It decides what a press in a scene does and
// which cursor the scene shows, and announces every choice and every cursor update with a
// TToolMessage so that the toolbar's tool icon follows the tool in effect.
#include <cstdint>

#include "foundation/messaging/broadcaster.h"
#include "foundation/os/event_record.h"
#include "panels/panel_commands.h"
#include "panels/panel_messages.h"
#include "panels/tools/tool_rules.h"

class TScene;

// Built on the sender's stack for one broadcast.
class TToolMessage final : public TMessage {
public:
    explicit TToolMessage(uint8_t tool) : TMessage(msg_ToolChanged), mTool(tool) {}
    uint8_t GetTool() const { return mTool; }

private:
    uint8_t mTool;
};

// The keys held now.
TToolKeys ReadToolKeys();

class TTools : public LBroadcaster {
public:
    // Made on first use; making it selects the saved tool.
    static TTools* Get();
    ~TTools() override;

    uint8_t GetCurrentTool() const;
    // Tool 8 is ignored. Any other is stored (even the same again); the scene under the
    // pointer is told to set its cursor, then the listeners hear of the tool.
    void SetCurrentTool(uint8_t tool);
    // The application's saved tool; editions that prefer the automatic tool take it for a
    // saved hand-like tool.
    void RestoreTool();
    void PreviousTool();
    void NextTool();

    // The tool in effect for a mouse event over a scene (may be null).
    uint8_t GetToolAt(const ToolboxEventRecord& event, TScene* scene);
    uint8_t ApplyModifierKeys(const ToolboxEventRecord& event, uint8_t tool);
    // Sets the scene's cursor for the tool in effect and announces that tool.
    void SetToolCursor(const ToolboxEventRecord& event, TScene* scene);

    // What the automatic tool resolves to over the scene at a local point (before the keys).
    static uint8_t ResolveAutomaticTool(TScene& scene, QDPoint local);

private:
    TTools();
};

// The palette through which the scenes' presses, drags and cursors follow TTools (made
// first), as the scene services' tool palette.
class TSceneToolPalette;
TSceneToolPalette& ToolsPalette();
// The tool a window command picks (its number less 7500).
void SelectToolOfWindowCommand(int16_t offset);
