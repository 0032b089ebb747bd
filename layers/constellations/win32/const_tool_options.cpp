/*
 * Fills a small dialog from the application's highlight preferences and writes each box or swatch
 * message straight back into them, so there is no separate apply step. FlagOf ties a box's pane id
 * to its flag for both directions. The constructor copies the preferences before any control can
 * change them, and Cancel restores from that copy. OpenConstToolOptions makes the window, fills
 * the controls, connects the listener and only then shows it.
 */
#include "layers/constellations/win32/const_tool_options.h"

#include <memory>

#include "foundation/messaging/colour_message.h"
#include "framework/controls/colour_swatches.h"
#include "framework/framework_messages.h"
#include "framework/layout/class_registry.h"
#include "framework/windows/dialog_handler.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_frame_parts.h"
#include "toolbox/sound.h"

namespace {

constexpr PaneIDT kNameBox = 0x4E616D65;     // 'Name'
constexpr PaneIDT kBoundaryBox = 0x426F756E;  // 'Boun'
constexpr PaneIDT kFigureBox = 0x53746963;    // 'Stic'
constexpr PaneIDT kPictureBox = 0x50696374;   // 'Pict'
constexpr PaneIDT kColourSwatch = 0x53436F6C; // 'SCol'
constexpr int16_t kOKSound = 9090, kCancelSound = 9052;

// Null for any id other than the four boxes. ReceiveMessage relies on that to go on to the swatch,
// while SetUpControls dereferences the result unchecked because it passes these four ids only.
bool* FlagOf(PaneIDT id) {
    TConstellationHighlight& h = ConstellationHighlight();
    switch (id) {
        case kNameBox: return &h.label;
        case kBoundaryBox: return &h.boundary;
        case kFigureBox: return &h.figure;
        case kPictureBox: return &h.illustration;
        default: return nullptr;
    }
}

// The scenes' rings take the same colour from their own copy.
void SetHighlightColour(const TRGBColor& colour) {
    ConstellationHighlight().colour = colour;
    GetSceneFramePreferences().highlightColour = colour;
}

}  // namespace

TConstToolOptions::TConstToolOptions(LStream* stream) : LDialogBox(stream), mSnapshot(ConstellationHighlight()) {}

void TConstToolOptions::SetUpControls() {
    for (const PaneIDT id : {kNameBox, kBoundaryBox, kFigureBox, kPictureBox})
        if (LPane* box = FindPaneWithId(id)) box->SetNumericValue(*FlagOf(id) ? 1 : 0);
    if (auto* swatch = dynamic_cast<LColourSwatchBase*>(FindPaneWithId(kColourSwatch))) {
        // The colour is set before the dialog listens to the swatch, so setting it cannot come
        // back as a user's choice.
        swatch->SetSwatchColour(ConstellationHighlight().colour);
        swatch->AttachListener(this);
    }
}

void TConstToolOptions::UpdateOKButton() {
    LPane* ok = FindPaneWithId(msg_OK);
    if (ok == nullptr) return;
    const TConstellationHighlight& h = ConstellationHighlight();
    if (h.label || h.boundary || h.figure || h.illustration) ok->EnablePane();
    else ok->DisablePane();
}

void TConstToolOptions::ReceiveMessage(TMessage* message) {
    const int32_t id = message->GetNumber();
    if (id == msg_OK) {
        PlaySoundResource(kOKSound);
        // Box and swatch changes ask for no redraw themselves, so one redraw here serves the whole
        // edit.
        TScene::RedrawAllScenes(false);
        PerformClose();
    } else if (id == msg_Cancel) {
        PlaySoundResource(kCancelSound);
        // The five values only: the preferences' listeners are no part of what was edited.
        ConstellationHighlight() = mSnapshot;
        // The assignment covers the preferences alone; this call also puts the old colour back
        // into the scene frames' copy.
        SetHighlightColour(mSnapshot.colour);
        PerformClose();
    } else if (bool* flag = FlagOf(id)) {
        *flag = message->GetFirstValue() != 0;
        UpdateOKButton();
    } else if (id == int32_t(kColourSwatch)) {
        // A swatch message of another type carries no colour and is ignored.
        if (const auto* colour = dynamic_cast<const TColourMessage*>(message)) SetHighlightColour(colour->GetColour());
    }
}

TConstToolOptions* OpenConstToolOptions(LCommander* superCommander) {
    auto* dialog = MakeLayoutWindow<TConstToolOptions>(kConstToolOptionsLayout, superCommander);
    if (dialog == nullptr) return nullptr;
    dialog->SetUpControls();
    ConnectListenerToPanes(dialog, dialog, kConstToolOptionsLayout);
    dialog->ShowPane();
    return dialog;
}

void RegisterConstToolOptionsClass() {
    RegisterLayoutClass(kConstToolOptionsClassID,
                        [](LStream& stream) -> std::unique_ptr<LayoutObject> {
                            return std::make_unique<TConstToolOptions>(&stream);
                        });
}
