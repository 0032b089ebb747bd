// The guides' three-dimensional part: around a centre chosen by the options, the frame's
// axes with a distance scale, a square grid in the frame's x-y plane, markers of selected
// and nearby objects, or only a small indicator of the axes in a corner of the view.
#include <algorithm>
#include <array>
#include <cmath>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/geometry/vectors.h"
#include "foundation/text/angle_text.h"
#include "foundation/text/number_text.h"
#include "foundation/time/localizer.h"
#include "layers/guides/guides_layer.h"
#include "scene/view/line_drawer_3d.h"
#include "location/location.h"
#include "render/colour/colour_tweaks.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "scene/view/grid_projection.h"
#include "foundation/geometry/unit_factors.h"

namespace {

// Works in two passes that share mCentre: the prepare pass sets it and starts the gathering of
// near objects around it, and Draw3dGuides sets it again before drawing. Every length then follows
// from the distance d between eye and centre, with an axis half-length of 0.55 d, so the guides
// keep their apparent size as the observer moves away. Points are built in mFrame and go through
// one T3dLineDrawer per part, while the corner indicator projects its points itself. Positions
// from other frames pass through the situation's localizer first.
constexpr double kLightYearScaleFrom = 10000.0;   // R in AU
constexpr int32_t kFamilyBodyCode = 4;
constexpr double kIndicatorSize = 60.0;
constexpr TRGBColor kSelectionColour{0xFFFF, 0xFFFF, 0};

// The colour comes by value, so inverting it leaves the option set's own colour untouched.
TRGBColor Busy(TRGBColor colour, bool busy) {
    if (busy) InvertRGB(colour);
    return colour;
}

TCartesian Plus(const TCartesian& a, double x, double y, double z) { return TCartesian(a.x + x, a.y + y, a.z + z); }
TCartesian Minus(const TCartesian& a, const TCartesian& b) { return TCartesian(a.x - b.x, a.y - b.y, a.z - b.z); }

// Expects the tick in the unit that will be shown: 25 gets no decimals, 2.5 gets one and 0.25 gets
// two.
int32_t DecimalsOf(double tick) { return tick >= 10 ? 0 : tick >= 1 ? 1 : 2; }

void DistanceText(double au, int32_t decimals, LStr255& out) {
    FormatDistanceText(au * kMetresPerAU, decimals, out, kDistanceAutomatic);
}

}  // namespace

// Distances go in and out in AU, but the ticks are rounded in the unit shown to the user. At a
// centre distance of 100 the radius is 55 and stays in AU; light years begin at a distance of
// about 18182, where the radius reaches 10000.
T3dAxisScale Make3dAxisScale(double centreDistance) {
    T3dAxisScale scale;
    scale.radius = 0.55 * centreDistance;
    scale.lightYears = scale.radius >= kLightYearScaleFrom;
    const double f = scale.lightYears ? kLightYearsPerAU : 1.0;
    scale.ticks[0] = RoundToNiceNumber(scale.radius * f, true);
    scale.ticks[1] = RoundToNiceNumber(scale.ticks[0] * 0.5, true);
    scale.ticks[2] = RoundToNiceNumber(scale.ticks[1] * 0.5, true);
    for (int i = 0; i < 3; ++i) {
        // The decimals must be taken before the division below, which turns the tick back into AU.
        scale.decimals[i] = DecimalsOf(scale.ticks[i]);
        scale.ticks[i] /= f;
    }
    // Rounding can lift the outer tick above the radius; without the clamp the last stretch of the
    // axis would run backwards.
    scale.ticks[0] = std::min(scale.ticks[0], scale.radius);
    // The inner distance is written only where its tick lies further out than a fifth of the
    // radius: with a radius of 55, beyond 11.
    scale.innerLabelled = 5 * scale.ticks[2] > scale.radius;
    return scale;
}

// ---- the centre ----

void TGuidesLayerBase::SetCentreToFamilyBody() {
    TSituation* situation = GetSituation();
    TDynamicPlanet* body = situation != nullptr ? situation->GetFamilyChild(kFamilyBodyCode) : nullptr;
    // A missing situation also leaves body null, so the localizer is asked for only when there is
    // a situation.
    if (body == nullptr || situation->GetLocalizer() == nullptr) {
        SetDefaultCentre();
        return;
    }
    TCartesian position;
    body->GetPosition(position);
    situation->GetLocalizer()->Convert(kFrameEquatorOfDate, mFrame, position, mCentre);
}

void TGuidesLayerBase::SetCentreToGalacticCentre() {
    TSituation* situation = GetSituation();
    // The point lies on the x axis of the galactic frame. Without a localizer this vector is taken
    // over unconverted.
    const TCartesian centre(kGalacticCentreDistance, 0, 0);
    if (situation == nullptr || situation->GetLocalizer() == nullptr) {
        mCentre = centre;
        return;
    }
    situation->GetLocalizer()->Convert(kFrameGalactic, mFrame, centre, mCentre);
}

void TGuidesLayerBase::SetCentreToSelection() {
    TSituation* situation = GetSituation();
    TSelection* selected = situation != nullptr ? situation->GetSingleSelection() : nullptr;
    TCartesian position;
    if (selected == nullptr || situation->GetLocalizer() == nullptr || !selected->GetPosition(position, situation)) {
        SetDefaultCentre();
        return;
    }
    situation->GetLocalizer()->Convert(kFrameJ2000, mFrame, position, mCentre);
}

void TGuidesLayerBase::SetCentreToObserver() {
    TSituation* situation = GetSituation();
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    if (location == nullptr) {
        // Falls back to the origin and not to SetDefaultCentre, because the supergalactic default
        // is the observer and the two would call each other without end.
        SetCentreToOrigin();
        return;
    }
    location->GetPosition(mFrame, mCentre);
}

void TGuidesLayerBase::UpdateCentre() {
    switch (mGuideOptions->GetCentreMode()) {
        case 1: SetCentreToOrigin(); break;
        case 2: SetCentreToFamilyBody(); break;
        case 3: SetCentreToGalacticCentre(); break;
        case 4: SetCentreToSelection(); break;
        case 5: SetCentreToObserver(); break;
        // Mode 0 and any value outside 1 to 5 mean the family's own default.
        default: SetDefaultCentre(); break;
    }
}

// The centres chosen here must not fall back to SetDefaultCentre themselves, as the family body
// and the selection do, or a failing lookup would recurse.
void TSkyGuidesLayer::SetDefaultCentre() {
    // Families are told apart by address, so the options must refer to the shared constants; an
    // equal copy would not match.
    if (&GuideOptions().GetFamily() == &kGalacticGuides)
        SetCentreToGalacticCentre();
    else if (&GuideOptions().GetFamily() == &kSupergalacticGuides)
        SetCentreToObserver();
    else
        SetCentreToOrigin();
}

// ---- the prepare pass ----

bool TGuidesLayerBase::WantsNearObjectsNow() const {
    TSituation* situation = GetSituation();
    return mGuideOptions->WantsNearObjects() && situation != nullptr &&
           situation->GetOptions().nearObjectsLimit > 0;
}

void TGuidesLayerBase::Prepare3dGuides() {
    if (!mGuideOptions->Is3dShown() || !IsShown()) return;
    UpdateCentre();
    // The centre must be current here, since the search is given it. WantsNearObjectsNow is true
    // only with a situation, which makes the dereference valid.
    if (WantsNearObjectsNow()) GetSituation()->BeginNearObjects(mCentre, mFrame);
}

void TGuidesLayerBase::PrepareForDraw(TScene*, intptr_t, bool) { Prepare3dGuides(); }

// ---- drawing ----

T3dLineDrawer TGuidesLayerBase::MakeDrawer(const TGuide3dView& view, const TRGBColor& colour, double nearDistance,
                                           double farDistance) const {
    return T3dLineDrawer(*view.projection, *view.canvas, view.viewRect, mFrame, view.eye, colour, true, nearDistance,
                         farDistance, view.labelAscent, view.collectingLabels, mGuideOptions->UseLabelRegistry(),
                         view.busy);
}

void TGuidesLayerBase::Draw3dGuides(const TGuide3dView& view) {
    if (view.projection == nullptr || view.canvas == nullptr) return;
    UpdateCentre();
    if (mGuideOptions->IsIndicatorOnly()) {
        // The indicator replaces everything else, object markers included, which agrees with
        // WantsNearObjects being false in this mode.
        DrawOrientationIndicator(view, kIndicatorSize);
        return;
    }
    if (mGuideOptions->IsPlaneGridShown()) DrawPlaneGrid(view);
    if (mGuideOptions->AreAxesShown()) Draw3dAxes(view);
}

void TGuidesLayerBase::DrawPlaneGrid(const TGuide3dView& view) {
    const double d = Minus(view.eye, mCentre).Length();
    // The same factor as in Make3dAxisScale, so the square's edges meet the ends of the axes.
    const double r = 0.55 * d;
    TRGBColor gridColour = mGuideOptions->GetPlaneGridColour(), lineColour = mGuideOptions->GetCircleColour();
    LightenRGB(&gridColour, 0x1111);
    LightenRGB(&lineColour, 0x1111);
    // The corners of the square lie about 1.41 r from the centre, so the far distance roughly
    // covers the farthest one. With d = 100 the range is 34 to 177.
    T3dLineDrawer drawer = MakeDrawer(view, Busy(gridColour, view.busy), d - 1.2 * r, d + 1.4 * r);
    view.canvas->SetLineWidth(1.0f);
    const TCartesian& c = mCentre;
    // Eight lines each way bound seven cells. With r = 55 the step is about 15.7 and the middle
    // lines fall at -7.9 and 7.9, so none runs through the centre.
    const double step = 2 * r / 7;
    for (int i = 0; i <= 7; ++i)
        drawer.DrawLine(Plus(c, -r, -r + i * step, 0), Plus(c, r, -r + i * step, 0), nullptr);
    for (int i = 0; i <= 7; ++i)
        drawer.DrawLine(Plus(c, -r + i * step, -r, 0), Plus(c, -r + i * step, r, 0), nullptr);
    drawer.SetColour(Busy(lineColour, view.busy));
    // Only the positive x half is drawn in the circle colour, which shows the frame's zero
    // direction within the grid.
    drawer.DrawLine(c, Plus(c, r, 0, 0), nullptr);
}

void TGuidesLayerBase::Draw3dAxes(const TGuide3dView& view) {
    const double d = Minus(view.eye, mCentre).Length();
    const T3dAxisScale scale = Make3dAxisScale(d);
    const double r = scale.radius;
    // The getter returns the array by value; binding it to a const reference keeps that temporary
    // alive to the end of the function.
    const std::array<TRGBColor, 3>& axes = mGuideOptions->GetAxisColours();
    T3dLineDrawer drawer = MakeDrawer(view, Busy(axes[0], view.busy), r, 2.4 * r);
    // Texts that are not filled stay empty, and their stretches are then drawn like the bare ones.
    LStr255 texts[3];
    if (mGuideOptions->AreLabelsShown()) {
        DistanceText(scale.ticks[0], scale.decimals[0], texts[0]);
        DistanceText(scale.ticks[1], scale.decimals[1], texts[1]);
        if (scale.innerLabelled) DistanceText(scale.ticks[2], scale.decimals[2], texts[2]);
    }
    const LStr255 empty;
    const double s1 = scale.ticks[0], s2 = scale.ticks[1], s3 = scale.ticks[2];
    view.canvas->SetLineWidth(2.0f);
    // Along the axis through the centre: the negative half with bare ticks, the positive
    // half with the distances and the axis name at its end.
    const struct {
        double from, to;
        // Belongs to the stretch's end point "to". Null stands for the axis name, which differs
        // per axis and is put in by the loop; it appears even with the distance labels off.
        const LString* label;
    } stretches[7] = {{-r, -s1, &empty},     {-s1, -s2, &empty},     {-s2, -s3, &empty}, {-s3, s3, &texts[2]},
                   {s3, s2, &texts[1]},   {s2, s1, &texts[0]},    {s1, r, nullptr}};
    for (int axis = 0; axis < 3; ++axis) {
        drawer.SetColour(Busy(axes[size_t(axis)], view.busy));
        LStr255 name(kGuideTextsListID, int16_t(11 + axis));
        auto at = [&](double t) {
            return Plus(mCentre, axis == 0 ? t : 0, axis == 1 ? t : 0, axis == 2 ? t : 0);
        };
        for (const auto& stretch : stretches)
            drawer.DrawLine(at(stretch.from), at(stretch.to), stretch.label ? stretch.label : &name);
    }
    view.canvas->SetLineWidth(1.0f);
    // Markers may reach somewhat past the axis ends: with d = 100 the radius is 55 and the limit
    // 71.5.
    const double limit = 1.3 * r;
    TSituation* situation = GetSituation();
    if (situation == nullptr) return;
    if (mGuideOptions->AreObjectMarkersShown()) {
        TSelectionList& selected = situation->GetSelectionList();
        for (int32_t i = 0; i < selected.GetCount(); ++i) Draw3dObjectMarker(*selected.GetItem(i), view, drawer, limit);
    }
    const TSelectionList* near = situation->GetNearObjects();
    // Near objects depend on the situation's options alone, not on the marker switch that governs
    // the selected ones above.
    if (!situation->GetOptions().nearObjectsShown || situation->GetOptions().nearObjectsLimit <= 0 || near == nullptr ||
        near->GetCount() == 0)
        return;
    for (int32_t i = 0; i < near->GetCount(); ++i) Draw3dObjectMarker(*near->GetItem(i), view, drawer, limit);
    if (view.collectingLabels) view.canvas->QueueObjectLabels(*near, GetKindId());
}

void TGuidesLayerBase::Draw3dObjectMarker(const TSelection& object, const TGuide3dView& view, T3dLineDrawer& drawer,
                                          double limit) {
    TSituation* situation = GetSituation();
    TCartesian position;
    if (situation == nullptr || situation->GetLocalizer() == nullptr || !object.GetPosition(position, situation))
        return;
    TCartesian p;
    situation->GetLocalizer()->Convert(kFrameJ2000, mFrame, position, p);
    const TCartesian& c = mCentre;
    const double d = Minus(p, c).Length();
    // Drops objects too far out and those almost at the centre, such as a selected object that is
    // itself the centre. The negated form also rejects a distance that is not a number.
    if (!(0.05 * limit < d && d < limit)) return;
    drawer.SetColour(Busy(kSelectionColour, view.busy));
    LStr255 text;
    DistanceText(d, d < 1.0 ? 2 : 1, text);
    // The line to the object is split halfway so that its distance is written at the midpoint and
    // not on the object.
    const TCartesian m(c.x + (p.x - c.x) * 0.5, c.y + (p.y - c.y) * 0.5, c.z + (p.z - c.z) * 0.5);
    // The object's perpendicular foot in the x-y plane through the centre. For a centre at 0 and
    // an object at (3, 4, 12) it is (3, 4, 0), the distance 13 and the midpoint (1.5, 2, 6).
    const TCartesian foot(p.x, p.y, c.z);
    drawer.DrawLine(c, m, &text);
    drawer.DrawLine(m, p, nullptr);
    // This line and the next come from the object's x and y positions on the axes and close a
    // rectangle with them; the two after that add the upright and the foot's line to the centre.
    drawer.DrawLine(TCartesian(p.x, c.y, c.z), foot, nullptr);
    drawer.DrawLine(TCartesian(c.x, p.y, c.z), foot, nullptr);
    drawer.DrawLine(foot, p, nullptr);
    drawer.DrawLine(foot, c, nullptr);
    T3dLinePoint pc(c), pf(foot), pp(p);
    drawer.Project(pc);
    drawer.Project(pf);
    drawer.Project(pp);
    // The triangle needs usable screen positions for all its corners, so it is left out if one is
    // not in front of the eye; the lines are already drawn by then.
    if (!(pc.inFront && pf.inFront && pp.inFront)) return;
    TRGBColor fill = kSelectionColour;
    if (!view.busy) fill = TRGBColor(uint16_t(fill.Red() * 0.2), uint16_t(fill.Green() * 0.2), uint16_t(fill.Blue() * 0.2));
    // Swapping red and blue turns the yellow into cyan, which sets objects below the plane apart
    // from those above it.
    if (p.z < c.z) fill = TRGBColor(fill.Blue(), fill.Green(), fill.Red());
    view.canvas->FillTriangle(pc.screen, pf.screen, pp.screen, fill, view.busy);
}

void TGuidesLayerBase::DrawOrientationIndicator(const TGuide3dView& view, double size) {
    const TCartesian& e = view.eye;
    double d = Minus(e, mCentre).Length();
    // A centre at the eye (the observer as centre) has no distance; the picture does not
    // depend on it, so any length serves.
    if (!(d > 0) || !std::isfinite(d)) d = 1.0;
    // Small-angle size: at distance d this length spans 0.7 times size in pixels, so 42 for a size
    // of 60.
    const double length = d * (view.projection->GetPixelAngle() * size) * 0.7;
    const FPoint anchor{float(view.viewRect.top + size), float(view.viewRect.right - size)};
    // The axes are set up straight ahead of the eye rather than at mCentre, so they can be
    // projected wherever the real centre lies; only their directions matter.
    const TCartesian q = Plus(e, view.viewDirection.x * d, view.viewDirection.y * d, view.viewDirection.z * d);
    T3dLinePoint centre(q);
    T3dLinePoint ends[3] = {T3dLinePoint(Plus(q, length, 0, 0)), T3dLinePoint(Plus(q, 0, length, 0)),
                            T3dLinePoint(Plus(q, 0, 0, length))};
    centre.Project(*view.projection, e, mFrame);
    // The centre must be projected first: this offset carries the picture from the line of sight
    // to the corner anchor, and each axis end is moved by the same amount.
    const FPoint shift{anchor.v - centre.screen.v, anchor.h - centre.screen.h};
    const std::array<TRGBColor, 3>& axes = mGuideOptions->GetAxisColours();
    for (int axis = 0; axis < 3; ++axis) {
        T3dLinePoint& end = ends[axis];
        end.Project(*view.projection, e, mFrame);
        const FPoint to{end.screen.v + shift.v, end.screen.h + shift.h};
        view.canvas->DrawWideLine(anchor, to, TFloatColour::FromRGB(Busy(axes[size_t(axis)], view.busy)), 2.0f);
    }
}
