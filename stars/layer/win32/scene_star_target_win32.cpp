#include <GL/gl.h>

#include <memory>
#include <vector>

#include "foundation/io/find_data_file.h"
#include "foundation/time/flowing_time.h"
#include "foundation/values/rgb_color.h"
#include "framework/panes/pane.h"
#include "location/location_string_lists.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/star_dot_layer.h"
#include "render/opengl/texture.h"
#include "render/pixels/pixel_formats.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/labels/name_list.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "scene/view/grid_projection.h"
#include "stars/layer/star_layer.h"

namespace {

void FillBlackDiscThroughPort(FPoint centre, float diameter) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const float r = diameter / 2.0f;
    gdi.SetDrawColor(&kBlackRGB);
    gdi.FillEllipse(FRect(centre.v - r, centre.h - r, centre.v + r, centre.h + r));
}

// Star discs plotted as anti-aliased dots into the scene's software frame; marks through
// the drawing port, which draws into the same frame.
class TEnvironmentStarCanvas : public TStarCanvas {
public:
    void DrawStarDisc(FPoint point, float size, uint32_t colour, bool) override {
        if (mEnvironment == nullptr) return;
        const int32_t x256 = int32_t(point.h * 256.0f), y256 = int32_t(point.v * 256.0f);
        const int32_t s256 = int32_t(size * 256.0f);
        mEnvironment->PlotStarDot(s256, y256, x256, colour);
    }
    // The port's drawing is finished before the pixels are touched again.
    void DrawMarkLine(FPoint from, FPoint to, const TFloatColour& colour) override {
        TTavrinGDI::Get().DrawLine(from, to, colour, 1.0f, 0);
        GdiFlush();
    }
    void FillBlackDisc(FPoint centre, float diameter) override {
        FillBlackDiscThroughPort(centre, diameter);
        GdiFlush();
    }
    void SetEnvironment(TScreenEnvironment* environment) { mEnvironment = environment; }

private:
    TScreenEnvironment* mEnvironment = nullptr;
};

// The planet-host mark picture, shared by every scene and kept to the end of the run; a file
// that was not found is not looked for again.
struct TMarkPicture {
    std::unique_ptr<TTexture> texture;
    bool missing = false;
};
TMarkPicture gMarkPicture;

constexpr int16_t kPictureFolderItem = 5;
constexpr int16_t kMarkPictureItem = 13;

TTexture* MarkPicture() {
    if (gMarkPicture.texture == nullptr) gMarkPicture.texture = std::make_unique<TTexture>();
    TTexture& texture = *gMarkPicture.texture;
    if (texture.GetGLTexture() == 0 && !gMarkPicture.missing) {
        FSSpec spec;
        if (FindDataFile(kDataFolderKind, LStr255(kDataFoldersListID, kPictureFolderItem),
                         LStr255(kDataFoldersListID, kMarkPictureItem), spec, false) != 0)
            gMarkPicture.missing = true;
        else
            texture.LoadImageFile(spec, TTexture::kFull, 0, false);
    }
    // A picture that could not be loaded draws nothing stale: the caller draws an outline.
    return texture.GetGLTexture() != 0 ? &texture : nullptr;
}

// The stars of an OpenGL frame: the software frame's anti-aliased dots, plotted into memory
// and added to the frame at the flush, so that both ways of drawing show the same stars (a
// sprite spreads a faint star's light and dims it, and a frame of sprites showed a fraction
// of the stars of the same view drawn without OpenGL). A busy frame takes the sprites,
// gathered and drawn in batches.
class TOpenGLStarCanvas : public TStarCanvas {
public:
    void DrawStarDisc(FPoint point, float size, uint32_t colour, bool busy) override {
        if (!busy) {
            mDots.Plot(point, size, colour, mWidth, mHeight);
            return;
        }
        mSprites.push_back(SpriteOf(point, size, colour));
        if (mSprites.size() >= kSpritesPerBatch) DrawBatch();
    }
    void DrawMarkLine(FPoint from, FPoint to, const TFloatColour& colour) override {
        if (mDrawer != nullptr) mDrawer->DrawLine(from, to, colour, 1.0f, 0);
    }
    void FillBlackDisc(FPoint centre, float diameter) override { FillBlackDiscThroughPort(centre, diameter); }
    bool DrawMarkPicture(FPoint centre, float half, const TFloatColour& colour) override {
        TTexture* picture = mDrawer != nullptr ? MarkPicture() : nullptr;
        if (picture == nullptr) return false;
        mDrawer->SetMode(MapImageFormatCode(2));
        mDrawer->BindTexture(picture->GetGLTexture());
        glColor4f(colour.red, colour.green, colour.blue, colour.alpha);
        glBegin(GL_QUADS);
        glTexCoord2f(0.0f, 0.0f);
        glVertex2f(centre.h - half, centre.v - half);
        glTexCoord2f(0.0f, 1.0f);
        glVertex2f(centre.h - half, centre.v + half);
        glTexCoord2f(1.0f, 1.0f);
        glVertex2f(centre.h + half, centre.v + half);
        glTexCoord2f(1.0f, 0.0f);
        glVertex2f(centre.h + half, centre.v - half);
        glEnd();
        return true;
    }
    bool UsesOpenGL() const override { return true; }
    void Flush() override {
        if (mDrawer != nullptr && !mSprites.empty()) mDrawer->DrawStars(mSprites, false);
        mSprites.clear();
        if (mDrawer != nullptr) mDots.Draw(*mDrawer);
    }
    // A full batch is drawn and handed to the driver while the layer gathers the next, so that
    // a software rasteriser's threads work alongside; the marks drawn meanwhile find the
    // render state they had.
    void DrawBatch() {
        if (mDrawer == nullptr) return;
        const int32_t mode = mDrawer->CurrentMode();
        mDrawer->DrawStars(mSprites, false);
        mSprites.clear();
        glFlush();
        if (mode > 0) mDrawer->SetMode(mode);
    }
    void SetDrawer(TOpenGLDrawer* drawer) {
        mDrawer = drawer;
        mSprites.clear();
        int16_t width = 0, height = 0;
        if (drawer != nullptr && drawer->GetView() != nullptr) drawer->GetView()->CopyFrameSize(width, height);
        mWidth = width;
        mHeight = height;
    }

private:
    static TStarSprite SpriteOf(FPoint centre, float size, uint32_t colour) {
        if (colour == 0) colour = 0xFFFFFF;
        constexpr float k = 1.0f / 255.0f;
        return TStarSprite{centre, size,
                           TFloatColour(float(colour >> 16 & 0xFF) * k, float(colour >> 8 & 0xFF) * k,
                                        float(colour & 0xFF) * k, 1.0f)};
    }

    TStarDotLayer mDots;
    int32_t mWidth = 0, mHeight = 0;
    static constexpr size_t kSpritesPerBatch = 16384;
    TOpenGLDrawer* mDrawer = nullptr;
    std::vector<TStarSprite> mSprites;
};

// The scene's two candidate slots, which keep the nearest objects of their rectangles.
class TSceneStarProbes : public TStarProbes {
public:
    bool WouldAccept(FPoint point, double lightYears) const override {
        for (int i = 0; i < 2; ++i) {
            const TSceneCandidateSlot& slot = mScene->GetCandidate(i);
            if (lightYears < slot.score && slot.rect.left <= point.h && point.h < slot.rect.right &&
                slot.rect.top <= point.v && point.v < slot.rect.bottom)
                return true;
        }
        return false;
    }
    void Offer(FPoint point, double lightYears, std::unique_ptr<TSelection> star) override {
        mScene->ReserveLabelArea(point.v, point.h, lightYears, star);
    }
    void SetScene(TScene* scene) { mScene = scene; }

private:
    TScene* mScene = nullptr;
};

TEnvironmentStarCanvas gCanvas;
TOpenGLStarCanvas gOpenGLCanvas;
TSceneStarProbes gProbes;

}  // namespace

bool SceneStarView(TScene* scene, TSceneStarTarget& target) {
    if (scene == nullptr) return false;
    auto* projection = dynamic_cast<TGridProjection*>(&scene->GetProjector());
    if (projection == nullptr) return false;
    target.projection = projection;
    int16_t width = 0, height = 0;
    scene->GetFrameSize(width, height);
    target.view = VRect(0, 0, height, width);
    if (TSituation* situation = scene->GetSituation())
        if (TFlowingTime* time = situation->GetTime()) target.centuriesTT = time->GetJulianCenturiesTT();
    target.whiteSky = scene->IsDrawingOnWhite();
    target.drawingScale = scene->GetPrintScaleH();
    target.magnitudes = scene;
    return true;
}

bool SceneStarTarget(TScene* scene, TSceneStarTarget& target) {
    if (scene == nullptr) return false;
    // The scene's projector draws the catalogues once it provides the grid projection.
    if (dynamic_cast<TGridProjection*>(&scene->GetProjector()) == nullptr) return false;
    if (scene->IsOpenGLActive() && !scene->IsPrinting()) {
        TOpenGLDrawer* drawer = TTavrinGDI::Get().GetDrawer();
        if (drawer == nullptr || !drawer->InFrame()) return false;
        gOpenGLCanvas.SetDrawer(drawer);
        target.canvas = &gOpenGLCanvas;
        target.pixelFormat = kPixelFormatBGRA;   // colours as 0xRRGGBB
    } else {
        TScreenEnvironment* environment = scene->GetScreenEnvironment();
        if (environment == nullptr || !environment->IsDrawing()) return false;
        environment->BuildStarLevelTable();
        gCanvas.SetEnvironment(environment);
        target.canvas = &gCanvas;
        target.pixelFormat = environment->GetPixelFormat();
    }
    target.collectLabels = scene->IsCollectingLabelSources();
    if (scene->ArePickRectsActive()) {
        gProbes.SetScene(scene);
        target.probes = &gProbes;
    }
    return SceneStarView(scene, target);
}

void ForgetPlanetHostMarkPicture() { gMarkPicture = TMarkPicture{}; }

void HandStarLabelsToScene(TScene* scene, std::unique_ptr<TNameList>& labels) {
    if (scene != nullptr && labels != nullptr) scene->AddLabelSource(labels);
}
