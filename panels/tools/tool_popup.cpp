/*
 * Shows the tool in use as a toolbar icon and offers the tools in a popup menu. A choice is not
 * drawn directly: it goes to the shared TTools object, whose change message comes back to the pane
 * and causes a redraw if the icon would differ. The drawing asks TTools which tool applies to the
 * current event and scene, so the icon can differ from the chosen tool. The tool last drawn is
 * kept for that comparison.
 */
#include "panels/tools/tool_popup.h"

#include <string>

#include "foundation/core/lstring.h"
#include "framework/controls/theme_textures.h"
#include "panels/tools/tools.h"
#include "render/opengl/texture.h"
#include "scene/pane/scene.h"
#include "scene/scene_string_lists.h"
#include "scene/tracking/scene_tools.h"

namespace {

// The menu in order: command, tool, text item (0: a separator).
struct ToolMenuItem {
    int32_t command;
    uint8_t tool;
    int16_t text;
};
// Rows stand in display order, not command order. Command 0 marks the separator, so no tool may
// use it. For the tools the text item is the command less 985, as with 1005 and 20.
constexpr ToolMenuItem kToolMenu[] = {
    {1000, kToolAutomatic, 15}, {0, kToolNone, 0}, {1005, kToolMeasure, 20},
    {1001, kToolSelect, 16},    {1003, kToolSelectConstellation, 18},   {1002, kToolGrab, 17},
    {1004, kToolMoveLocation, 19}, {1006, kToolZoom, 21},
};
}  // namespace

// ---- the menu ----

void TToolPopupPopupHelper::BuildMenu(HMENU menu) {
    const uint8_t current = TTools::Get()->GetCurrentTool();
    for (const ToolMenuItem& item : kToolMenu) {
        if (item.command == 0) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        LStr255 text(kToolbarTextsListID, item.text);
        // Copied by pointer and length because AppendMenuA needs text that ends in a zero byte.
        const std::string name(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
        AppendMenuA(menu, MF_STRING | (item.tool == current ? MF_CHECKED : 0u), UINT_PTR(item.command), name.c_str());
    }
}

bool TToolPopupPopupHelper::ChoiceMade(int32_t command) {
    uint8_t tool = kToolNone;
    // A command that belongs to no tool changes nothing, yet the method still returns true.
    if (ToolOfMenuCommand(command, tool)) TTools::Get()->SetCurrentTool(tool);
    return true;
}

// ---- the pane ----

TToolPopup::TToolPopup(LStream* stream) : LPane(stream) { TTools::Get()->AttachListener(this); }

TToolPopup::~TToolPopup() = default;

void TToolPopup::DrawContent() {
    QDRect frame;
    if (!GetFrameRectLocal(frame)) return;
    const int16_t back = ActiveAndVisible() ? kToolBackgroundItem : kToolBackgroundDimItem;
    if (TTexture* texture = SharedTextureOfItem(back)) texture->DrawAt(frame, kThemeBlendMode);
    auto* scene = dynamic_cast<TScene*>(GetAssociatedScene());
    TTools* tools = TTools::Get();
    // Takes the event record and the scene, so the answer may be a momentary tool; the icon cell
    // below is picked from both this and the chosen tool.
    const uint8_t tool = tools->GetToolAt(gToolboxEventRecord, scene);
    const QDRect cell{int16_t(frame.top + 2), int16_t(frame.left + 4), frame.bottom, frame.right};
    DrawThemeTextureCell(ThemeTexture(kToolIconsItem), TextureNameOf(kToolIconsItem), cell, kThemeBlendMode,
                         ToolIconCell(tool, tools->GetCurrentTool()), kToolIconWidth);
    // Stored after drawing, so that it names what is on screen; ReceiveMessage relies on that to
    // skip needless redraws.
    mShownTool = tool;
}

void TToolPopup::OnClick(SMouseDownEvent&) {
    QDRect frame;
    if (!GetFrameRectLocal(frame)) return;
    TToolPopupPopupHelper helper;
    // The menu opens 4 pixels below the pane, aligned with its left edge.
    helper.TrackPopup(this, QDPoint{int16_t(frame.bottom + 4), frame.left});
}

void TToolPopup::ReceiveMessage(TMessage* message) {
    // The number must be tested before the cast below, which is unchecked and holds just for tool
    // messages.
    if (message->GetNumber() != msg_ToolChanged) return;
    if (static_cast<TToolMessage*>(message)->GetTool() != mShownTool) RedrawNow();
}

void TToolPopup::RedrawNow() {
    // The window paints only what is invalid: the frame first, or nothing new is drawn.
    InvalidateFrame();
    PaintNow();
}

// As in the three methods that follow, the base changes the state first and the redraw comes
// second; DrawContent picks the normal or dim background from the active state.
void TToolPopup::ActivatePane() {
    LPane::ActivatePane();
    RedrawNow();
}

void TToolPopup::DeactivatePane() {
    LPane::DeactivatePane();
    RedrawNow();
}

void TToolPopup::EnablePane() {
    LPane::EnablePane();
    RedrawNow();
}

void TToolPopup::DisablePane() {
    LPane::DisablePane();
    RedrawNow();
}
