/*
 * Runs the window in which one image of a list is placed on the sky, from building it out of its
 * layout to keeping, undoing or deleting the work. EditImage and OpenNewImageEditor make the
 * window, start an edit session, build a preview scene and only then connect the panes and show
 * the window. Buttons and keys both end in ApplyEditKey, which changes the image through the
 * session and posts the undo step. The session owns the image's fate: Finish tells it to keep,
 * cancel or delete, and closes the window.
 */
#include "app/media/win32/image_editor.h"
#include "framework/commander/key_codes.h"
#include "app/app_services.h"

#include <algorithm>
#include <cmath>

#include "foundation/messaging/multi_undoer.h"
#include "foundation/os/window_placement.h"
#include "framework/app/application.h"
#include "framework/layout/class_registry.h"
#include "framework/windows/alert.h"
#include "framework/windows/dialog_handler.h"
#include "layers/constellations/constellation_layer.h"
#include "layers/constellations/constellation_selection.h"
#include "layers/images/image_edit_action.h"
#include "layers/images/image_handler.h"
#include "layers/images/image_keys.h"
#include "layers/images/image_layer.h"
#include "layers/images/image_selection.h"
#include "layers/images/image_texts.h"
#include "app/media/image_preview_sky.h"
#include "app/media/win32/image_details_dialog.h"
#include "panels/neo_slider.h"
#include "scene/layers/handler_list.h"
#include "scene/options/options.h"
#include "scene/pane/scene.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_windows.h"
#include "scene/situation/situation.h"
#include "render/pictures/picture_utilities.h"
#include "toolbox/win32/system_events.h"

namespace {

// Set when an editor's creation completes and cleared by that editor's destructor, so it never
// outlives the window it points to.
TImageEditor* gOpenEditor = nullptr;
// Where the last editor stood (its content in screen coordinates); the next one opens at
// that size. The preferences' placement when the program has set one.
// The preferences' placement of the editors, else one kept for the run.
TWindowPlacement gRunPlacement;

// Asked anew at each use, so a placement the program sets later is picked up by both
// StorePlacement and MakeEditor.
TWindowPlacement& Placement() {
    TWindowPlacement* kept = AppServices().imageEditorPlacement;
    return kept != nullptr ? *kept : gRunPlacement;
}

// Takes exactly four characters and the terminator; a literal of another length does not compile.
// Being constexpr, it can stand in the case labels of ReceiveMessage.
constexpr uint32_t PaneId(const char (&s)[5]) { return FourCC(s); }

struct TKeyOfButton {
    uint32_t pane;
    unsigned char key;
};
// Read in two places: SetUpPreview hands the preview to each of these buttons, and ReceiveMessage
// turns a button's message number, which equals its pane id, into the edit key. A button left out
// of here gets neither.
constexpr TKeyOfButton kButtonKeys[] = {
    {PaneId("PosL"), 28}, {PaneId("PosR"), 29}, {PaneId("PosU"), 30}, {PaneId("PosD"), 31},
    {PaneId("Smal"), 'u'}, {PaneId("Larg"), 'i'}, {PaneId("LRSm"), 'd'}, {PaneId("LRLg"), 's'},
    {PaneId("UDSm"), 'c'}, {PaneId("UDLg"), 'x'}, {PaneId("RTLe"), 't'}, {PaneId("RTRt"), 'r'},
    {PaneId("FlHo"), 'h'}, {PaneId("FlVe"), 'v'}, {PaneId("BesV"), 'p'},
};

constexpr uint16_t kControlKeyModifier = 0x1000;
constexpr int32_t kCopyCommand = 113, kPasteCommand = 114, kClearCommand = 115;

void RefreshOpenEditor() {
    if (gOpenEditor != nullptr) gOpenEditor->RedrawPreview();
    TScene::RedrawAllScenes(false);
}

// No superview is named here; the scene finds its parent through the default superview that
// SetUpPreview sets around the construction. All four sides are bound, so the preview follows the
// size of its place.
PaneRecord PreviewRecord(int16_t width, int16_t height) {
    PaneRecord record;
    record.width = width;
    record.height = height;
    record.visible = 1;
    record.enabled = 1;
    record.superViewID = -1;
    record.bindings[0] = record.bindings[1] = record.bindings[2] = record.bindings[3] = 1;
    return record;
}

}  // namespace

TImageEditor* TImageEditor::GetOpenEditor() { return gOpenEditor; }

TImageEditor::TImageEditor(LStream* stream) : LDialogBox(stream) {}

// The order matters: the placement is read while the window still exists, and the details dialogs,
// which point to this editor, close before its session and preview go.
TImageEditor::~TImageEditor() {
    StorePlacement();
    // A newer editor may have taken the pointer over; then it is left alone.
    if (gOpenEditor == this) gOpenEditor = nullptr;
    CloseImageDetailsOf(*this);
    if (mSession) mSession->DiscardBackup();
    // The preview is a pane of this window and goes with it; its situation after.
    if (mPreview != nullptr) {
        // Deleted by hand because mSituation, which the scene uses, is destroyed right after this
        // body, before the base class gets to the window's remaining panes.
        delete mPreview;
        mPreview = nullptr;
    }
}

void TImageEditor::OnCreationComplete() {
    LDialogBox::OnCreationComplete();
    // Must exist before SetUpPreview, which gives it to the preview scene.
    mSituation = std::make_unique<TSituation>(this);
    gOpenEditor = this;
    // Takes the actions ApplyEditKey submits, so each editor has an undo list of its own.
    Attach(new TMultiUndoer, nullptr, true);
    const struct {
        uint32_t pane;
        int16_t item;
    } helps[] = {{PaneId("Date"), 1}, {PaneId("DSSd"), 2}, {PaneId("File"), 3}, {PaneId("PosL"), 4},
                 {PaneId("PosR"), 4}, {PaneId("PosU"), 4}, {PaneId("PosD"), 4}};
    for (const auto& help : helps)
        if (LPane* pane = FindPaneWithId(PaneIDT(help.pane))) pane->SetHelpString(kImageEditorHelpListID, help.item);
}

void TImageEditor::SetEditorTitle(const LString& name) {
    LStr255 title(kLayerMenuTextsListID, kImageEditorTitleItem);
    title.ReplaceCharWithString('*', name);
    SetCaption(title);
}

// Called after SetUpPreview has filled the controls, so the values written there do not come back
// through this connection as changes by the user.
void TImageEditor::ListenToPanes() {
    try {
        ConnectListenerToPanes(this, this, kImageEditorLayout);
    } catch (...) {
        // Without its listener list the editor still hears OK and Cancel.
    }
}

// Listening is what lets ReceiveMessage forget the scene when it dies while the editor is still
// open. Null is allowed; Finish then changes no document selection.
void TImageEditor::ListenToDocumentScene(TScene* scene) {
    mDocumentScene = scene;
    if (scene != nullptr) scene->AttachListener(this);
}

void TImageEditor::EditExistingImage(TScene* scene, TImageLH& handler, int32_t number) {
    ListenToDocumentScene(scene);
    mSession = TImageEditSession::EditExisting(handler, number);
    // Without a session the window stays without an image, and ReceiveMessage lets OK and Cancel
    // do nothing but close it.
    if (!mSession) return;
    SetEditorTitle(mSession->GetImage()->name);
    if (LPane* remove = FindPaneWithId(kImageEditorDeletePane)) remove->ShowPane();
    SetUpPreview();
    ListenToPanes();
}

// Seeds the new image from the selected object as seen in the scene's situation: direction,
// magnitude, name, apparent size and constellation.
void TImageEditor::StartNewImage(TScene* scene, const TSelection& selection, TImageLH& handler) {
    ListenToDocumentScene(scene);
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    TNewImageSource source;
    selection.GetDirection(situation, source.direction, 0.0);
    source.magnitude = selection.GetVisualMagnitude(situation);
    selection.GetName(source.name, situation);
    source.apparentSize = selection.GetAngularDiameter(situation);
    // The constellation keeps its default when there is no situation, no constellation layer or no
    // constellation found at that direction.
    if (situation != nullptr)
        if (auto* constellations = dynamic_cast<TConstellationLayer*>(situation->FindLayer(kConstellationLayerKind)))
            if (auto found = constellations->IdentifyConstellationAt(source.direction))
                source.constellation = found->GetIndex();
    mSession = TImageEditSession::StartNew(handler, source);
    SetEditorTitle(mSession->GetImage()->name);
    // An image that is still new cannot be deleted; ConfirmDelete refuses it as well.
    if (LPane* remove = FindPaneWithId(kImageEditorDeletePane)) remove->HidePane();
    SetUpPreview();
    ListenToPanes();
}

// Builds the scene on the first call only; a later call reuses it and sets the buttons, sky and
// transparency controls again from the session's image.
void TImageEditor::SetUpPreview() {
    if (!mSession || mSession->GetImage() == nullptr) return;
    if (mPreview == nullptr) {
        auto* place = dynamic_cast<LView*>(FindPaneWithId(kImageEditorScenePane));
        if (place == nullptr) return;
        QDRect frame{};
        place->GetFrameRectLocal(frame);
        // The default superview is shared by all pane construction, so it is put back at once;
        // otherwise panes made later would land inside the preview's place.
        LView* saved = LPane::GetDefaultSuperView();
        LPane::SetDefaultSuperView(place);
        mPreview = new TScene(PreviewRecord(int16_t(frame.right - frame.left), int16_t(frame.bottom - frame.top)),
                              ViewRecord{}, mSituation.get(), -1.0, false);
        LPane::SetDefaultSuperView(saved);
        // The scene is constructed in code and not read from the layout, so its creation is
        // completed and it is shown here.
        mPreview->CompleteCreation();
        mPreview->ShowPane();
    }
    // The buttons act on the preview.
    for (const auto& button : kButtonKeys)
        if (auto* associate = dynamic_cast<TImageEditorButton*>(FindPaneWithId(PaneIDT(button.pane))))
            associate->SetScene(mPreview);
    PreparePreviewSituation();
    const TImageObject* image = mSession->GetImage();
    // With OpenGL the transparency is a plain on or off, otherwise a slider; only the control that
    // applies is visible.
    if (mPreview->IsOpenGLActive()) {
        if (LPane* slider = FindPaneWithId(kImageEditorSliderView)) slider->HidePane();
        if (LPane* back = FindPaneWithId(kImageEditorBackPane)) {
            // Any transparency but 0 shows as on. A stored 37 gives 1 and stays 37 until the user
            // changes the box, when OnTransparency writes 10 or 0.
            back->SetNumericValue(image->transparency != 0 ? 1 : 0);
            back->ShowPane();
        }
    } else {
        if (LPane* slider = FindPaneWithId(kImageEditorSliderView)) slider->ShowPane();
        if (LPane* value = FindPaneWithId(kImageEditorSliderPane)) value->SetNumericValue(image->transparency);
        if (LPane* back = FindPaneWithId(kImageEditorBackPane)) back->HidePane();
    }
    ShowPictureState();
    // Copy and Clear depend on the session's picture, so their status is asked for again.
    FlagCommandStatusRefresh(true);
}

void TImageEditor::PreparePreviewSituation() {
    TImageLH* handler = mSession->GetHandler();
    PrepareImagePreviewSky(*mSituation, handler->GetKindId());
    auto selection = std::make_unique<TImageSelection>(mSession->GetNumber(), handler->GetKindId());
    // The situation gets the selection before the next call moves it away; in the other order the
    // pointer would be null here.
    mSituation->SetSelection(selection.get());
    // The preview looks at the image, zoomed to it.
    mPreview->SetTrackedObject(std::move(selection), true, false, true);
    mPreview->ForceFullRedraw();
}

// To be called after whatever may have added or removed the picture file, since nothing else
// updates this pane.
void TImageEditor::ShowPictureState() {
    LPane* has = FindPaneWithId(kImageEditorHasPicturePane);
    if (has == nullptr) return;
    if (mSession && mSession->HasPictureFile()) has->ShowPane();
    else has->HidePane();
}

void TImageEditor::RedrawPreview() {
    if (mPreview == nullptr) return;
    mPreview->ForceFullRedraw();
    mPreview->DrawNow();
}

// Common end of the edit buttons, the keys and OK. The step comes from the preview's current
// scale, so the zoom decides how far one press goes, and control selects the other step size.
void TImageEditor::ApplyEditKey(unsigned char key, bool control) {
    TImageObject* image = GetCurrentImage();
    if (image == nullptr || mPreview == nullptr) return;
    const double step = image->EditStep(mPreview->GetProjector().GetScale(), control);
    // The session knows no preview, so the field of view is read from the scene here before the
    // key is passed on.
    if (key == 'p' || key == 'P') image->preferredFieldOfView = mPreview->GetFieldOfViewExtents(true).horizontal;
    // The session may give no action, and then there is nothing to undo. An action's ownership
    // goes to the undo machinery with release.
    if (std::unique_ptr<TImageEditAction> action = mSession->ApplyEditKey(key, step))
        SubmitUndoableAction(action.release());
    RedrawPreview();
    TScene::RedrawAllScenes(false);
}

// Its caller ReceiveMessage has already turned away the case of no image, so the pointer is used
// untested.
void TImageEditor::OnTransparency(int32_t message) {
    TImageObject* image = GetCurrentImage();
    if (message == int32_t(kImageEditorBackPane)) {
        const LPane* back = FindPaneWithId(kImageEditorBackPane);
        image->transparency = back != nullptr && back->GetNumericValue() == 1 ? 10 : 0;
    } else {
        auto* slider = dynamic_cast<TNeoSlider*>(FindPaneWithId(kImageEditorSliderPane));
        // While the thumb is being dragged nothing is changed; the value is taken once the drag is
        // over.
        if (slider == nullptr || slider->IsDragging()) return;
        // The fraction is cut off and the low byte kept: 37.8 becomes 37.
        image->transparency = uint8_t(int32_t(std::trunc(slider->GetHighValue())) & 0xFF);
    }
    // Purged before the redraw, so that the preview is not drawn with textures made for the old
    // transparency.
    image->PurgeTextures();
    RedrawPreview();
}

void TImageEditor::StorePlacement() const {
    const QDRect content = GetContentRectGlobal();
    // An empty rectangle is not kept; the last usable placement stays.
    if (content.right <= content.left || content.bottom <= content.top) return;
    Placement().Keep(content);
}

void TImageEditor::ReceiveMessage(TMessage* message) {
    StorePlacement();
    // Handled before the dispatch, because a dying broadcaster's message is no command. Only the
    // address is compared; the scene itself is no longer used.
    if (LBroadcaster* gone = DyingBroadcaster(message)) {
        if (gone == static_cast<LBroadcaster*>(mDocumentScene)) mDocumentScene = nullptr;
        return;
    }
    if (GetCurrentImage() == nullptr) {
        if (message->GetNumber() == msg_Cancel || message->GetNumber() == msg_OK) PerformClose();
        return;
    }
    const int32_t number = message->GetNumber();
    switch (number) {
    case msg_OK: Finish(msg_OK); return;
    case msg_Cancel: Finish(msg_Cancel); return;
    case int32_t(PaneId("Dele")): ConfirmDelete(); return;
    case int32_t(PaneId("Back")):
    case int32_t(PaneId("BakG")): OnTransparency(number); return;
    case int32_t(PaneId("Deta")): OpenDetails(); return;
    case int32_t(PaneId("File")): ChoosePictureFile(); return;
    case int32_t(PaneId("DSSI")):
        if (WasKeyDownAtMessage(VK_CONTROL)) DownloadSurveyImage();
        else ShowSurveyPicture();
        return;
    case int32_t(PaneId("DSSd")): DownloadSurveyImage(); return;
    default: break;
    }
    // Reached by numbers the switch does not know; those that belong to no edit button go on to
    // the dialog.
    for (const auto& button : kButtonKeys)
        if (int32_t(button.pane) == number) {
            ApplyEditKey(button.key, WasKeyDownAtMessage(VK_CONTROL));
            return;
        }
    LDialogBox::ReceiveMessage(message);
}

// Three outcomes: msg_OK keeps, msg_Cancel restores, and another value, such as the 0 from
// ConfirmDelete, deletes the image. The window closes last, as nothing of the editor may be needed
// after that.
void TImageEditor::Finish(int32_t how) {
    TImageObject* image = GetCurrentImage();
    if (how == msg_OK && image != nullptr) {
        mSession->Keep();
        ApplyEditKey('p', false);   // the preferred field of view from the preview
        TImageLH* handler = mSession->GetHandler();
        if (mDocumentScene != nullptr && mDocumentScene->GetSituation() != nullptr) {
            // The image's layer is switched on in the document's sky and the image selected there,
            // so the result is visible even if the layer was off.
            if (TLayer* layer = mDocumentScene->GetSituation()->FindLayer(handler->GetKindId()))
                if (TOptions* options = layer->GetOptions()) options->SetEnabled(true);
            HidePane();
            TImageSelection shown(mSession->GetNumber(), handler->GetKindId());
            mDocumentScene->GetSituation()->SetSelection(&shown);
        }
    } else if (how == msg_Cancel && mSession) {
        // A false answer means the old picture could not be put back. The user is told, and the
        // editor closes all the same.
        if (!mSession->Cancel()) ShowListNoteAlert(kImageFileMessagesListID, kImagePictureRestoreItem, kImagePictureRestoreItem + 1);
    } else if (mSession) {
        mSession->DeleteImage();
    }
    TScene::RedrawAllScenes(false);
    PerformClose();
}

void TImageEditor::ConfirmDelete() {
    // Purged whatever the answer will be, also when the image is new and no question is asked.
    if (TImageObject* image = GetCurrentImage()) image->PurgeTextures();
    if (!mSession || mSession->IsNew()) return;
    const uint32_t answer = ShowAlertDialog(0, kLayerMenuTextsListID,
                                            LStr255(kLayerMenuTextsListID, kImageDeleteQuestionItem),
                                            LStr255(kLayerMenuTextsListID, kImageDeleteQuestionItem + 1),
                                            kImageDeleteQuestionItem + 2, kAlertKeepTitle, kAlertHideButton);
    // 0 is neither OK nor Cancel, which leads Finish to its deleting branch.
    if (answer == kAlertAnswerOK) Finish(0);
}

void TImageEditor::OpenDetails() {
    if (mSession && mSession->GetImage() != nullptr) TImageDetailsDialog::Open(*this);
}

bool TImageEditor::HandleKey(const ToolboxEventRecord& event) {
    // The arrows come from the keyboard as key codes without a character.
    const unsigned char key = KeyCharacterOf(event.message);
    TImageObject* image = GetCurrentImage();
    if (image != nullptr && mPreview != nullptr) {
        // The key is tried on a scratch copy with a step of 1.0, just to learn whether it edits at
        // all. The real image changes only in ApplyEditKey, with the real step and an undo action;
        // a key that gives kNone goes to the dialog.
        TImageObject probe;
        probe.CopyFrom(*image);
        bool ignored = false;
        if (probe.ApplyEditKey(key, 1.0, ignored) != TImageEdit::kNone) {
            ApplyEditKey(key, (event.modifiers & kControlKeyModifier) != 0);
            return true;
        }
    }
    return LDialogBox::HandleKey(event);
}

// The three picture commands return true even when there was nothing to do, so they are not passed
// on to the dialog's own handling.
bool TImageEditor::HandleCommand(CommandT command, void* parameter) {
    switch (command) {
    case kCopyCommand:
        if (mSession && mSession->HasPictureFile()) {
            std::string path;
            mSession->GetHandler()->MakeImageFilePath(mSession->GetImage()->name, path);
            FSSpec spec{};
            if (MakeFileSpecFromPath(path.c_str(), &spec) == noErr) CopyImageFileToClipboard(spec);
        }
        return true;
    case kPasteCommand:
        // Null asks for the clipboard's picture.
        StorePicture(nullptr);
        RedrawPreview();
        ShowPictureState();
        return true;
    case kClearCommand:
        if (mSession) mSession->DeletePicture();
        RedrawPreview();
        ShowPictureState();
        return true;
    default: return LDialogBox::HandleCommand(command, parameter);
    }
}

// Copy and Clear need a picture file. Paste is always offered; whether the clipboard holds a
// picture is found out only in StorePicture.
void TImageEditor::GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                                    unsigned char* itemText) {
    switch (command) {
    case kCopyCommand:
    case kClearCommand: enabled = mSession && mSession->HasPictureFile(); return;
    case kPasteCommand: enabled = true; return;
    default: LDialogBox::GetCommandStatus(command, enabled, usesMark, mark, itemText); return;
    }
}

// Calls the editor directly with a message on the stack, without the listener connection. The
// message number is what ReceiveMessage looks up in kButtonKeys.
void TImageEditorButton::ForwardToEditor() {
    if (TImageEditor* editor = TImageEditor::GetOpenEditor()) {
        TMessage message(GetValueMessage());
        editor->ReceiveMessage(&message);
    }
}

// ---- opening ----

namespace {

// Gives null when the layout cannot be read or its window is of another class; that window is
// deleted first. The caller shows the editor after filling it.
TImageEditor* MakeEditor() {
    LWindow* window = nullptr;
    try {
        window = LWindow::CreateFromLayout(kImageEditorLayout, gApplication);
    } catch (...) {
        return nullptr;
    }
    auto* editor = dynamic_cast<TImageEditor*>(window);
    if (editor == nullptr) {
        delete window;
        return nullptr;
    }
    // The corner is fixed; from the kept placement only the size is taken.
    editor->MoveToGlobal(QDPoint{40, 10});
    if (const TWindowPlacement& placement = Placement(); placement.IsSet()) {
        // Stays in force if the system does not report a work area.
        RECT area{0, 0, 1024, 768};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
        // A kept width of 1600 on a work area 1366 wide gives 1366. A size that is not positive
        // leaves the layout's own.
        const int width = std::min<int>(placement.right - placement.left, area.right - area.left);
        const int height = std::min<int>(placement.bottom - placement.top, area.bottom - area.top);
        if (width > 0 && height > 0) editor->ResizeContentTo(int16_t(width), int16_t(height));
    }
    return editor;
}

// Null when there is no handler list, no main image list in it, or a handler of another type.
TImageLH* MainImageList() {
    TLHList* list = GetHandlerList();
    return list != nullptr ? dynamic_cast<TImageLH*>(list->FindHandler(GetMainImageListKind())) : nullptr;
}

}  // namespace

TImageEditor* TImageEditor::EditImage(TScene* scene, TImageLH& handler, int32_t number) {
    TImageEditor* editor = MakeEditor();
    if (editor == nullptr) return nullptr;
    editor->EditExistingImage(scene, handler, number);
    editor->ShowPane();
    return editor;
}

TImageEditor* TImageEditor::OpenNewImageEditor(TScene* scene, const TSelection& selection) {
    // Looked up before the window is made, so that without a list no window appears.
    TImageLH* handler = MainImageList();
    if (handler == nullptr) return nullptr;
    TImageEditor* editor = MakeEditor();
    if (editor == nullptr) return nullptr;
    editor->StartNewImage(scene, selection, *handler);
    editor->ShowPane();
    return editor;
}

void RefreshImageEditorViews() { RefreshOpenEditor(); }

// Must run before the first editor is opened: the layout's objects are created by class id through
// this registry.
void InstallImageEditor() {
    RegisterLayoutClass(kImageEditorClassID, MakeLayoutObject<TImageEditor>);
    RegisterLayoutClass(kImageEditorButtonClassID, MakeLayoutObject<TImageEditorButton>);
    RegisterImageDetailsDialog();
}

// Lets the selections' commands open the editor without knowing its class. Each function looks at
// the state when it is called, so the answers follow lists and windows that come and go.
TImageWindowHooks ImageEditorWindowHooks() {
    TImageWindowHooks window;
    window.hasImageList = [] { return MainImageList() != nullptr; };
    window.isOpen = [] { return TImageEditor::GetOpenEditor() != nullptr; };
    window.open = [](TScene* scene, const TSelection& object) { TImageEditor::OpenNewImageEditor(scene, object); };
    return window;
}
