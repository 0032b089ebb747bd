// The image layer's frame: every image of the list as its picture, outline or symbol, with
// its label and its record for the plug-ins.
#include <cmath>
#include <cstring>

#include "foundation/time/localizer.h"
#include "foundation/time/timers.h"
#include "layers/images/image_drawing.h"
#include "layers/images/image_handler.h"
#include "layers/images/image_keys.h"
#include "layers/images/image_layer.h"
#include "layers/images/image_options.h"
#include "layers/images/image_selection.h"
#include "scene/selection/selection_list.h"
#include "plugins/bridge/plugin_hooks.h"
#include "plugins/bridge/plugin_ids.h"
#include "render/port/tavrin_gdi.h"
#include "scene/labels/name_list.h"
#include "scene/pane/scene.h"
#include "scene/situation/apparent_direction.h"
#include "scene/view/projector.h"

namespace {

constexpr double kSearchMargin = 0.051778101142498444;   // 178 arcminutes: the largest Messier picture
constexpr double kSizePerLightYear = 3.065948866717991;

// Complements each 16-bit channel for drawing on white: 65535 becomes 0, so white lines turn
// black.
TRGBColor Inverted(const TRGBColor& c) {
    return TRGBColor(uint16_t(65535 - c.Red()), uint16_t(65535 - c.Green()), uint16_t(65535 - c.Blue()));
}

// For unit vectors this is the sine of the angle between them. It grows with the angle just up to
// 90 degrees, and 170 degrees would score like 10, so both callers first drop directions whose dot
// product is zero or less.
double SineTo(const TCartesian& v, const TCartesian& d) {
    TCartesian cross;
    cross.SetCross(v, d);
    return cross.Length();
}

bool Inside(const FPoint& p, const FRect& r) { return p.h >= r.left && p.h < r.right && p.v >= r.top && p.v < r.bottom; }

}  // namespace

// Makes one pass over the list, trying each image as a picture, then an outline, then a symbol,
// and after that adding its label and plug-in record. The drawn flag keeps outline and symbol off
// a picture already shown.
void TImageLayer::Draw(TScene* scene, intptr_t argument, bool) {
    mLastDrawTime = 0;
    SetScene(scene);
    if (scene == nullptr) return;
    ApplyLabelFont(scene->GetPrintScaleV());
    if (!IsShown()) return;
    TTimer timer;
    const TImageOptions& o = ImageOptions();
    const int32_t kind = GetKindId();
    const bool labelsByName = o.AreLabelsShown() && o.labelNames;
    const bool labelsByText = o.AreLabelsShown() && o.labelTexts && kind != GetMainImageListKind();
    const bool symbols = o.AreLabelsShown() && o.symbols;
    const bool pictures = o.pictures && !scene->IsPrinting();
    const bool onWhite = scene->IsDrawingOnWhite();
    const TFieldOfView field = scene->GetFieldOfViewExtents(false);
    const int32_t alpha = FadedImageAlpha(o.pictureOpacity, std::fmax(field.horizontal, field.vertical));

    std::unique_ptr<TNameList> labels;
    // The list stays null when no label option is on or the scene is not collecting, so the loop
    // needs just the one test.
    if ((labelsByName || labelsByText) && scene->IsCollectingLabelSources())
        labels = std::make_unique<TNameList>(o.labelLimit, LabelFontOf(o.GetTextStyle()), o.GetLabelColour(), true, kind, 0);

    TApparentProjection projector = SeenProjection(scene->GetProjector(), GetSituation());
    const double scale = projector.GetPixelsPerRadian();
    QDRect frame;
    // A partial redraw brings its own rectangle, which then limits the drawing, labels and records
    // alike.
    if (const QDRect* update = FrameUpdateRect(argument)) frame = *update;
    else scene->GetFrameRect(frame);
    const FRect view(frame);
    // A picture can reach into the view while its centre lies outside, so centres are sought in a
    // wider rectangle. At 10000 pixels per radian the margin is 517 pixels.
    const float margin = float(std::trunc(scale * kSearchMargin));
    const FRect search(view.top - margin, view.left - margin, view.bottom + margin, view.right + margin);

    const bool messier = kind == kMessierImageKind;
    const TRGBColor outline = onWhite ? Inverted(o.outlineColour) : o.outlineColour;
    const TRGBColor fillColour = onWhite ? Inverted(o.fillColour) : o.fillColour;
    const TRGBColor labelColour = onWhite ? Inverted(o.GetLabelColour()) : o.GetLabelColour();
    // One record serves the whole pass: the layer's kind and scene are set once, while the fields
    // filled in the loop must be rewritten for each image.
    PluginHookRecord hook{};
    InitHookRecord(hook);
    hook.catalogue = uint32_t(kind);
    hook.scene = GetPluginIds().IdFor(scene, TPluginIdKind::kScene);
    TTavrinGDI& port = TTavrinGDI::Get();

    for (int32_t i = 1; i <= mHandler->GetImageCount(); ++i) {
        TImageObject& image = *mHandler->GetImage(i);
        bool drawn = false;
        int8_t elsewhere = -1;   // looked up only for an image without its picture
        // Looks up the answer at most once per image, though both the outline and the symbol may
        // ask: -1 is not yet known, 0 no, 1 yes.
        auto drawnElsewhere = [&] {
            if (elsewhere < 0) elsewhere = IsDrawnByAnotherLayer(i, scene) ? 1 : 0;
            return elsewhere == 1;
        };
        FPoint point;
        if (projector.ProjectFromFrame(kFrameJ2000, image.Centre(), point) && Inside(point, search)) {
            const double radius = image.AngularRadius() * scale;
            // A zero radius, a picture off the view or a failed load leaves drawn false, and
            // outline or symbol may stand in.
            if (pictures && radius > 0.0) drawn = DrawImagePicture(image, *mHandler, *scene, projector, view, alpha);
            if ((o.outlines || o.fill) && !drawn && !drawnElsewhere()) {
                // An ellipse under 2 pixels in radius would be a mere speck, so on the screen the
                // picture routine is used, with its placeholder for small sizes.
                if (!scene->IsPrinting() && radius < 2.0)
                    DrawImagePicture(image, *mHandler, *scene, projector, view, alpha);
                else
                    DrawImageEllipse(image, projector, o.outlines, outline, o.fill, fillColour);
            }
        }
        TCartesian direction;
        image.GetDirection(direction, messier);
        // The point is projected anew, because symbol, label and record sit at GetDirection's
        // place, which need not be the picture's centre.
        if (!projector.ProjectFromFrame(kFrameJ2000, direction, point) || !Inside(point, search)) continue;
        if (symbols && !drawn && !scene->IsOpenGLActive() && !drawnElsewhere()) {
            port.SetDrawColor(&labelColour);
            DrawImageSymbol(image, *scene, point, view);
        }
        // A symbol just outside may still reach into the view, but a label or record needs the
        // point itself inside.
        if (!Inside(point, view)) continue;
        const uint32_t key = MakeImageObjectKey(kind, i);
        if (labels) {
            LStr255 text;
            image.GetLabelText(text, labelsByName, labelsByText, true);
            // Magnitudes are held in hundredths, so the value passed is four magnitudes brighter
            // than the image's: 8.50, held as 850, goes in as 450.
            labels->AddName(point.v, point.h, text, image.magnitude - 400, false, 0, key, 0, true);
        }
        if (!PluginHooksActive()) continue;
        hook.direction[0] = direction.x;
        hook.direction[1] = direction.y;
        hook.direction[2] = direction.z;
        hook.layerValue24 = key;
        hook.catalogueNumber = i;
        hook.layerValue28 = image.type;
        hook.magnitude = image.magnitude;
        hook.h = int16_t(std::trunc(point.h));
        hook.v = int16_t(std::trunc(point.v));
        // An unknown distance of -1 is raised to 0 here.
        hook.layerValue56 = int32_t(std::trunc(std::fmax(0.0, image.distance * kSizePerLightYear)));
        if (hook.text != nullptr && PluginTextRequested()) {
            LStr255 line;
            FormatPluginDescription(image, kind, line);
            // A Pascal string begins with its length byte, hence the extra 1; up to 256 bytes are
            // copied.
            std::memcpy(hook.text, line.PStringPtr(), size_t(line.Length()) + 1);
        }
        CallHooks(hook, false);
    }
    if (labels) scene->AddLabelSource(labels);
    mLastDrawTime = int32_t(timer.ElapsedMilliseconds());
}

// Picks the one image whose direction lies nearest the point, then tests it against the limit,
// which is compared with a sine and so nearly equals radians for small angles. The caller owns the
// returned selection.
TSelection* TImageLayer::FindObjectAt(TScene* scene, int32_t v, int32_t h, bool, double limit) {
    SetScene(scene);
    if (scene == nullptr || !IsShown()) return nullptr;
    TCartesian point;
    if (!SeenProjection(scene->GetProjector(), GetSituation()).UnprojectFPointToFrame(kFrameJ2000, float(h), float(v), point))
        return nullptr;
    const bool messier = mHandler->GetKindId() == kMessierImageKind;
    int32_t best = 0;
    double bestSine = 1e30;
    for (int32_t i = 1; i <= mHandler->GetImageCount(); ++i) {
        TCartesian d;
        mHandler->GetImage(i)->GetDirection(d, messier);
        if (TCartesian::Dot(point, d) <= 0.0) continue;
        const double s = SineTo(point, d);
        if (s < bestSine) bestSine = s, best = i;
    }
    if (best == 0 || bestSine > limit) return nullptr;
    // The score replaces the bare sine as pick distance, taking in the image's own radius and the
    // size of a pixel.
    const double score =
        ImagePickScore(bestSine, mHandler->GetImage(best)->AngularRadius(), scene->GetProjector().GetRadiansPerPixel());
    auto* selection = new TImageSelection(best, mHandler->GetKindId());
    selection->SetPickDistance(score);
    return selection;
}

// Works like FindObjectAt, but appends every image nearer than the radius, in list order, with the
// plain sine as its pick distance. Here x is horizontal and y vertical.
void TImageLayer::ForEachObjectInView(TSelectionList& list, TScene* scene, float x, float y, double radius) {
    SetScene(scene);
    if (scene == nullptr || !IsShown()) return;
    TCartesian point;
    if (!SeenProjection(scene->GetProjector(), GetSituation()).UnprojectFPointToFrame(kFrameJ2000, x, y, point)) return;
    const bool messier = mHandler->GetKindId() == kMessierImageKind;
    for (int32_t i = 1; i <= mHandler->GetImageCount(); ++i) {
        TCartesian d;
        mHandler->GetImage(i)->GetDirection(d, messier);
        if (TCartesian::Dot(point, d) <= 0.0) continue;
        const double s = SineTo(point, d);
        if (s >= radius) continue;
        auto selection = std::make_unique<TImageSelection>(i, mHandler->GetKindId());
        selection->SetPickDistance(s);
        list.Append(std::move(selection));
    }
}

