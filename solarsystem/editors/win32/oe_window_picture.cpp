// The surface picture of the orbital-elements window: the body's own picture or the
// program's map of it, and the buttons that copy, paste, clear and choose the user's own.
#include <string>

#include "ephemeris/bodies/static_planet.h"
#include "foundation/os/event_record.h"
#include "framework/attachments/drawing_attachments.h"
#include "framework/controls/control.h"
#include "framework/files/file_dialog.h"
#include "framework/framework_string_lists.h"
#include "framework/windows/alert.h"
#include "horizon/win32/picture_view.h"
#include "render/opengl/tiled_images.h"
#include "render/pictures/picture_utilities.h"
#include "scene/pane/scene.h"
#include "solarsystem/editors/win32/oe_window.h"
#include "solarsystem/surface/win32/surface_images.h"
#include "solarsystem/surface/win32/user_surface_images.h"

namespace {

// Shows the surface picture of the edited body and carries out the four picture buttons.
// HandlePictureControl changes the stored user picture, which is filed under the body's name, and
// afterwards brings the buttons, the picture pane and the preview up to date. UpdatePicture looks
// the image up afresh each time, so the pane follows whatever picture the body has at that moment.
constexpr uint32_t kPictureID = FourCC("Pic1"), kFrameID = FourCC("Fra1");
constexpr uint32_t kCopyID = FourCC("Cop1"), kPasteID = FourCC("Pas1"), kClearID = FourCC("Cle1");
constexpr uint32_t kChooseID = FourCC("Set1");
// The refusal of a picture file: its message and explanation.
constexpr int16_t kRefusedPictureItem = 34, kRefusedPictureExplanationItem = 33;

}  // namespace

// Meant to run once per window, since each call attaches another border to the frame.
void TOEWindow::FillPicture() {
    UpdatePicture(false);
    if (LPane* frame = FindPaneWithId(PaneIDT(kFrameID))) frame->Attach(new LBorderAttachment(nullptr, nullptr, nullptr));
    for (uint32_t id : {kCopyID, kPasteID, kClearID, kChooseID})
        if (auto* button = Find<LControl>(id)) button->AttachListener(this);
    UpdatePictureButtons();
}

// Only a user body can have a picture of its own; for others the Clear button stays disabled.
bool TOEWindow::HasOwnPicture() const {
    TStaticPlanet* body = GetBody();
    return body != nullptr && body->IsUserBody() && HasUserImage(body->Name());
}

void TOEWindow::UpdatePicture(bool redraw) {
    auto* view = Find<TQTImageView>(kPictureID);
    TStaticPlanet* body = GetBody();
    if (view == nullptr || body == nullptr) return;
    FSSpec spec{};
    std::string file;
    // The path runs from the body's image to its file and on to a file spec. If any step fails,
    // the spec is emptied again, so a half-filled one never reaches the view.
    TMipMappedTiledImage* image = FindSurfaceImage(*body);
    if (image == nullptr || !image->GetReferenceTileSpec(file) || MakeFileSpecFromPath(file.c_str(), &spec) != noErr)
        spec = FSSpec{};   // no picture: the view shows none
    view->SetImageFile(spec, true);
    if (redraw) view->InvalidateFrame();
}

void TOEWindow::UpdatePictureButtons() {
    if (auto* paste = Find<LControl>(kPasteID)) paste->EnablePane();
    if (auto* clear = Find<LControl>(kClearID)) {
        if (HasOwnPicture())
            clear->EnablePane();
        else
            clear->DisablePane();
    }
}

// The file is tested before anything changes, so a refused picture leaves the pane as it was. This
// only displays the file; the caller stores it for the body.
bool TOEWindow::ShowPictureFile(uint32_t paneID, const FSSpec& file) {
    if (!IsUsablePictureFile(FileSpecPath(file))) {
        ShowListNoteAlert(kProgramMessagesListID, kRefusedPictureItem, kRefusedPictureExplanationItem);
        return false;
    }
    FlagCommandStatusRefresh(true);
    if (auto* view = Find<TQTImageView>(paneID)) {
        view->SetImageFile(file, true);
        view->InvalidateFrame();
    }
    if (mScene != nullptr) mScene->InvalidateFrame();
    return true;
}

// Answers false for an ID that is no picture button, which lets ReceiveMessage try the body
// controls next.
bool TOEWindow::HandlePictureControl(uint32_t id) {
    TStaticPlanet* body = GetBody();
    if (body == nullptr) return false;
    switch (id) {
        case kCopyID: {
            FSSpec shown{};
            if (auto* view = Find<TQTImageView>(kPictureID)) view->GetImageFile(shown);
            // The first byte of the name is its length; at zero the view shows no file and nothing
            // is copied. Copying changes nothing on the body, so the updates below are skipped.
            if (shown.name[0] > 0) CopyImageFileToClipboard(shown);
            return true;
        }
        case kPasteID:
            AddUserImageFromClipboard(body->Name());
            break;
        case kClearID:
            RemoveUserImage(body->Name());
            break;
        case kChooseID: {
            FSSpec chosen{};
            LStr255 name;
            FileDialogRecord dialog;
            // A cancelled dialog ends the test before ShowPictureFile runs. Cancelled or refused,
            // the click still counts as handled and nothing is stored.
            if (!dialog.AskOpenMovieOrImage(chosen, false, true, name) || !ShowPictureFile(kPictureID, chosen))
                return true;
            AddUserImageFromFile(FileSpecPath(chosen), body->Name());
            break;
        }
        default:
            return false;
    }
    // Runs after the store has changed, because both calls ask it again: after Clear the button
    // goes grey and the pane falls back to whatever image is found for the body.
    UpdatePictureButtons();
    UpdatePicture(true);
    // The preview's globe wears the new picture.
    RequestRefresh(false);
    return true;
}
