/*
 * Draws one custom catalogue and answers picks, searches and visibility questions about it.
 * DrawFrame stores the view and its limits in members and starts the drawing passes; the chunk
 * interface then returns cells through TAction::RunCell, which sends them to drawing or to hit
 * testing. Each record kept by the limits becomes a star, an outline, an image or a type symbol,
 * and may add a label and a plugin call. mView is set only while DrawFrame runs, so the drawing
 * helpers depend on it, whereas picks work with the level and faint limits left by the last frame.
 */
#include "layers/custom/custom_layer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "foundation/geometry/spherical_rect.h"
#include "layers/custom/custom_di.h"
#include "layers/custom/custom_handler.h"
#include "layers/custom/custom_options.h"
#include "layers/custom/custom_selection.h"
#include "plugins/bridge/plugin_hooks.h"
#include "scene/find/search_query.h"
#include "scene/labels/name_list.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_list.h"
#include "scene/view/grid_projection.h"
#include "stars/layer/star_disc.h"
#include "stars/layer/star_layer.h"

namespace {

constexpr double kLargestMargin = 0.05235987756;   // 3 degrees
constexpr double kMostMarginPixels = 3000.0;
constexpr int32_t kDiscKnee = 460;
constexpr TRGBColor kGreyDisc{0x4444, 0x4444, 0x4444};
constexpr double kLargestImagePixels = 12000.0;
constexpr double kSmallestImagePixels = 25.0;

// Inverts each 16-bit channel for drawing on white: full red (0xFFFF, 0, 0) becomes cyan (0,
// 0xFFFF, 0xFFFF).
TRGBColor Complement(const TRGBColor& c) {
    return TRGBColor(uint16_t(0xFFFF - c.Red()), uint16_t(0xFFFF - c.Green()), uint16_t(0xFFFF - c.Blue()));
}

// v turned by the angle about the unit axis (right-handed).
TCartesian TurnedAbout(const TCartesian& v, const TCartesian& axis, double angle) {
    // The part of v along the axis is kept and the rest is turned, which holds only for an axis of
    // length 1. For example, x turned by 90 degrees about z gives y.
    const double c = std::cos(angle), s = std::sin(angle);
    const double dot = v.x * axis.x + v.y * axis.y + v.z * axis.z;
    TCartesian cross;
    cross.SetCross(axis, v);
    return TCartesian(v.x * c + cross.x * s + axis.x * dot * (1 - c), v.y * c + cross.y * s + axis.y * dot * (1 - c),
                      v.z * c + cross.z * s + axis.z * dot * (1 - c));
}

uint32_t PixelValue(const TRGBColor& c) {
    // Keeps the high byte of each channel and packs them with red highest, so 0x4444 in all three
    // gives 0x444444.
    return uint32_t(c.Red() >> 8) << 16 | uint32_t(c.Green() >> 8) << 8 | uint32_t(c.Blue() >> 8);
}

}  // namespace

TCustomLayer::TCustomLayer(TSituation* situation, TCustomLH* handler, TCustomDI* di)
    : TChunkedLayer(situation, handler, kCustomLayerFrame, true), mDI(di) {
    TGridTables tables;
    di->GetTables(tables);
    AddChunker(std::make_unique<TChunker>(kCustomLayerFrame, di->GetColumns(), di->GetRows(), &tables, di));
    auto options = std::make_unique<TCustomOptions>(di->GetKindId(), int32_t(di->GetOptionsGroup()));
    // The plain pointer is taken before ownership moves to the base class; afterwards the local
    // pointer is null. mOptions therefore stays valid only as long as the base keeps this set.
    mOptions = options.get();
    SetOptions(std::move(options));
}

TCustomLayer::~TCustomLayer() = default;

// The catalogue's objects are directions seen from the Sun: an observer far from it (out
// among the galaxies) would see its marks where the objects are not.
bool TCustomLayer::IsShown() const { return IsShownAtLevel(mLevelLimit); }

bool TCustomLayer::IsShownAtLevel(int16_t levelLimit) const {
    // The comparison is strict: a catalogue whose first level equals the limit is not shown.
    return mOptions->IsEnabled() && mDI->GetFirstLevel() < levelLimit &&
           ObserverFromSunInParsecs(GetSituation()).Length() <= kFlatSkyReachParsecs;
}

std::unique_ptr<TSelection> TCustomLayer::MakeSelection(const unsigned char* record) const {
    return mDI->MakeSelection(record);
}

// Hands the frame's labels to the caller and leaves none behind, so a second call before the next
// frame returns null.
std::unique_ptr<TNameList> TCustomLayer::TakeLabels() { return std::move(mLabels); }

VRect TCustomLayer::WidenView(const FRect& view, double largestSize, double pixelsPerRadian) {
    // An object centred just outside the view can still reach into it by half its size, so the
    // view grows by that much. The two caps bound the extra area. With 1000 pixels per radian and
    // a largest size of 0.2, the size is cut to 0.0524 and the margin is 26 pixels.
    const double margin = std::min(std::trunc(std::min(largestSize, kLargestMargin) * 0.5 * pixelsPerRadian),
                                   kMostMarginPixels);
    const FRect grown{float(view.top - margin), float(view.left - margin), float(view.bottom + margin),
                      float(view.right + margin)};
    VRect out;
    out.SetFromFRect(grown);
    return out;
}

TRGBColor TCustomLayer::TypeColour(int32_t type, double scale) const {
    const TRGBColor& c = mDI->GetTypeColour(type);
    // The clamp keeps each product within 16 bits; without it a scale above 1 could overflow the
    // conversion.
    scale = std::clamp(scale, 0.0, 1.0);
    return TRGBColor(uint16_t(c.Red() * scale), uint16_t(c.Green() * scale), uint16_t(c.Blue() * scale));
}

void TCustomLayer::DrawFrame(const TCustomView& view) {
    // Points to the caller's view, so each way out of this method has to reset it to null.
    mView = &view;
    // Must come before IsShown below, which reads this member.
    mLevelLimit = view.levelLimit;
    mLabels.reset();
    // The largest 32-bit value lets every magnitude through until the label list returns a tighter
    // cut-off.
    mLabelCutOff = 2147483647;
    if (!IsShown() || view.projection == nullptr || view.canvas == nullptr) {
        mView = nullptr;
        return;
    }
    if (view.collectLabels && mOptions->AreLabelsShown())
        mLabels = std::make_unique<TNameList>(mOptions->GetLabelCountLimit(), LabelFontOf(mOptions->GetTextStyle()),
                                              mOptions->GetLabelColour(), true, GetKindId(), 0);
    mReference = view.reference;
    // The stricter of the two limits decides: the frame's own faint limit or the level limit.
    mFaintLimit = std::min(view.faintLimit, view.levelLimit);
    mBrightCut = BrightCut();
    mViewRect = view.viewRect;
    const double ppr = view.projection->GetPixelsPerRadian();
    // The size in pixels below which a shape is not worth drawing: 5 on screen, 2.5 times the
    // drawing scale in print. Divided by the pixels per radian it becomes an angle, so 1000 pixels
    // per radian give 0.005 on screen.
    const double k = view.printing ? 5.0 * view.drawingScale * 0.5 : 5.0;
    mMarkerThreshold = ppr > 0.0 ? k / ppr : 0.0;
    // When even the catalogue's largest size does not exceed the threshold, DrawObject can skip
    // the shape test for each record.
    mExtended = mMarkerThreshold < mDI->GetLargestSize();
    DrawPasses(view.projection, WidenView(view.viewRect, mDI->GetLargestSize(), ppr), false);
    mView = nullptr;
}

void TCustomLayer::DrawChunker(TChunker* chunker, TGridProjection*) {
    auto* meta = dynamic_cast<TMetaChunkedDI*>(InterfaceOf(chunker));
    // The first pass draws the chunks that are ready and adds the returned byte count to the
    // pending total; SecondPass draws the chunks that were still pending.
    if (meta != nullptr && mView != nullptr) AddPendingBytes(meta->RunActionOnReadyChunks(this, chunker, &mDrawAction));
}

void TCustomLayer::SecondPass(TChunker* chunker, TGridProjection*) {
    auto* meta = dynamic_cast<TMetaChunkedDI*>(InterfaceOf(chunker));
    if (meta != nullptr && mView != nullptr) meta->RunActionOnPendingChunks(this, chunker, &mDrawAction);
}

void TCustomLayer::TAction::RunCell(const unsigned char* first, uint32_t byteSize, TChunkedLayer*) {
    // One action class serves both uses; mWhat tells a drawing action from a pick action.
    if (mWhat == EAction::kDraw) mLayer.DrawChunkObjects(first, byteSize);
    else mLayer.HitTestChunkObjects(first, byteSize);
}

bool TCustomLayer::Shows(const CustomObjectRecord& record, int16_t magnitude) const {
    return ShowsWithin(record, magnitude, mFaintLimit, mBrightCut);
}

bool TCustomLayer::ShowsWithin(const CustomObjectRecord& record, int16_t magnitude, int16_t faintLimit,
                               int16_t brightCut) const {
    // Smaller magnitudes are brighter, so the shown range runs from the bright cut to the faint
    // limit, both included. With 200 and 600, a record of 200 or 600 is shown and one of 199 is
    // not. The limits are parameters because ShowsObject asks with limits other than the frame's.
    return magnitude <= faintLimit && magnitude >= brightCut && mOptions->IsTypeShown(record.GetType());
}

int16_t TCustomLayer::BrightCut() const {
    // Without limits the cut is the lowest 16-bit value, which no magnitude falls below. The
    // option is wider than 16 bits and is clamped so that it cannot wrap.
    return mOptions->limitsOn ? int16_t(std::clamp<int32_t>(mOptions->brightLimit, -32768, 32767)) : int16_t(-32768);
}

bool TCustomLayer::InView(FPoint p) const {
    // The left and top edges belong to the view, the right and bottom edges do not.
    return mViewRect.left <= p.h && p.h < mViewRect.right && mViewRect.top <= p.v && p.v < mViewRect.bottom;
}

void TCustomLayer::DrawChunkObjects(const unsigned char* first, uint32_t byteSize) {
    mDI->ForEachShownRecord(
        first, byteSize, mFaintLimit,
        [&](const CustomObjectRecord& record, int16_t magnitude) { return Shows(record, magnitude); },
        [&](const unsigned char*, const CustomObjectRecord& record, int16_t magnitude) {
            FPoint point;
            // A direction the projection cannot place is skipped entirely: no mark, no label, no
            // plugin call.
            if (!mView->projection->ProjectFromFrame(kCustomLayerFrame, record.GetDirection(), point)) return;
            DrawObject(point, record, magnitude);
            // Cells come from the widened view, so a point may lie in the margin. Such an object
            // is drawn and reported to plugins but gets no label.
            if (mLabels != nullptr && magnitude < mLabelCutOff && InView(point)) AddLabel(point, record, magnitude);
            CallHook(point, record);
        });
}

void TCustomLayer::AddLabel(FPoint point, const CustomObjectRecord& record, int16_t magnitude) {
    LStr255 name;
    mDI->GetName(record, name);
    const float gap = mView->printing ? float(3.0 * mView->resolutionFactor) : 0.0f;
    // AddName returns the new cut-off, and DrawChunkObjects offers only records brighter than it
    // from then on. The position is passed with v before h.
    mLabelCutOff = mLabels->AddName(point.v, point.h, name, magnitude, false, gap, record.GetTextureKey(), 0, true);
}

void TCustomLayer::CallHook(FPoint point, const CustomObjectRecord& record) {
    // Leaves before the record is built, as this runs for every drawn object.
    if (!PluginHooksActive()) return;
    PluginHookRecord hook;
    InitHookRecord(hook);
    const TCartesian d = record.GetDirection();
    hook.direction[0] = d.x, hook.direction[1] = d.y, hook.direction[2] = d.z;
    hook.catalogue = uint32_t(GetKindId());
    hook.layerValue24 = record.GetTextureKey();
    hook.layerValue28 = uint32_t(record.GetCatalogueIndex());
    hook.layerValue36 = record.GetType();
    // Plugins get the magnitude as stored in the file, not the catalogue's default that drawing
    // uses for a record without one.
    hook.magnitude = record.GetMagnitudeField();
    hook.catalogueNumber = record.GetNumber();
    // Points in the margin can lie beyond the 16-bit range, and converting such a float without
    // the clamp is undefined.
    hook.h = int16_t(std::clamp(point.h, -32768.0f, 32767.0f));
    hook.v = int16_t(std::clamp(point.v, -32768.0f, 32767.0f));
    hook.scene = CxObjectId(mView->sceneId);
    CallHooks(hook, false);
}

void TCustomLayer::DrawObject(FPoint point, const CustomObjectRecord& record, int16_t magnitude) {
    // The three star types return here, so the shape, image and marker options below do not affect
    // them.
    switch (record.GetType()) {
        case kCustomStarType: return DrawStarObject(point, magnitude, 1);
        case kCustomDoubleStarType: return DrawDoubleStar(point, record, magnitude);
        case kCustomVariableStarType: return DrawStarObject(point, magnitude, VariableClass(record));
        default: break;
    }
    double major = 0, minor = 0, angle = 0;
    // GetShape also gets the threshold and may refuse the shape; the object then falls through to
    // its marker.
    if (mExtended && record.HasShape() && record.GetShape(mDI->GetDefaultSize(), mMarkerThreshold, major, minor, angle)) {
        bool drawn = false;
        // Images are tried on screen only; in print a shaped object gets its outline.
        if (!mView->printing && !mOptions->AreImagesHidden()) drawn = DrawObjectImage(point, record, major, minor, angle);
        // The outline stands in for a missing image even when markers are off. With an image it is
        // added only when markers are on.
        if (!drawn || mOptions->AreMarkersShown()) DrawObjectOutline(record, major, minor, angle);
        return;
    }
    if (!mOptions->AreMarkersShown()) return;
    // A picture for the type takes precedence over the built-in symbol.
    if (mView->canvas->DrawTypePicture(point, record.GetType())) return;
    // Built-in symbols exist for types 0 to 7; higher types without a picture are drawn as a plain
    // star disc.
    if (record.GetType() < 8) {
        TRGBColor colour = mDI->GetTypeColour(record.GetType());
        if (mView->whiteBackground) colour = Complement(colour);
        DrawTypeSymbol(*mView->canvas, point, record.GetType(), 1.3 * mView->drawingScale, colour);
    } else {
        DrawStarObject(point, magnitude, 1);
    }
}

void TCustomLayer::DrawTypeSymbol(TCustomCanvas& canvas, FPoint p, int32_t type, double scale,
                                  const TRGBColor& colour) const {
    const float s = float(scale);
    const float width = 0.65f * s;
    // Offsets are given in symbol units, with dx to the right and dy downwards. FPoint takes v
    // first, hence the swapped order.
    auto at = [&](float dx, float dy) { return FPoint{p.v + dy * s, p.h + dx * s}; };
    auto dot = [&](float dx, float dy, float size) { canvas.DrawDot(at(dx, dy), size, colour, false); };
    // Brings any number into 0 to 7, negative ones included: 13 gives 5 and -1 gives 7. Number 7
    // has no case of its own and ends as a single dot.
    switch (((type % 8) + 8) % 8) {
        case 0:
            dot(0, 0, s);
            for (float x : {-2.0f, 2.0f})
                for (float y : {-2.0f, 2.0f}) dot(x, y, s);
            break;
        case 1:
            for (float x : {-3.0f, 3.0f}) dot(x, 0, s);
            for (float y : {-3.0f, 3.0f}) dot(0, y, s);
            for (float x : {-2.0f, 2.0f})
                for (float y : {-2.0f, 2.0f}) dot(x, y, s);
            break;
        case 2:
            dot(0, 0, 2 * s);
            canvas.DrawDot(p, 4 * s, colour, true);
            break;
        case 3:
        case 6: {
            // Types 3 and 6 share one cross and differ only in its full width, 3.5 or 5 units.
            const float half = (((type % 8) + 8) % 8 == 3 ? 3.5f : 5.0f) * 0.5f;
            canvas.DrawLine(at(-half, 0), at(half, 0), colour, width);
            canvas.DrawLine(at(0, -half), at(0, half), colour, width);
            break;
        }
        case 4:
            canvas.DrawDot(p, 3 * s, colour, true);
            for (float sign : {-1.0f, 1.0f}) {
                canvas.DrawLine(at(2.5f * sign, 0), at(4.3f * sign, 0), colour, width);
                canvas.DrawLine(at(0, 2.5f * sign), at(0, 4.3f * sign), colour, width);
            }
            break;
        case 5: {
            const FPoint hexagon[6] = {at(0, -2), at(1, -1), at(1, 1), at(0, 2), at(-1, 1), at(-1, -1)};
            // In print an ellipse in the same box, 2 units wide and 4 high, replaces the hexagon.
            // mView is tested because it is null outside a frame, and the hexagon is used then.
            if (mView != nullptr && mView->printing) {
                canvas.DrawInscribedEllipse({at(-1, -2), at(1, -2), at(-1, 2), at(1, 2)}, colour);
            } else {
                canvas.DrawOutline(hexagon, 6, colour, width);
            }
            break;
        }
        default: dot(0, 0, s); break;
    }
}

void TCustomLayer::DrawObjectOutline(const CustomObjectRecord& record, double major, double minor, double angle) {
    const TSphericalRect extent(record.GetDirection(), minor, major, angle);
    std::array<FPoint, 4> corners;
    for (size_t i = 0; i < 4; ++i)
        if (!mView->projection->ProjectFromFrame(kCustomLayerFrame, extent.corner[i], corners[i])) return;
    // Brightness is stored with 65536 as 1.0. That value gives 60 percent of the type's colour,
    // and the full colour is reached at about 1.67 times it.
    const double b = mOptions->GetBrightness() / 65536.0;
    TRGBColor colour = TypeColour(record.GetType(), std::min(1.0, 0.6 * b));
    if (mView->whiteBackground) {
        colour = Complement(colour);
        // A printed outline with no dark channel would be faint on white paper. Its darkest
        // channel is lowered to 0x3333, which keeps the general hue: (0x8000, 0x6000, 0x9000)
        // becomes (0x8000, 0x3333, 0x9000). On a tie red is lowered before green, and green before
        // blue.
        if (mView->printing && colour.Red() > 0x3333 && colour.Green() > 0x3333 && colour.Blue() > 0x3333) {
            const uint16_t darkest = std::min({colour.Red(), colour.Green(), colour.Blue()});
            if (colour.Red() == darkest) colour = TRGBColor(0x3333, colour.Green(), colour.Blue());
            else if (colour.Green() == darkest) colour = TRGBColor(colour.Red(), 0x3333, colour.Blue());
            else colour = TRGBColor(colour.Red(), colour.Green(), 0x3333);
        }
    }
    mView->canvas->DrawInscribedEllipse({corners[0], corners[1], corners[3], corners[2]}, colour);
}

bool TCustomLayer::DrawObjectImage(FPoint point, const CustomObjectRecord& record, double major, double minor,
                                   double angle) {
    auto* handler = static_cast<TCustomLH*>(GetHandler());
    // A true result means the object is dealt with; false asks DrawObject for the outline. A
    // catalogue without an image folder therefore always gets outlines.
    if (handler == nullptr || !handler->ResolveImageFolder()) return false;
    const double pixels = major * mView->projection->GetPixelsPerRadian();
    // A picture stretched this far is not attempted; the outline takes its place.
    if (pixels > kLargestImagePixels) return false;
    // Too small for a picture to show anything: a grey disc of 0.6 times the size stands in, so 20
    // pixels give a disc of 12. No image file is looked up for it.
    if (pixels < kSmallestImagePixels) {
        if (TStarCanvas* stars = mView->canvas->Stars())
            stars->DrawStarDisc(point, float(0.6 * pixels), PixelValue(kGreyDisc), mView->whiteBackground);
        return true;
    }
    const double brightness = mOptions->GetBrightness() / 65536.0;
    auto quadOf = [&](double width, double height, double turn, std::array<FPoint, 4>& quad) {
        const TSphericalRect field(record.GetDirection(), width, height, turn);
        static constexpr size_t kOrder[4] = {0, 2, 3, 1};
        for (size_t i = 0; i < 4; ++i)
            if (!mView->projection->ProjectFromFrame(kCustomLayerFrame, field.corner[kOrder[i]], quad[i])) return false;
        return true;
    };
    std::array<FPoint, 4> quad;
    double width = 0, height = 0;
    // The record's own image field comes first, without a turn and with the shorter side as the
    // width. If the field is missing, cannot be projected or yields no drawing, the last line
    // tries the object's shape, turned by its angle.
    if (record.GetImageField(width, height) &&
        quadOf(std::min(width, height), std::max(width, height), 0.0, quad) &&
        mView->canvas->DrawImage(record, quad, false, brightness))
        return true;
    return quadOf(minor, major, angle, quad) && mView->canvas->DrawImage(record, quad, true, brightness);
}

float TCustomLayer::DiscSize(int16_t magnitude) const {
    int32_t size = 0;
    StarSizeFromMagnitude(magnitude, mReference, 0, false, kDiscKnee, size);
    // The size comes in 256ths, so 384 gives 1.5.
    return float(size / 256.0);
}

int32_t TCustomLayer::VariableClass(const CustomObjectRecord& record) {
    const double second = record.GetSecondMagnitude();
    // Class 1 means no mark, since DrawStarObject adds one only from class 2. A record lacking
    // either magnitude ends here.
    if (record.GetMagnitudeField() == kNoObjectLevel || second == -999.0) return 1;
    // The stored field is in hundredths and the second magnitude in whole units. A field of 850
    // and a second value of 8.9 differ by 0.4, which gives class 3.
    const double d = std::fabs(record.GetMagnitudeField() * 0.01 - second);
    return d < 0.02 ? 1 : d < 0.1 ? 2 : d < 0.7 ? 3 : 4;
}

void TCustomLayer::DrawStarObject(FPoint point, int16_t magnitude, int32_t variableClass) {
    TStarCanvas* stars = mView->canvas->Stars();
    // A star whose centre lies outside the real view is left out, although its cell was fetched
    // for the widened one.
    if (stars == nullptr || !InView(point)) return;
    const float size = DiscSize(magnitude);
    stars->DrawStarDisc(point, size, 0, mView->whiteBackground);
    if (variableClass >= 2) DrawVariableMark(*stars, point, size, 0, variableClass, mView->whiteBackground, false);
}

void TCustomLayer::DrawDoubleStar(FPoint point, const CustomObjectRecord& record, int16_t magnitude) {
    TStarCanvas* stars = mView->canvas->Stars();
    if (stars == nullptr || !InView(point)) return;
    const float size = DiscSize(magnitude);
    stars->DrawStarDisc(point, size, 0, mView->whiteBackground);
    const double separation = record.GetSeparation();
    const double ppr = mView->projection->GetPixelsPerRadian();
    // The separation is an angle in radians. Below 2 pixels the two discs would merge, so a mark
    // on the primary stands for the pair: 0.001 at 1000 pixels per radian is 1 pixel.
    if (separation * ppr < 2.0) {
        const TRGBColor colour = mDI->GetTypeColour(record.GetType());
        DrawBinaryMark(*stars, point, float(3.0 * mView->drawingScale), size, &colour, mView->whiteBackground);
        return;
    }
    // The companion: north of the primary by the separation, turned about it by the position
    // angle (north through east).
    const TCartesian primary = record.GetDirection();
    // The direction is split into right ascension and declination so that the separation can be
    // added northwards. The sum is capped at the pole; past it the cosine would turn negative and
    // flip the companion to the opposite side.
    const double ra = std::atan2(primary.y, primary.x);
    const double dec =
        std::min(std::atan2(primary.z, std::hypot(primary.x, primary.y)) + separation, std::numbers::pi / 2);
    TCartesian companion(std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec));
    const double angle = record.ThirdShape() != kNoObjectSize ? record.ThirdShape() : 0.0;
    // TurnedAbout is right-handed about the outward direction, which carries north towards west.
    // The minus sign makes it north towards east. A record without an angle leaves the companion
    // due north.
    if (angle != 0.0) companion = TurnedAbout(companion, primary, -angle);
    FPoint at;
    if (!mView->projection->ProjectFromFrame(kCustomLayerFrame, companion, at)) return;
    int32_t companionMagnitude = int32_t(record.GetCompanionMagnitude() * 100.0);
    // Zero counts as not given, and the companion is then taken as two magnitudes fainter: a
    // primary of 850 gives 1050.
    if (companionMagnitude == 0) companionMagnitude = magnitude + 200;
    stars->DrawStarDisc(at, DiscSize(int16_t(std::clamp(companionMagnitude, -32768, 32767))), 0,
                        mView->whiteBackground);
}

// ---- picks and searches ----

std::unique_ptr<TSelection> TCustomLayer::PickAt(TGridProjection& projection, float x, float y, TSelectionList* list,
                                                 double radius) {
    if (!IsShown() || !projection.UnprojectFPointToFrame(kCustomLayerFrame, x, y, mTarget)) return nullptr;
    // 1.0 stands for "nothing found yet". Distances are sines of angles, so a real hit near the
    // pointer lies well below it.
    mBestDistance = 1.0;
    mPickList = list;
    mPickRadius = radius;
    // Only cells touching a box of 7 pixels to each side of the pointer are examined.
    const float reach = 7.0f;
    const VRect box(int32_t(y - reach), int32_t(x - reach), int32_t(y + reach), int32_t(x + reach));
    for (size_t i = 0; i < CountChunkers(); ++i) {
        TChunker* chunker = GetChunker(i);
        auto* meta = dynamic_cast<TMetaChunkedDI*>(InterfaceOf(chunker));
        if (meta == nullptr) continue;
        // The cells under the box must be chosen before the action runs over them.
        chunker->UpdateWantedCells(&projection, box, false);
        meta->RunChunkAction(this, chunker, &mPickAction);
    }
    // The list belongs to the caller, so the pointer is not kept after the pick.
    mPickList = nullptr;
    // With a list the hits are already in it, each with its distance, and nothing is returned.
    // Without one, null means that no object was hit.
    if (list != nullptr || mBestDistance >= 1.0) return nullptr;
    std::unique_ptr<TSelection> best = MakeSelection(mBest.bytes.data());
    if (best) best->SetPickDistance(mBestDistance);
    return best;
}

void TCustomLayer::HitTestChunkObjects(const unsigned char* first, uint32_t byteSize) {
    mDI->ForEachShownRecord(
        first, byteSize, mFaintLimit,
        [&](const CustomObjectRecord& record, int16_t magnitude) {
            return mOptions->IsTypeShown(record.GetType()) && magnitude <= mFaintLimit;
        },
        [&](const unsigned char* bytes, const CustomObjectRecord& record, int16_t magnitude) {
            TCartesian cross;
            cross.SetCross(record.GetDirection(), mTarget);
            // For unit directions the length of the cross product is the sine of the angle between
            // them, nearly the angle in radians at pick distances. mPickRadius is compared on the
            // same scale.
            const double distance = cross.Length();
            if (mPickList != nullptr) {
                if (distance >= mPickRadius) return;
                if (std::unique_ptr<TSelection> found = MakeSelection(bytes)) {
                    found->SetPickDistance(distance);
                    mPickList->Append(std::move(found));
                }
                return;
            }
            // Decides ties: at equal distance the brighter object wins. The first test also keeps
            // mBest from being read before a record has been stored in it.
            const bool brighter = mBestDistance < 1.0 && magnitude < mBest.GetMagnitude(mDI->GetDefaultMagnitude());
            if (distance < mBestDistance || (distance == mBestDistance && brighter)) {
                mBestDistance = distance;
                // The bytes are copied because PickAt builds the selection only after the cells
                // have been run through.
                std::copy(bytes, bytes + kCustomObjectSize, mBest.bytes.begin());
            }
        });
}

void TCustomLayer::SearchByName(const TSearchQuery& query, TSelectionList& results) {
    const int32_t category = query.GetCategory();
    // The search runs for the category of all catalogues or for this catalogue's own; for any
    // other the results stay untouched.
    if (category != kAllCategories && category != static_cast<TCustomLH*>(GetHandler())->GetCatalogueFindCategory()) return;
    mDI->SearchByName(query, results, GetSituation());
}

void TCustomLayer::SearchByIdentifier(const TSearchQuery& query, TSelectionList& results) {
    const int32_t category = query.GetCategory();
    // The same category rule as in SearchByName.
    if (category != kAllCategories && category != static_cast<TCustomLH*>(GetHandler())->GetCatalogueFindCategory()) return;
    mDI->SearchByIdentifier(query, results, GetSituation());
}

bool TCustomLayer::ShowsObject(const TSelection& object, int16_t faintLimit, int16_t levelLimit) const {
    const auto* own = dynamic_cast<const TCustomSelection*>(&object);
    // Selections from other custom catalogues have the same class, so the layer kind must match as
    // well.
    if (own == nullptr || own->GetLayerKind() != GetKindId() || !IsShownAtLevel(levelLimit)) return false;
    CustomObjectRecord record;
    own->GetObjectRecord(record);
    const int16_t magnitude = record.GetMagnitude(mDI->GetDefaultMagnitude());
    // Applies the caller's limits instead of those of the last frame, while the bright cut and the
    // shown types come from the current options.
    return record.HasValidIndexes() && ShowsWithin(record, magnitude, std::min(faintLimit, levelLimit), BrightCut());
}

void TCustomLayer::DebugReportTitle() {
    TFrameStatistics* statistics = GetFrameStatistics();
    if (statistics == nullptr) return;
    LStr255 name;
    GetHandler()->GetName(name);
    // Room for the 255 characters a name can hold and the closing zero.
    char text[256];
    name.ToCString(text);
    statistics->AddTextLine(text);
}

void TCustomLayer::DebugReportStatistics() {
    TFrameStatistics* statistics = GetFrameStatistics();
    if (statistics == nullptr || !mOptions->IsEnabled()) return;
    DebugReportTitle();
    const TRGBColor black{0, 0, 0};
    for (const auto& [title, count] : {std::pair{"# Drawn", mDrawn}, std::pair{"# Not Drawn", mNotDrawn}}) {
        // Enough for any 32-bit number: the longest, -2147483648, takes 11 characters and the
        // closing zero.
        char text[16];
        std::snprintf(text, sizeof text, "%d", int(count));
        statistics->AddValueText(title, text, false, black);
    }
}
