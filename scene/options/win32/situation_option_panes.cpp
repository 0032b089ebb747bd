// The situation's own settings on their page of the options dialog: the heads-up display,
// the snapshot outputs with their period and files, the scene-size switch and the nearby
// objects.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "framework/controls/control.h"
#include "framework/controls/edit_text.h"
#include "framework/files/file_dialog.h"
#include "framework/views/view.h"
#include "scene/options/situation_options.h"
#include "scene/scene_string_lists.h"
#include "scene/view/snapshot_outputs.h"
#include "toolbox/file_spec.h"
#include "toolbox/result_codes.h"

namespace {

// These values serve twice: as ids for finding panes and as the message numbers in
// ReceiveMessage's switch. A control must therefore send its own pane id as its message number, or
// its changes reach no case.
enum : int32_t {
    kSceneWidthPane = FourCC("si_w"),
    kSceneHeightPane = FourCC("si_h"),
    kHudBox = FourCC("sHUD"),
    kPeriodField = FourCC("Freq"),
    kLocationBox = FourCC("iLoc"),
    kImageFileBox = FourCC("im_f"),
    kImageFileButton = FourCC("i_fb"),
    kImageFileName = FourCC("i_fe"),
    kImageUploadBox = FourCC("im_u"),
    kImageAddressField = FourCC("i_ue"),
    kSecondFileBox = FourCC("xm_f"),
    kSecondFileButton = FourCC("x_fb"),
    kSecondFileName = FourCC("x_fe"),
    kSecondUploadBox = FourCC("xm_u"),
    kSecondAddressField = FourCC("x_ue"),
    kSceneSizeBox = FourCC("si_f"),
    kNearObjectsBox = 20150,
    kNearObjectsField = 20151,
};

// Every pane that tells the set something (the file buttons open their save dialogs).
constexpr int32_t kListenedPanes[] = {kSceneWidthPane,  kSceneHeightPane, kHudBox,           kPeriodField,
                                      kLocationBox,     kImageFileBox,    kImageFileButton,  kImageUploadBox,
                                      kSecondFileBox,   kSecondFileButton, kSecondUploadBox, kSceneSizeBox,
                                      kNearObjectsBox,  kNearObjectsField, kImageAddressField, kSecondAddressField};

// Items of the string list kSceneToolTextsListID, used as titles of the save dialogs.
constexpr int16_t kSecondFilePromptItem = 23;
constexpr int16_t kImageFilePromptItem = 24;

// Null when the pane is missing or of another class; callers test for it, so a layout may leave
// panes out.
template <class T>
T* PaneIn(LView& view, int32_t id) {
    return dynamic_cast<T*>(view.FindPaneWithId(PaneIDT(id)));
}

// A pane that the layout lacks is passed over.
void Enable(LView& view, int32_t id, bool on) {
    if (LPane* pane = view.FindPaneWithId(PaneIDT(id))) on ? pane->EnablePane() : pane->DisablePane();
}

// The file's own name, without its folders.
void SetCaptionToName(LView& view, int32_t id, const FSSpec& file) {
    LPane* pane = view.FindPaneWithId(PaneIDT(id));
    if (pane == nullptr) return;
    // The name is a length-prefixed string: name[0] is the count and the characters start at name
    // + 1. It may hold a whole path: in C:\pics\sky.jpg the last separator is at index 7, so the
    // caption is sky.jpg. Without a separator the whole name is used.
    const std::string path(reinterpret_cast<const char*>(file.name + 1), file.name[0]);
    const size_t cut = path.find_last_of("\\/");
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    LStr255 caption;
    // Cut to 255 characters, the most that the string's one length byte can count.
    caption.AssignRaw(name.data(), std::min<size_t>(name.size(), 255));
    pane->SetCaption(caption);
}

void SetCaption(LView& view, int32_t id, const LString& text) {
    if (LPane* pane = view.FindPaneWithId(PaneIDT(id))) pane->SetCaption(text);
}

// A typed address, kept without a password.
void TakeAddress(LControl* field, LStr255& address) {
    // Without a field the stored address stays as it is.
    if (field == nullptr) return;
    LStr255 typed;
    field->GetCaption(typed);
    address = WithoutStoredPassword(typed);
}

// A whole number typed in a field; false while the text is no number (empty, say).
bool ReadWholeNumber(LControl& control, int32_t& value) {
    auto* field = dynamic_cast<LEditText*>(&control);
    // A control that is no edit field gives its numeric value directly, with none of the checks
    // below.
    if (field == nullptr) {
        value = control.GetNumericValue();
        return true;
    }
    char text[64];
    int32_t length = 0;
    field->GetText(text, sizeof text, length);
    // The length is held to 0 to 63 so that the closing zero falls inside the 64-byte buffer: a
    // reported length of 80 puts it at index 63. strtol needs that zero to stop.
    text[std::clamp<int32_t>(length, 0, int32_t(sizeof text) - 1)] = 0;
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    // The first test catches text without digits, the second anything left after them: 12 is
    // taken, 12a is refused. In both refusals value is not written.
    if (end == text || *end != 0) return false;
    // Negative numbers become 0 and numbers too large become 0x7FFFFFFF, so the conversion to 32
    // bits cannot wrap.
    value = int32_t(std::clamp<long>(number, 0, 0x7FFFFFFF));
    return true;
}

void SetValue(LView& view, int32_t id, int32_t value) {
    if (auto* control = PaneIn<LControl>(view, id)) control->SetNumericValue(value);
}

// The control that sent the message (controls send themselves as the second value).
LControl* Sender(const TMessage& message) { return reinterpret_cast<LControl*>(message.GetSecondValue()); }

// A save dialog for a snapshot file; false (the file kept) for a cancel.
bool AskSnapshotFile(int16_t promptItem, FSSpec& file) {
    FileDialogRecord dialog;
    dialog.SetTitle(LStr255(kSceneToolTextsListID, promptItem));
    FSSpec chosen{};
    LStr255 name;
    // The dialog fills a local record, so a cancel cannot leave file half changed.
    if (!dialog.AskSave(chosen, name, LStr255(), nullptr)) return false;
    file = chosen;
    return true;
}

// The panes of one snapshot output: its file switch, button and name, its upload switch
// and address.
struct OutputPanes {
    int32_t fileBox, fileButton, fileName, uploadBox, addressField;
};
constexpr OutputPanes kPictureOutput{kImageFileBox, kImageFileButton, kImageFileName, kImageUploadBox,
                                     kImageAddressField};
constexpr OutputPanes kSecondOutput{kSecondFileBox, kSecondFileButton, kSecondFileName, kSecondUploadBox,
                                    kSecondAddressField};

void ShowOutput(LView& view, const OutputPanes& panes, bool toFile, const FSSpec& file, bool upload,
                const LString& address) {
    // The two switches are independent: toFile enables the file button, upload enables the address
    // field. The file name and address are shown even while their switches are off.
    SetValue(view, panes.fileBox, toFile ? 1 : 0);
    Enable(view, panes.fileButton, toFile);
    SetCaptionToName(view, panes.fileName, file);
    SetValue(view, panes.uploadBox, upload ? 1 : 0);
    SetCaption(view, panes.addressField, address);
    Enable(view, panes.addressField, upload);
}

}  // namespace

void TSituationOptions::AttachPanes(LView& view) {
    TOptions::AttachPanes(view);
    // Panes absent from the layout are skipped. The two file-name panes are not in the list, as
    // they only display.
    for (int32_t id : kListenedPanes)
        if (auto* control = PaneIn<LControl>(view, id)) control->AttachListener(this);
}

void TSituationOptions::UpdatePanes(LView& view) {
    TOptions::UpdatePanes(view);
    // The base class has already restored listening, so it is stopped again here; otherwise the
    // writes below could come back through ReceiveMessage and overwrite the settings being shown.
    const bool listening = IsListening();
    StopListening();
    // Without an associated scene that is a pane, the width and height panes keep what they show.
    if (auto* scene = dynamic_cast<LPane*>(GetAssociatedScene())) {
        int16_t width = 0, height = 0;
        scene->CopyFrameSize(width, height);
        SetValue(view, kSceneWidthPane, width);
        SetValue(view, kSceneHeightPane, height);
    }
    SetValue(view, kHudBox, hudShown ? 1 : 0);
    // The fraction is dropped for display only: a period of 2.9 shows as 2, while snapshotPeriod
    // stays 2.9.
    SetValue(view, kPeriodField, int32_t(std::trunc(snapshotPeriod)));
    SetValue(view, kLocationBox, locationFlag ? 1 : 0);
    ShowOutput(view, kPictureOutput, imageToFile, imageFile, imageUpload, imageUploadAddress);
    ShowOutput(view, kSecondOutput, secondToFile, secondFile, secondUpload, secondUploadAddress);
    SetValue(view, kSceneSizeBox, sceneSizeFlag ? 1 : 0);
    SetValue(view, kNearObjectsBox, nearObjectsShown ? 1 : 0);
    SetValue(view, kNearObjectsField, nearObjectsLimit);
    Enable(view, kNearObjectsField, nearObjectsShown);
    SetListening(listening);
}

void TSituationOptions::ReceiveMessage(TMessage* message) {
    // Has to come first, before the message's second value is taken for a live control.
    if (DyingBroadcaster(message) != nullptr) return;
    const int32_t number = message->GetNumber();
    // Worked out for each message but used only by the check box cases, where a first value of 1
    // means ticked.
    const bool on = message->GetFirstValue() == 1;
    // Only the panes listened to send themselves along; other senders' values are no panes.
    const bool fromPane = std::find(std::begin(kListenedPanes), std::end(kListenedPanes), number) != std::end(kListenedPanes);
    LControl* sender = fromPane ? Sender(*message) : nullptr;
    // The dependent panes are looked up from the sender's root view. If there is none, the setting
    // is still taken and only the panes stay unchanged.
    LView* panel = sender != nullptr ? dynamic_cast<LView*>(sender->GetRootView()) : nullptr;
    // A switch whose pane enables another pane of the panel.
    auto switchWith = [&](bool& field, int32_t dependent) {
        // The setting is stored before the pane is looked for, so it does not depend on the layout
        // having the dependent pane.
        field = on;
        if (panel != nullptr) Enable(*panel, dependent, on);
    };
    switch (number) {
        case kHudBox: hudShown = on; break;
        case kSceneSizeBox: sceneSizeFlag = on; break;
        case kLocationBox: locationFlag = on; break;
        case kImageFileBox: switchWith(imageToFile, kImageFileButton); break;
        case kSecondFileBox: switchWith(secondToFile, kSecondFileButton); break;
        case kImageUploadBox:
            switchWith(imageUpload, kImageAddressField);
            // Runs only when the upload is switched on, with the address stored so far; switching
            // it off just clears the flag and disables the field.
            if (on) PrepareSnapshotUpload(imageUploadAddress);
            break;
        case kSecondUploadBox:
            switchWith(secondUpload, kSecondAddressField);
            if (on) PrepareSnapshotUpload(secondUploadAddress);
            break;
        case kNearObjectsBox: switchWith(nearObjectsShown, kNearObjectsField); break;
        // A typed 0 reads as a number and is raised to 1, and anything above
        // kLongestSnapshotPeriod is cut to it.
        case kPeriodField:
            // A whole number of seconds, at least one; what does not read as one keeps the period.
            if (int32_t seconds = 0; sender != nullptr && ReadWholeNumber(*sender, seconds))
                snapshotPeriod = std::clamp(double(seconds), 1.0, kLongestSnapshotPeriod);
            break;
        case kNearObjectsField:
            // Zero is allowed here. ReadWholeNumber has already raised negative text to 0, so only
            // the upper bound is applied.
            if (int32_t count = 0; sender != nullptr && ReadWholeNumber(*sender, count))
                nearObjectsLimit = std::min(count, kMaxNearObjects);
            break;
        case kSecondFileButton:
            // The dialog is asked first and stores the file by itself; the test for the panel
            // decides only whether the new name can be shown.
            if (AskSnapshotFile(kSecondFilePromptItem, secondFile) && panel != nullptr)
                SetCaptionToName(*panel, kSecondFileName, secondFile);
            break;
        case kImageFileButton:
            if (AskSnapshotFile(kImageFilePromptItem, imageFile)) {
                // Pictures are written only under a picture's name.
                if (!IsSnapshotPictureName(imageFile)) {
                    // The ending is added to the whole name, so a refused name such as sky becomes
                    // sky.jpg. The path is a copy of its own, because the next call writes over
                    // imageFile, from which it was built.
                    const std::string path = std::string(reinterpret_cast<const char*>(imageFile.name + 1), imageFile.name[0]) + ".jpg";
                    MakeFileSpecFromPath(path.c_str(), &imageFile);
                }
                // Comes after the ending is settled, so the caption shows the name that is really
                // kept.
                if (panel != nullptr) SetCaptionToName(*panel, kImageFileName, imageFile);
            }
            break;
        case kImageAddressField: TakeAddress(sender, imageUploadAddress); break;
        case kSecondAddressField: TakeAddress(sender, secondUploadAddress); break;
        // Numbers without a case, the width and height panes among them, go to the base class, and
        // the return leaves out the redraw below.
        default: TOptions::ReceiveMessage(message); return;
    }
    // Reached from each case that ends in break, so a cancelled save dialog or a refused number
    // also asks for a redraw.
    RedrawAssociatedScene();
}
