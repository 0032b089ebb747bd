/*
 * Runs the dialog that edits one image's details on behalf of an image editor. The three names and
 * the distance are held as text in the dialog until OK, while magnitude, kind and transparency go
 * into the image as their controls report changes. OK applies everything and closes only if
 * nothing was refused; otherwise the fields are refilled and the dialog stays. Open dialogs are
 * kept in a shared list, so that a closing editor can delete its own. The image is asked from the
 * editor at each use and may be null.
 */
#include "app/media/win32/image_details_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "app/media/image_details.h"
#include "framework/app/application.h"
#include "framework/framework_messages.h"
#include "framework/layout/class_registry.h"
#include "framework/windows/alert.h"
#include "framework/windows/dialog_handler.h"
#include "foundation/messaging/multi_undoer.h"
#include "layers/images/image_edit_session.h"
#include "layers/images/image_texts.h"
#include "app/media/win32/image_editor.h"
#include "panels/neo_slider.h"
#include "panels/panel_string_lists.h"
#include "scene/scene_string_lists.h"

namespace {

// The array size admits only literals of exactly four characters plus the closing zero.
constexpr uint32_t PaneId(const char (&s)[5]) { return FourCC(s); }

// The dialogs open now, so that an editor that closes takes its dialogs with it.
std::vector<TImageDetailsDialog*>& OpenDialogs() {
    static std::vector<TImageDetailsDialog*> dialogs;
    return dialogs;
}

LStr255 FixedText(double value, int decimals) {
    // The largest float printed without decimals has 39 digits and fits; snprintf would cut
    // anything longer.
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return LStr255(text);
}

}  // namespace

TImageDetailsDialog::TImageDetailsDialog(LStream* stream) : LDialogBox(stream) {
    Attach(new TMultiUndoer, nullptr, true);
    OpenDialogs().push_back(this);
}

// Leaving the list here covers every way the dialog can be destroyed, so the list never keeps a
// dead pointer.
TImageDetailsDialog::~TImageDetailsDialog() {
    auto& dialogs = OpenDialogs();
    dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), this), dialogs.end());
}

void CloseImageDetailsOf(const TImageEditor& editor) {
    // The loop runs over a copy, because each deletion makes the destructor erase an entry from
    // the shared list.
    std::vector<TImageDetailsDialog*> dialogs = OpenDialogs();
    for (TImageDetailsDialog* dialog : dialogs)
        if (dialog->GetEditor() == &editor) delete dialog;
}

// Returns null when the layout cannot be built or yields a window of another class, which is
// deleted here. The fields are filled before the dialog is shown.
TImageDetailsDialog* TImageDetailsDialog::Open(TImageEditor& editor) {
    LWindow* window = nullptr;
    try {
        window = LWindow::CreateFromLayout(kImageDetailsLayout, gApplication);
    } catch (...) {
        return nullptr;
    }
    auto* dialog = dynamic_cast<TImageDetailsDialog*>(window);
    if (dialog == nullptr) {
        delete window;
        return nullptr;
    }
    dialog->SetUp(editor);
    dialog->ShowPane();
    return dialog;
}

// Null before SetUp has run, or when the editor has no current image.
TImageObject* TImageDetailsDialog::Image() const { return mEditor != nullptr ? mEditor->GetCurrentImage() : nullptr; }

// Copies the texts first, as FillFields shows those copies and not the image's own names. The
// panes are connected last, so filling them is not reported to the dialog through these
// connections.
void TImageDetailsDialog::SetUp(TImageEditor& editor) {
    mEditor = &editor;
    const TImageObject* image = Image();
    if (image == nullptr) return;
    mName.Assign(image->name);
    mCommonName.Assign(image->commonName);
    mDesignation.Assign(image->designation);
    // The stored -1 is shown as the wording for an unknown distance, which ReadDistanceText turns
    // back into -1.
    if (image->distance == -1.0f) mDistance.Assign(LStr255(kLayerMenuTextsListID, kImageUnknownDistanceItem));
    else mDistance.Assign(FixedText(image->distance, 0));
    FillFields();
    try {
        ConnectListenerToPanes(this, this, kImageDetailsLayout);
    } catch (...) {
        // OK and Cancel are heard all the same.
    }
}

// A pane missing from the layout is passed over. ReadText likewise leaves its output unchanged
// then, so the held text survives.
void TImageDetailsDialog::SetText(uint32_t pane, const LString& text) {
    if (LPane* found = FindPaneWithId(PaneIDT(pane))) found->SetCaption(text);
}

void TImageDetailsDialog::ReadText(uint32_t pane, LStr255& out) {
    if (LPane* found = FindPaneWithId(PaneIDT(pane))) found->GetCaption(out);
}

void TImageDetailsDialog::FillFields() {
    const TImageObject* image = Image();
    if (image == nullptr) return;
    if (LPane* slider = FindPaneWithId(PaneIDT(PaneId("BakG")))) slider->SetNumericValue(image->transparency);
    // The control counts from 1 and the type from 0, so type 0 shows as choice 1; ReceiveMessage
    // takes the 1 off again.
    if (LPane* kind = FindPaneWithId(PaneIDT(PaneId("Kind")))) kind->SetNumericValue(image->type + 1);
    SetText(PaneId("Nam1"), mName);
    SetText(PaneId("Nam2"), mCommonName);
    SetText(PaneId("Nam3"), mDesignation);
    if (image->magnitude == kImageMagnitudeUnknown)
        SetText(PaneId("Magn"), LStr255(kLayerMenuTextsListID, kImageUnknownMagnitudeItem));
    else
        SetText(PaneId("Magn"), FixedText(image->magnitude / 100.0, 2));
    SetText(PaneId("Dist"), mDistance);
}

// Writes straight into the image, and a refused text leaves the stored magnitude alone. Without an
// image the answer is kTaken, so there is nothing to tell.
TImageFieldReading TImageDetailsDialog::ReadMagnitudeField() {
    TImageObject* image = Image();
    if (image == nullptr) return TImageFieldReading::kTaken;
    LStr255 text;
    ReadText(PaneId("Magn"), text);
    return ReadMagnitudeText(text, LStr255(kLayerMenuTextsListID, kImageUnknownMagnitudeItem), image->magnitude);
}

// True lets the dialog close, also when there is no image to change. A name already taken does not
// stop the other fields from being stored; it only makes the answer false.
bool TImageDetailsDialog::Apply() {
    TImageObject* image = Image();
    if (image == nullptr) return true;
    bool answer = true;
    if (mEditor->GetSession()->Rename(mName) == TImageEditSession::TRename::kTaken) {
        ShowListNoteAlert(kLayerMenuTextsListID, kImageNameTakenItem, kImageNameTakenItem + 1);
        answer = false;
    }
    image->commonName.Assign(mCommonName);
    image->designation.Assign(mDesignation);
    // Text that is no number leaves the value as it was, one past the range is pulled in; either
    // is told, and the dialog stays with the value taken shown.
    const TImageFieldReading magnitude = ReadMagnitudeField();
    const TImageFieldReading distance =
        ReadDistanceText(mDistance, LStr255(kLayerMenuTextsListID, kImageUnknownDistanceItem), image->distance);
    // The held text is replaced by the value really stored, so the refilled field agrees with the
    // alert: "-4" is pulled in to 0 and shows as "0".
    if (distance != TImageFieldReading::kTaken)
        mDistance.Assign(image->distance == -1.0f ? LStr255(kLayerMenuTextsListID, kImageUnknownDistanceItem)
                                                  : FixedText(image->distance, 0));
    bool told = false;
    // Magnitude comes first, and at most one of the two is told at a time, even when both were
    // refused or pulled in.
    for (const auto& [reading, item] : {std::pair{magnitude, kRefusedMagnitudeItem}, std::pair{distance, kRefusedDistanceItem}}) {
        if (reading == TImageFieldReading::kTaken || told) continue;
        ShowListNoteAlert(kFieldRefusalsListID, item,
                          reading == TImageFieldReading::kRefused ? kRefusalWentBackItem : kRefusalNearestItem);
        told = true;
        answer = false;
    }
    // The name field keeps the text that was typed, since it is filled from the held copy, so a
    // taken name can be corrected in place.
    if (!answer) FillFields();
    return answer;
}

// Panes report under their own four-letter identifiers, so the same code names both the message
// and the pane to read. Each branch that calls PerformClose returns directly afterwards and
// touches no member of the dialog again.
void TImageDetailsDialog::ReceiveMessage(TMessage* message) {
    TImageObject* image = Image();
    const int32_t number = message->GetNumber();
    // With no image left to edit, closing is the only thing still answered, and OK then stores
    // nothing.
    if (image == nullptr) {
        if (number == msg_OK || number == msg_Cancel) PerformClose();
        return;
    }
    switch (number) {
    case msg_OK:
        if (Apply()) {
            // The title is set before closing, while the dialog's pointer to the editor can still
            // be used.
            mEditor->SetEditorTitle(image->name);
            PerformClose();
        }
        return;
    case msg_Cancel: PerformClose(); return;
    case int32_t(PaneId("Nam1")): ReadText(PaneId("Nam1"), mName); return;
    case int32_t(PaneId("Nam2")): ReadText(PaneId("Nam2"), mCommonName); return;
    case int32_t(PaneId("Nam3")): ReadText(PaneId("Nam3"), mDesignation); return;
    case int32_t(PaneId("Dist")): ReadText(PaneId("Dist"), mDistance); return;
    case int32_t(PaneId("Magn")): ReadMagnitudeField(); return;
    case int32_t(PaneId("BakG")):
        // Reports during a drag are ignored, so the textures are purged for the settled value and
        // not at every movement.
        if (auto* slider = dynamic_cast<TNeoSlider*>(FindPaneWithId(PaneIDT(PaneId("BakG"))));
            slider != nullptr && !slider->IsDragging()) {
            // The fraction is cut off, so 128.7 is stored as 128, and only the low eight bits are
            // kept.
            image->transparency = uint8_t(int32_t(std::trunc(slider->GetHighValue())) & 0xFF);
            image->PurgeTextures();
        }
        return;
    case int32_t(PaneId("Kind")):
        if (const LPane* kind = FindPaneWithId(PaneIDT(PaneId("Kind")))) image->type = uint8_t(kind->GetNumericValue() - 1);
        return;
    default: LDialogBox::ReceiveMessage(message); return;
    }
}

// Has to run before Open, as the layout creates the dialog through the class registered under this
// identifier.
void RegisterImageDetailsDialog() {
    RegisterLayoutClass(kImageDetailsClassID, [](LStream& stream) -> std::unique_ptr<LayoutObject> {
        return std::make_unique<TImageDetailsDialog>(&stream);
    });
}
