/*
 * Draws icon and picture panes from resources or image files. An LPicture takes its image size
 * from the toolbox picture with its ID, both when it is built and when the ID changes. On drawing,
 * the user value selects the source, and a failed file search changes that value so that the
 * toolbox picture takes over. The file finder is one static pointer shared by all LPicture
 * objects.
 */
#include "framework/panes/picture_panes.h"
#include "foundation/io/stream.h"
#include "framework/app/program_entry.h"
#include "framework/controls/button_graphics.h"
#include "location/location_string_lists.h"
#include "render/pictures/picture_drawing.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/pict_record.h"
#include "toolbox/resource_files.h"
#include <string>

namespace {

constexpr int32_t kGreyIconValue = 7809;
constexpr int16_t kPictureFolderKind = 1;

LPicture::DataFileFinder gDataFileFinder = nullptr;

Handle ToolboxPicture(int16_t id) { return GetResource(FourCC("PICT"), id); }

}  // namespace

// ---- LIconPane ----------------------------------------------------------------------------

LIconPane::LIconPane(LStream* stream) : LPane(stream) { mIconID = stream->ReadShort(); }

LIconPane::LIconPane(const PaneRecord& pane, int16_t iconID) : LPane(pane), mIconID(iconID) {}

void LIconPane::DrawContent() {
    QDRect frame;
    GetFrameRectLocal(frame);
    // This user value alone changes the draw colour; otherwise the icon is drawn with the colour
    // already set.
    if (GetUserValue() == kGreyIconValue) {
        static constexpr TRGBColor kGrey{0xCAA9, 0xCAA9, 0xCAA9};
        TTavrinGDI::Get().SetDrawColor(&kGrey);
    }
    DrawIconResourceIn(mIconID, frame);
}

// ---- LPicture -----------------------------------------------------------------------------

void LPicture::SetDataFileFinder(DataFileFinder finder) { gDataFileFinder = finder; }

// The picture ID follows the view's own data in the stream, so the LView constructor must read
// first.
LPicture::LPicture(LStream* stream) : LView(stream) {
    mPictureID = stream->ReadShort();
    FitImageToPicture();
}

LPicture::LPicture(const PaneRecord& pane, const ViewRecord& view, int16_t pictureID)
    : LView(pane, view), mPictureID(pictureID) {
    FitImageToPicture();
}

void LPicture::SetPictureID(int16_t id) {
    mPictureID = id;
    FitImageToPicture();
}

void LPicture::FitImageToPicture() {
    SetRefreshWholeOnResize(false);
    PictPixels image;
    // The toolbox picture is looked up whatever the user value is. When its pixels cannot be had,
    // the image keeps its previous size.
    if (GetToolboxPicturePixels(ToolboxPicture(mPictureID), image)) SetImageSize(image.width, image.height, false);
}

void LPicture::DrawContent() {
    const QDRect destination{0, 0, mHeight, mWidth};
    if (GetUserValue() == kFromImageFile) {
        LStr255 subfolder, name;
        subfolder.AssignStringListItem(kDataFoldersListID, 5);
        LStr255 suffix;
        suffix.AssignStringListItem(kDataFoldersListID, 6);
        // The file is named by the picture's number: ID 128 gives "128" followed by the suffix
        // from the string list.
        const std::string number = std::to_string(mPictureID);
        name.AssignRaw(number.data(), number.size());
        name.Append(suffix);
        FSSpec spec;
        if (gDataFileFinder != nullptr && gDataFileFinder(kPictureFolderKind, subfolder, name, spec) == 0)
            DrawImageFile(spec, destination);
        else
            SetUserValue(kFromToolboxPicture);   // for good: later drawings skip the search
    }
    // The user value is read again here, so a file search that just failed goes on to draw the
    // toolbox picture in the same call.
    if (GetUserValue() == kFromToolboxPicture) {
        // A missing toolbox picture draws nothing; the bitmap resource is not tried in its place.
        if (Handle picture = ToolboxPicture(mPictureID)) DrawPictureViaOffscreen(picture, destination);
        return;
    }
    DrawBitmapResource();
}

// The bitmap is clipped to the frame, not stretched; with kBitmapBottom its lower part shows.
void LPicture::DrawBitmapResource() {
    HINSTANCE module = gProgramInstance != nullptr ? gProgramInstance : GetModuleHandleA(nullptr);
    // The cast keeps the ID in the 16-bit range of integer resource names: -1 becomes 65535
    // instead of a sign-extended pointer value.
    auto bitmap = static_cast<HBITMAP>(
        LoadImageA(module, MAKEINTRESOURCEA(uint16_t(mPictureID)), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | LR_DEFAULTSIZE));
    if (bitmap == nullptr) return;
    HDC target = TTavrinGDI::Get().CurrentDC();
    if (target != nullptr) {
        // The port's device context maps local coordinates itself: local (0, 0) is the place.
        const POINT place{0, 0};
        HDC memory = CreateCompatibleDC(target);
        HGDIOBJ old = SelectObject(memory, bitmap);
        // Both contexts use one mapping mode, so the logical size passed to BitBlt means the same
        // extent in each.
        SetMapMode(memory, GetMapMode(target));
        // A size, not a place: converted as the span between two points, so the context's
        // origin does not shrink it.
        POINT span[2] = {{0, 0}, {mWidth, mHeight}};
        DPtoLP(target, span, 2);
        const POINT size{span[1].x - span[0].x, span[1].y - span[0].y};
        POINT source{0, 0};
        if (GetUserValue() == kBitmapBottom) {
            BITMAP info{};
            GetObjectA(bitmap, sizeof info, &info);
            // Counted in pixels: a bitmap 100 high in a frame 40 high starts at row 60. The
            // conversion to logical units follows.
            source.y = info.bmHeight - mHeight;
        }
        DPtoLP(memory, &source, 1);
        BitBlt(target, place.x, place.y, size.x, size.y, memory, source.x, source.y, SRCCOPY);
        // The bitmap must leave the memory context before that is deleted, and GDI cannot delete a
        // bitmap that is still selected, so DeleteObject comes last.
        SelectObject(memory, old);
        DeleteDC(memory);
    }
    DeleteObject(bitmap);
}
