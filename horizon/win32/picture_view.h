#pragma once
// TQTImageView: a pane of the window layouts that shows one picture file scaled to the pane,
// with its own zoom and centre; a new picture or zoom is told to its listeners (10010).
#include "horizon/picture_view_geometry.h"
#include "foundation/messaging/broadcaster.h"
#include "framework/views/view.h"
#include "horizon/horizon_messages.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/texture.h"
#include "toolbox/file_spec.h"

inline constexpr uint32_t kPictureViewClassID = 0x51506963;   // 'QPic'

class TQTImageView : public LView, public LBroadcaster {
public:
    explicit TQTImageView(LStream* stream) : LView(stream) {}
    TQTImageView(const PaneRecord& pane, const ViewRecord& view) : LView(pane, view) {}

    // Draws nothing: the caller refreshes the pane.
    void SetImageFile(const FSSpec& file, bool reload);
    void GetImageFile(FSSpec& file) const { file = mImageFile; }
    void DrawContent() override;
    void OnHide() override {}
    bool EstablishFocus(LPane* pane) override;
    // Draws through the pane's own OpenGL context from now on when the preferences allow it;
    // the pane starts on GDI, as the sky window's scene does.
    bool AttachOpenGLDrawer();
    bool IsOpenGLActive() const { return mDrawer.IsActive(); }
    // A caller that has begun a frame of this drawer (to read it back) gets the drawing in it.
    TOpenGLDrawer* GetOpenGLDrawer() { return &mDrawer; }
    // The frame in the coordinates of the drawing under way: the OpenGL context's start at
    // the pane's corner.
    FRect DrawingFrame();
    // Called after the picture is drawn: the map views draw their markings here.
    virtual void DrawOverlay() {}

    const TPictureViewGeometry& Geometry() const { return mGeometry; }
    void SetCentreH(double h);
    void SetCentreV(double v);
    void SetZoom(double factor, double v, double h);
    void ZoomAboutViewCentre(double factor);
    FPoint ImageToView(double v, double h);
    FPoint ViewToImage(double v, double h);

private:
    FRect Frame();
    void DrawPicture(const FRect& frame);

    TPictureViewGeometry mGeometry;
    TOpenGLDrawer mDrawer;
    TTexture mImage;
    FSSpec mImageFile{};
    FSSpec mLoadedFile{};
    bool mReloadImage = true;
};
