// A custom catalogue's frame in a scene: the scene's projection, star canvas and print state,
// and a canvas that draws symbols and outlines through the drawing port (OpenGL when a drawer
// is active, GDI otherwise) and object images from the handler's image folder.
#include <map>
#include <memory>

#include "layers/custom/custom_di.h"
#include "layers/custom/custom_handler.h"
#include "layers/custom/custom_layer.h"
#include "layers/custom/custom_options.h"
#include "render/colour/float_colour.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/texture.h"
#include "render/port/line_pen.h"
#include "render/port/tavrin_gdi.h"
#include "scene/labels/name_list.h"
#include "scene/layers/sky_background.h"
#include "scene/pane/scene.h"
#include "scene/situation/apparent_direction.h"
#include "scene/situation/situation.h"
#include "stars/layer/star_layer.h"

namespace {

// Both numbers are handed to the drawing port as presets: the first for dots, lines and ellipses,
// the second for image quads.
constexpr int32_t kLinePreset = 1;
constexpr int32_t kPicturePreset = 3;
// Quads run top-left, bottom-left, bottom-right, top-right; the image quad pairs these
// texture corners (v, h) with them, the picture upright.
constexpr FPoint kWhole[4] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};

TFloatColour Float(const TRGBColor& c) { return TFloatColour::FromRGB(c); }

// The images of a catalogue's objects by key; a key whose file is missing or unreadable stays
// without image for the run.
std::map<std::pair<TCustomLH*, uint32_t>, std::unique_ptr<TTexture>>& ImageCache() {
    // The handler is part of the key, so equal texture keys of two catalogues get separate slots.
    // The map is a function-local static, built on first use and kept until the program ends, so
    // loaded textures outlive the canvas that asked for them.
    static std::map<std::pair<TCustomLH*, uint32_t>, std::unique_ptr<TTexture>> cache;
    return cache;
}

// Built for a single Draw call, it borrows the scene, the handler and the star canvas, all of
// which must outlive it. The image methods answer false when there is no picture, leaving it to
// the caller to draw something else or nothing.
class TSceneCustomCanvas : public TCustomCanvas {
public:
    TSceneCustomCanvas(TScene& scene, TCustomLH& handler, TStarCanvas* stars, bool software)
        : mScene(scene), mHandler(handler), mStars(stars), mSoftware(software) {}

    void DrawDot(FPoint centre, float size, const TRGBColor& colour, bool circle) override {
        Lines();
        TTavrinGDI& gdi = TTavrinGDI::Get();
        if (circle) {
            gdi.DrawCircle(centre, size / 2.0f, Float(colour), 1.0f, false);
        } else if (mSoftware) {
            // A software frame's dot is one pixel square whatever size was asked for: a centre at
            // v 10, h 20 fills v 10 to 11 and h 20 to 21.
            gdi.FillQuad(centre, FPoint{centre.v + 1, centre.h}, FPoint{centre.v + 1, centre.h + 1},
                         FPoint{centre.v, centre.h + 1}, kLinePreset, Float(colour));
        } else {
            // The size is a diameter: 6 reaches 3 pixels to each side of the centre.
            const float r = size / 2.0f;
            gdi.SetDrawColor(&colour);
            gdi.FillEllipse(FRect(centre.v - r, centre.h - r, centre.v + r, centre.h + r));
        }
    }
    void DrawLine(FPoint from, FPoint to, const TRGBColor& colour, float width) override {
        Lines();
        DrawClippedLine(from, to, Float(colour), width, 0);
    }
    void DrawOutline(const FPoint* points, int32_t count, const TRGBColor& colour, float width) override {
        for (int32_t i = 0; i < count; ++i) DrawLine(points[i], points[(i + 1) % count], colour, width);
    }
    void DrawInscribedEllipse(const std::array<FPoint, 4>& quad, const TRGBColor& colour) override {
        Lines();
        // The mean of the corners is the ellipse's centre. The call below needs its leading
        // colons, since the plain name would find this method instead of the free function.
        const FPoint centre{(quad[0].v + quad[1].v + quad[2].v + quad[3].v) / 4,
                            (quad[0].h + quad[1].h + quad[2].h + quad[3].h) / 4};
        ::DrawInscribedEllipse(true, &colour, false, nullptr, quad[0], quad[1], quad[2], quad[3], centre);
    }
    bool DrawImage(const CustomObjectRecord& record, const std::array<FPoint, 4>& quad, bool typePicture,
                   double brightness) override {
        TTexture* texture = typePicture ? TypePictureOf(record.GetType()) : ImageOf(record);
        if (texture == nullptr) return false;
        TTavrinGDI::Get().DrawImageQuad(texture, kPicturePreset, brightness, quad[0], quad[1], quad[2], quad[3],
                                        mScene.GetScreenEnvironment(), kWhole, nullptr);
        return true;
    }
    // The type's picture at its own size, centred on the point.
    bool DrawTypePicture(FPoint centre, int32_t type) override {
        TTexture* texture = TypePictureOf(type);
        if (texture == nullptr) return false;
        const QDRect& bounds = texture->GetBounds();
        // Half the picture's extents: one 32 wide and 20 high, centred on v 100, h 200, covers v
        // 90 to 110 and h 184 to 216.
        const float w = float(bounds.right - bounds.left) / 2, h = float(bounds.bottom - bounds.top) / 2;
        TTavrinGDI::Get().DrawImageQuad(texture, kPicturePreset, 1.0, FPoint{centre.v - h, centre.h - w},
                                        FPoint{centre.v + h, centre.h - w}, FPoint{centre.v + h, centre.h + w},
                                        FPoint{centre.v - h, centre.h + w}, mScene.GetScreenEnvironment(), kWhole,
                                        nullptr);
        return true;
    }
    // May be null when the scene target supplied no star canvas.
    TStarCanvas* Stars() override { return mStars; }

private:
    // Selects the untextured line preset before a dot, line or ellipse; outlines get it through
    // DrawLine. Without an active drawer there is no mode to set and the call does nothing.
    void Lines() {
        if (TOpenGLDrawer* gl = TTavrinGDI::Get().GetDrawer()) {
            gl->SetMode(kLinePreset);
            gl->DisableTexturing();
        }
    }
    TTexture* ImageOf(const CustomObjectRecord& record) {
        // Indexing creates an empty slot for a new key, so an empty pointer here means that this
        // image has not been tried yet.
        auto& slot = ImageCache()[{&mHandler, record.GetTextureKey()}];
        // A filled slot with no width is the mark of an earlier failed attempt; it answers null
        // without going back to the file.
        if (slot) return slot->GetBounds().right > 0 ? slot.get() : nullptr;
        // The texture goes into the slot before the file is looked for, so both failure returns
        // below leave the mark behind. Stored only on success, a missing file would be searched
        // for again at each drawing.
        slot = std::make_unique<TTexture>();
        FSSpec spec;
        if (mHandler.LocateImageFile(record, spec) != 0) return nullptr;
        uint8_t level = TTexture::kFull;
        if (!slot->LoadImageFile(spec, level, 0, false)) return nullptr;
        return slot.get();
    }

    TTexture* TypePictureOf(int32_t type) {
        TTexture* texture = mHandler.GetTypePicture(type);
        // A texture without extent counts as no picture, the same test as for object images.
        return texture != nullptr && texture->GetBounds().right > 0 ? texture : nullptr;
    }

    TScene& mScene;
    TCustomLH& mHandler;
    TStarCanvas* mStars;
    bool mSoftware;
};

}  // namespace

void TCustomLayer::Draw(TScene* scene, intptr_t, bool) {
    SetScene(scene);
    TSceneStarTarget target;
    // The magnitude frame is required because the faint limit below is computed from it.
    if (scene == nullptr || !SceneStarTarget(scene, target) || target.magnitudes == nullptr) return;
    ApplyLabelFont(scene->IsPrinting() ? scene->GetPrintScaleV() : 1.0);
    TSceneCustomCanvas canvas(*scene, *static_cast<TCustomLH*>(GetHandler()), target.canvas,
                              !scene->IsOpenGLActive() && !scene->IsPrinting());
    // The view keeps only pointers to this projection and to the canvas, so both must stay alive
    // until DrawFrame has returned.
    TApparentProjection seen = SeenProjection(*target.projection, GetSituation());
    TCustomView view;
    view.projection = &seen;
    view.canvas = &canvas;
    view.viewRect = scene->GetViewRectF();
    // Sets two fields at once: the limit is returned and view.reference is filled through the
    // second argument.
    view.faintLimit = FaintLimit(*target.magnitudes, view.reference);
    view.levelLimit = SkyLevelLimit();
    view.printing = scene->IsPrinting();
    view.whiteBackground = target.whiteSky;
    // The target's scale counts only on paper; a screen frame uses 1.
    view.drawingScale = view.printing ? target.drawingScale : 1.0;
    view.softwareFrame = !scene->IsOpenGLActive() && !view.printing;
    view.collectLabels = target.collectLabels;
    view.sceneId = reinterpret_cast<uintptr_t>(scene);
    // Must be a named object: a temporary would be destroyed at the end of this line, before
    // DrawFrame runs.
    TLinePenClip clip(view.viewRect);
    DrawFrame(view);
    // Star drawing collected by the canvas is flushed before the labels are handed to the scene.
    if (target.canvas != nullptr) target.canvas->Flush();
    if (std::unique_ptr<TNameList> labels = TakeLabels()) HandStarLabelsToScene(scene, labels);
    TTavrinGDI::Get().SetPenSize(FPoint{1, 1});
}

// The options compute the whole range; the lesser bound is needed for the call but dropped here.
int16_t TCustomLayer::FaintLimit(const TMagnitudeFrame& magnitudes, int16_t& reference) const {
    int16_t lesser = 0;
    return mOptions->GetMagnitudeRange(magnitudes, reference, lesser);
}

int16_t TCustomLayer::SkyLevelLimit() const {
    if (TSituation* situation = GetSituation())
        if (const TSkyBackground* sky = situation->GetSkyBackground()) return sky->GetSkyMagnitude();
    // Without a situation or a sky background, the limit is the one a fresh TCustomView starts
    // with.
    return TCustomView().levelLimit;
}

bool TCustomLayer::ShowsObject(const TSelection& object, TScene* scene) const {
    TSceneStarTarget target;
    if (scene == nullptr || !SceneStarView(scene, target) || target.magnitudes == nullptr) return false;
    int16_t reference = 0;
    // Uses the same two limits as Draw, so the answer follows the current magnitude settings and
    // sky; the reference value is not needed.
    return ShowsObject(object, FaintLimit(*target.magnitudes, reference), SkyLevelLimit());
}

TSelection* TCustomLayer::FindObjectAt(TScene* scene, int32_t v, int32_t h, bool, double) {
    TSceneStarTarget target;
    if (scene == nullptr || !SceneStarView(scene, target)) return nullptr;
    TApparentProjection seen = SeenProjection(*target.projection, GetSituation());
    // PickAt takes x before y, hence h before v. With no list it returns the object found, and
    // release passes its ownership to the caller, who gets null when nothing is hit.
    return PickAt(seen, float(h), float(v), nullptr, 0.0).release();
}

void TCustomLayer::ForEachObjectInView(TSelectionList& list, TScene* scene, float x, float y, double radius) {
    TSceneStarTarget target;
    if (scene == nullptr || !SceneStarView(scene, target)) return;
    TApparentProjection seen = SeenProjection(*target.projection, GetSituation());
    // With a list given, the finds are gathered there and the return value is not used.
    PickAt(seen, x, y, &list, radius);
}
