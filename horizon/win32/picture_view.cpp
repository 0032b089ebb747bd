/*
 * Shows an image in a pane that can be zoomed and moved, through OpenGL when it is available and
 * enabled. Setting an image only records it; the loading happens in DrawPicture at the next draw.
 * The geometry object holds centre and zoom and picks the part of the image to show. Listeners are
 * told when a new image has been loaded or the zoom has changed.
 */
#include "horizon/win32/picture_view.h"

#include <cstring>

#include "foundation/values/rgb_color.h"
#include "render/port/tavrin_gdi.h"

namespace {
constexpr int32_t kPicturePreset = 5;
bool SameSpec(const FSSpec& a, const FSSpec& b) {
    // The names are counted strings: lengths are compared first, then just that many bytes, so
    // whatever lies behind a name does not matter.
    return a.vRefNum == b.vRefNum && a.parID == b.parID && a.name[0] == b.name[0] &&
           std::memcmp(a.name + 1, b.name + 1, a.name[0]) == 0;
}
}  // namespace

void TQTImageView::SetImageFile(const FSSpec& file, bool reload) {
    mImageFile = file;
    mReloadImage = reload;
}

FRect TQTImageView::Frame() {
    QDRect frame;
    GetFrameRectLocal(frame);
    return FRect(frame);
}

bool TQTImageView::AttachOpenGLDrawer() {
    // Can be called repeatedly: an active drawer is not attached a second time. The result says
    // whether OpenGL is in use.
    if (OpenGLEnabledInPreferences() && !mDrawer.IsActive()) mDrawer.AttachToView(this);
    return mDrawer.IsActive();
}

bool TQTImageView::EstablishFocus(LPane* pane) {
    const bool focused = LView::EstablishFocus(pane);
    // Focusing in the middle of a frame selects this view's drawer again, so what follows still
    // goes into that frame.
    if (mDrawer.IsActive() && mDrawer.InFrame()) TTavrinGDI::Get().UseGLContext(&mDrawer);
    return focused;
}

FRect TQTImageView::DrawingFrame() {
    const FRect frame = Frame();
    if (!mDrawer.IsActive() || TTavrinGDI::Get().GetDrawer() != &mDrawer) return frame;
    // Under the view's own drawer the origin is the view's corner: a frame of (10, 20, 110, 220)
    // becomes (0, 0, 100, 200).
    return FRect(0.0f, 0.0f, frame.bottom - frame.top, frame.right - frame.left);
}

void TQTImageView::DrawContent() {
    if (!mDrawer.IsActive()) {
        DrawPicture(Frame());
        return;
    }
    // A frame is already open, and whoever opened it also ends and swaps it.
    if (mDrawer.InFrame()) {
        DrawPicture(DrawingFrame());
        return;
    }
    mDrawer.BeginFrame();
    try {
        DrawPicture(DrawingFrame());
    } catch (...) {
        // The frame is closed on failure too, or the next draw would find it still open and never
        // swap it. The unfinished picture is not shown.
        mDrawer.EndFrame();
        throw;
    }
    mDrawer.EndFrame();
    EstablishFocus(nullptr);
    mDrawer.SwapBuffers();
}

void TQTImageView::DrawPicture(const FRect& frame) {
    if (mReloadImage) {
        mImage.ReleaseImage();
        mLoadedFile = FSSpec{};
    }
    if (mImageFile.name[0] > 0) {
        // The image is loaded again only for a forced reload, another file or a missing image.
        // After a failed load mLoadedFile is not updated, so the next draw tries again.
        const bool same = !mReloadImage && SameSpec(mLoadedFile, mImageFile) && mImage.IsLoaded();
        // Cleared before listeners hear of the change, so a redraw they cause does not load the
        // image once more.
        mReloadImage = false;
        if (!same && mImage.LoadImageFile(mImageFile, 2, 0, false)) {
            mLoadedFile = mImageFile;
            // A new image starts with fresh centre and zoom, reset before the message so that
            // listeners read the new values.
            mGeometry.Reset();
            TMessage changed(msg_PictureViewChanged);
            SendToListeners(&changed);
        }
        if (mImage.IsLoaded()) {
            mImage.DrawQuad(frame, mGeometry.VisibleSourceRect(FRect(mImage.GetBounds())), kPicturePreset, 0);
            DrawOverlay();
        }
    } else {
        TTavrinGDI::Get().SetDrawColor(&kWhiteRGB);
        TTavrinGDI::Get().FillRectNoOutline(frame);
    }
    // Also clears a reload asked for with no file set.
    mReloadImage = false;
}

// Moving the centre, here or in SetCentreV, redraws without a message; only SetZoom tells the
// listeners.
void TQTImageView::SetCentreH(double h) {
    mGeometry.SetCentreH(h);
    DrawPane(nullptr, true, true);
}

void TQTImageView::SetCentreV(double v) {
    mGeometry.SetCentreV(v);
    DrawPane(nullptr, true, true);
}

void TQTImageView::SetZoom(double factor, double v, double h) {
    mGeometry.SetZoom(factor, v, h);
    TMessage changed(msg_PictureViewChanged);
    SendToListeners(&changed);
    DrawPane(nullptr, true, true);
}

void TQTImageView::ZoomAboutViewCentre(double factor) {
    // The middle of the view is turned into image coordinates with the old zoom, before SetZoom
    // changes it.
    const FPoint middle = mGeometry.ViewToImage((Frame().top + Frame().bottom) / 2.0, (Frame().left + Frame().right) / 2.0, Frame());
    SetZoom(factor, middle.v, middle.h);
}

FPoint TQTImageView::ImageToView(double v, double h) { return mGeometry.ImageToView(v, h, Frame()); }
FPoint TQTImageView::ViewToImage(double v, double h) { return mGeometry.ViewToImage(v, h, Frame()); }
