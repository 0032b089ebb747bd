// Pictures of what the scene has just drawn: a request that the next frame fulfils at its
// end (read back from OpenGL, or taken from the offscreen surface), stamped with the
// program's logo in the bottom-right corner.
#include <algorithm>

#include "foundation/core/lstring.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/find_data_file.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/texture.h"
#include "render/pictures/picture_export_dialog.h"
#include "render/pictures/picture_utilities.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/pane/scene.h"
#include "scene/view/stamp_logo_margins.h"

namespace {

// These are positions in the program's string lists, the preset the logo is drawn with and the
// quality handed to the JPEG export. The folder and file name are read from the lists just before
// the one lookup, so changing either index has no effect until ForgetStampLogo runs.
constexpr int16_t kLogoFolder = 7;
constexpr int16_t kLogoFileName = 20;
constexpr int32_t kLogoPreset = 3;
constexpr int32_t kJpegQuality = 0x300;

// The one logo of the program: its file is looked up once, and a failed lookup keeps it
// out for the rest of the run.
struct StampLogo {
    // The texture is kept between frames and reloaded only when the wanted size changes. A lookup
    // of 0 means that the file was found; any other value makes DrawStampLogo return before it
    // touches the texture.
    TTexture texture;
    FSSpec file{};
    bool looked = false;
    int16_t lookup = 0;
    uint8_t askedCode = 0;   // the size asked for: an OpenGL texture always loads whole
};

// The logo is created at the first call and never deleted, so its texture's destructor does not
// run during program exit.
StampLogo& Logo() {
    static StampLogo* logo = new StampLogo;
    return *logo;
}

// The part of a frame's picture inside the rectangle (clipped to the frame); consumes the
// picture.
Handle CropPicture(Handle picture, const QDRect& rect, const QDRect& frame) {
    // Both rectangles share one coordinate system, and subtracting the frame's corner turns the
    // rectangle into pixel positions of the picture. With a frame starting at 100 and a rectangle
    // from 90 to 150, left is max(-10, 0) = 0 and right is 50, so 50 columns are kept. A null
    // picture, an unreadable one or an empty overlap gives null.
    if (picture == nullptr) return nullptr;
    PictPixels whole;
    const bool read = PixelsOfPicture(picture, whole);
    // The pixels are already copied into whole, so the handle is disposed here once for the
    // failing and the successful path.
    DisposeMemoryHandle(picture);
    if (!read) return nullptr;
    const int32_t left = std::max<int32_t>(rect.left - frame.left, 0), top = std::max<int32_t>(rect.top - frame.top, 0);
    const int32_t right = std::min<int32_t>(rect.right - frame.left, whole.width);
    const int32_t bottom = std::min<int32_t>(rect.bottom - frame.top, whole.height);
    if (right <= left || bottom <= top) return nullptr;
    PictPixels part;
    part.width = right - left;
    part.height = bottom - top;
    part.pixels.reserve(size_t(part.width) * size_t(part.height));
    for (int32_t v = top; v < bottom; ++v)
        for (int32_t h = left; h < right; ++h) part.pixels.push_back(whole.At(h, v));
    return PictureFromPixels(part);
}

}  // namespace

// ---- requests ----

void TScene::ReleaseCapturedImages() {
    // Both members are set to null after the release, so a repeated call cannot free an image
    // twice.
    DisposeMemoryHandle(mCapturedPicture);
    mCapturedPicture = nullptr;
    if (mCapturedBitmap != nullptr) DeleteObject(mCapturedBitmap);
    mCapturedBitmap = nullptr;
}

// Only flags are set here; FulfilCapture does the work at the end of the next frame. Dropping the
// earlier images means that a Take call never returns a picture from an older request.
void TScene::RequestCapture(bool asPicture) {
    mStampRequested = true;
    mCaptureRequested = true;
    mCaptureAsPicture = asPicture;
    ReleaseCapturedImages();
}

// The caller becomes the owner of the handle, which is null when no frame has fulfilled the
// request. The request is withdrawn either way.
Handle TScene::TakeCapturedPicture() {
    mCaptureRequested = false;
    Handle picture = mCapturedPicture;
    mCapturedPicture = nullptr;
    return picture;
}

HBITMAP TScene::TakeCapturedBitmap(bool& flag) {
    mCaptureRequested = false;
    HBITMAP bitmap = mCapturedBitmap;
    mCapturedBitmap = nullptr;
    flag = mCapturedBitmapFlag;
    return bitmap;
}

// ---- frames drawn at once ----

bool TScene::DrawCaptureFrame() {
    // On success the offscreen buffer is still held, and the caller must release it once it has
    // taken its image. On false nothing is held. The drawing mode is forced to normal for this one
    // frame and then restored.
    if (mPrinting) return false;
    QDRect frame;
    GetFrameRectLocal(frame);
    if (!HoldOffscreenBuffer(frame, QDPoint{})) return false;
    mCapturing = true;
    const uint8_t saved = mDrawingMode;
    mDrawingMode = kNormalDrawing;
    mFullRedraw = true;
    try {
        DrawNow();
    } catch (...) {
        // A failing frame must not leave the scene in capture mode or the buffer held, so all
        // three are undone before the exception goes on to the caller.
        mDrawingMode = saved;
        mCapturing = false;
        ReleaseOffscreenBuffer(frame, QDPoint{});
        throw;
    }
    GdiFlush();
    mDrawingMode = saved;
    mCapturing = false;
    return true;
}

Handle TScene::CaptureViewPicture() {
    RequestCapture(true);
    if (!DrawCaptureFrame()) {
        // No frame was drawn, so the request is withdrawn here; otherwise the next ordinary frame
        // would fulfil it.
        mCaptureRequested = false;
        return nullptr;
    }
    Handle picture = TakeCapturedPicture();
    ReleaseOffscreenBuffer(QDRect{}, QDPoint{});
    InvalidateFrame();
    return picture;
}

HBITMAP TScene::CaptureViewBitmap() {
    RequestCapture(false);
    if (!DrawCaptureFrame()) {
        mCaptureRequested = false;
        return nullptr;
    }
    bool flag = false;
    HBITMAP bitmap = TakeCapturedBitmap(flag);
    ReleaseOffscreenBuffer(QDRect{}, QDPoint{});
    InvalidateFrame();
    return bitmap;
}

void TScene::RedrawImmediately() {
    if (!DrawCaptureFrame()) return;
    ReleaseOffscreenBuffer(QDRect{}, QDPoint{});
}

Handle TScene::CaptureViewAsJpeg() {
    Handle picture = CaptureViewPicture();
    if (picture == nullptr) return nullptr;
    // The handle starts empty and the export fills it. On success it belongs to the caller.
    Handle jpeg = NewMemoryHandle(0);
    if (jpeg == nullptr) {
        DisposeMemoryHandle(picture);
        return nullptr;
    }
    // The export consumes the picture whatever its outcome.
    if (!ExportPictureToHandle(jpeg, picture, kJpegQuality, 'JPEG')) {
        DisposeMemoryHandle(jpeg);
        return nullptr;
    }
    return jpeg;
}

void TScene::ExportViewAsImage() {
    Handle picture = CaptureViewPicture();
    if (picture != nullptr) ExportPictureWithDialog(picture);
}

// ---- the frame's part ----

void TScene::FulfilCapture(bool useOpenGL, bool fullFrame) {
    // The order matters: the logo is drawn first, so that the movie frame and the picture read
    // back below contain it. At most one logo is drawn per frame: a due movie frame goes first,
    // then a pending rectangle, then the whole frame.
    if (mPrinting) return;
    QDRect frame;
    GetFrameRectLocal(frame);
    const bool movieFrame = IsMovieFrameDue(fullFrame);
    if (movieFrame) {
        const QDRect r = GetMovieRect();
        DrawStampLogo(QDPoint{r.bottom, r.right}, r);
        AddMovieFrame(useOpenGL);
    } else if (mCapturePending) {
        DrawStampLogo(QDPoint{mPendingRect.bottom, mPendingRect.right}, mPendingRect);
    } else if (mStampRequested || (!IsRecordingMovie() && GetSceneFramePreferences().stampEveryFrame)) {
        DrawStampLogo(QDPoint{frame.bottom, frame.right}, frame);
    }
    // A stamp request lasts one frame, even when the logo went into a movie or pending rectangle
    // instead.
    mStampRequested = false;
    DrawMovieCaptureFrame();
    if (!mCaptureRequested && !mCapturePending) return;
    Handle picture = nullptr;
    if (useOpenGL) {
        if (TOpenGLDrawer* drawer = TTavrinGDI::Get().GetDrawer()) picture = drawer->ReadBackView();
    } else if (mEnvironment && mEnvironment->IsDrawable()) {
        // GDI batches its drawing calls, so they are flushed before the surface's pixels are read.
        GdiFlush();
        picture = mEnvironment->MakePicture();
    }
    // A pending rectangle takes this frame's picture for itself and returns, leaving
    // mCaptureRequested as it was.
    if (mCapturePending) {
        mCapturePending = false;
        DisposeMemoryHandle(mPendingPicture);
        mPendingPicture = CropPicture(picture, mPendingRect, frame);
        return;
    }
    if (mCaptureAsPicture) {
        mCapturedPicture = picture;
    } else if (picture != nullptr) {
        mCapturedBitmap = PictureToBitmap(picture);   // consumes the picture
        mCapturedBitmapFlag = false;
    }
    // The request ends even when no picture could be made, so it is not retried on every following
    // frame.
    mCaptureRequested = false;
}

void TScene::SetCapturePending(const QDRect& rect) {
    mCapturePending = true;
    mPendingRect = rect;
    ForceFullRedraw();
    InvalidateFrame();
}

void TScene::ClearCapturePending() {
    mCapturePending = false;
    EstablishFocus(nullptr);
}

void TScene::AfterCapture() {
    if (mPendingPicture != nullptr) {
        Handle picture = mPendingPicture;
        // The member is cleared before the dialog opens, so a call made while the dialog is up
        // finds nothing to export again.
        mPendingPicture = nullptr;
        ExportPictureWithDialog(picture);   // consumes it
    }
    ReportFailedMovie();
}

void TScene::DrawStampLogo(QDPoint corner, const QDRect& rect) {
    StampLogo& logo = Logo();
    if (!logo.looked) {
        // This is set before the lookup, so a failure is remembered as well and the disk is not
        // searched on every frame.
        logo.looked = true;
        logo.lookup = FindDataFile(kDataFolderKind, LStr255(kFolderNamesListID, kLogoFolder),
                                   LStr255(kGeneralTextsListID, kLogoFileName), logo.file, true);
    }
    if (logo.lookup != 0) return;
    const int32_t width = rect.right - rect.left;
    // A rectangle 329 wide gets the half size and one 330 wide the full size.
    const uint8_t code = width < 330 ? TTexture::kHalf : TTexture::kFull;
    if (!logo.texture.IsLoaded() || logo.askedCode != code) {
        logo.texture.ReleaseImage();
        logo.askedCode = code;
        // Unlike a failed lookup, a failed load is tried again at the next stamp, because the
        // texture is still not loaded.
        if (!logo.texture.LoadImageFile(logo.file, code, 0, false)) return;
    }
    const QDPoint margin = StampLogoMargins(width);
    // The picture's own size, halved in narrow frames whichever way the texture was loaded.
    const QDPoint extent = logo.texture.GetScaledExtent();
    const int divisor = code == TTexture::kHalf ? 2 : 1;
    // The corner is the bottom right one, and the logo extends up and left from it after the
    // margin. With right at 800, a margin of 10 and a logo 100 wide, it spans 690 to 790, or 740
    // to 790 when halved.
    const float bottom = float(corner.v - margin.v), right = float(corner.h - margin.h);
    const float top = bottom - float(extent.v / divisor), left = right - float(extent.h / divisor);
    const FPoint t[4] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    TTavrinGDI::Get().DrawImageQuad(&logo.texture, kLogoPreset, 1.0, FPoint{top, left}, FPoint{bottom, left},
                                    FPoint{bottom, right}, FPoint{top, right}, mEnvironment.get(), t, nullptr);
}

// Clearing looked makes the next stamp search for the file again, which also lifts an earlier
// failed lookup.
void ForgetStampLogo() {
    StampLogo& logo = Logo();
    logo.texture.ReleaseImage();
    logo.looked = false;
    logo.lookup = 0;
    logo.askedCode = 0;
}
