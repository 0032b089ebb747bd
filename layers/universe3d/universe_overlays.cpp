// The universe layer's lines in space: the cube about the origin, the axes of the cells
// being drawn, and the boxes and names of the highlighted filaments or groups. They go
// through the three-dimensional line drawer, fading with their distance from the observer.
#include <cmath>

#include "layers/universe3d/object_record.h"
#include "layers/universe3d/universe_layer.h"
#include "layers/universe3d/universe_options.h"
#include "scene/options/state_list.h"
#include "scene/view/line_drawer_3d.h"
#include "scene/view/projector.h"

namespace {

constexpr double kOriginCubeEdge = 703039948.7934881;
constexpr TRGBColor kOverlayColour{65535, 65535, 0};

double Length(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

}  // namespace

// The canvas pointer is kept, not copied, so it must stay valid for as long as lines are drawn.
// Null turns the overlays off, as DrawBox and DrawMarksOfList both test for it.
void T3dLayer::SetLineCanvas(T3dLineCanvas* canvas, int32_t labelAscent, int32_t lineHeight) {
    mLineCanvas = canvas;
    mLabelAscent = labelAscent;
    mLineHeight = lineHeight;
}

// Does nothing until a canvas, a projector and the data are present. The centre, the size and both
// fade distances share the observer's unit.
void T3dLayer::DrawBox(const TCartesian& c, const TCartesian& size, bool edges, bool axes, double nearDistance,
                       double farDistance) {
    if (mLineCanvas == nullptr || mProjector == nullptr || mData == nullptr) return;
    T3dLineDrawer drawer(*mProjector, *mLineCanvas, mPaneRect, mData->GetFrame(), mObserver, kOverlayColour, true,
                         nearDistance, farDistance, mLabelAscent, false);
    // Half sizes, because each line runs from the centre minus a half to the centre plus a half.
    const double hx = size.x * 0.5, hy = size.y * 0.5, hz = size.z * 0.5;
    if (edges) {
        // The two signs pick one of the four edges parallel to this axis, so the three double
        // loops give the twelve edges. With size 2 about the origin, the first runs from (-1, -1,
        // -1) to (1, -1, -1).
        for (const double s : {-1.0, 1.0})   // along x
            for (const double t : {-1.0, 1.0})
                drawer.DrawLine(TCartesian(c.x - hx, c.y + s * hy, c.z + t * hz),
                                TCartesian(c.x + hx, c.y + s * hy, c.z + t * hz), nullptr);
        for (const double s : {-1.0, 1.0})   // along y
            for (const double t : {-1.0, 1.0})
                drawer.DrawLine(TCartesian(c.x + s * hx, c.y - hy, c.z + t * hz),
                                TCartesian(c.x + s * hx, c.y + hy, c.z + t * hz), nullptr);
        for (const double s : {-1.0, 1.0})   // along z
            for (const double t : {-1.0, 1.0})
                drawer.DrawLine(TCartesian(c.x + s * hx, c.y + t * hy, c.z - hz),
                                TCartesian(c.x + s * hx, c.y + t * hy, c.z + hz), nullptr);
    }
    if (axes) {
        drawer.DrawLine(TCartesian(c.x - hx, c.y, c.z), TCartesian(c.x + hx, c.y, c.z), nullptr);
        drawer.DrawLine(TCartesian(c.x, c.y - hy, c.z), TCartesian(c.x, c.y + hy, c.z), nullptr);
        drawer.DrawLine(TCartesian(c.x, c.y, c.z - hz), TCartesian(c.x, c.y, c.z + hz), nullptr);
    }
}

void T3dLayer::DrawOriginCube() {
    if (!mOptions->originCube) return;
    const double e = kOriginCubeEdge;
    // Fading starts at the length of the cube's diagonal and ends at two and a half times the
    // observer's distance from the origin, so the range stretches as the observer moves away.
    DrawBox(TCartesian(), TCartesian(e, e, e), true, false, Length(e, e, e), 2.5 * mObserver.Length());
}

// The first record alone decides the cell, so the records must all come from one cell.
void T3dLayer::DrawCellAxes(const T3dObject* records, int32_t count) {
    if (records == nullptr || count < 1 || mData == nullptr) return;
    const double first[3] = {records[0].x, records[0].y, records[0].z};
    int32_t x = 0, y = 0, z = 0;
    mData->PointToCell(first, x, y, z);
    double c[3];
    mData->CellCentre(x, y, z, c);
    const double s = mData->GetCellSize();
    const double diagonal = Length(s, s, s);
    // Skips far cells before a drawer is made. With a cell size of 10 the diagonal is about 17.3:
    // centres from about 69.3 outwards are dropped, and lines fade out by about 52. The cutoff
    // lies beyond the fade's end because an axis can reach nearer to the observer than its centre.
    if (Length(c[0] - mObserver.x, c[1] - mObserver.y, c[2] - mObserver.z) < 4.0 * diagonal)
        DrawBox(TCartesian(c[0], c[1], c[2]), TCartesian(s, s, s), false, true, 0.0, 3.0 * diagonal);
}

void T3dLayer::DrawAttributeMarks() {
    if (!mOptions->attributeBoxes && !mOptions->attributeNames) return;
    const T3dObjectArrayFilter& filter = mOptions->GetFilter();
    // All three filament modes mark the same list of filaments; any mode not named here draws no
    // marks.
    switch (filter.highlightMode) {
    case T3dObjectArrayFilter::kByFilament:
    case T3dObjectArrayFilter::kByFilamentName:
    case T3dObjectArrayFilter::kByFilamentFamily: DrawMarksOfList(filter.filaments, gFilamentList); break;
    case T3dObjectArrayFilter::kByGroup: DrawMarksOfList(filter.groups, gGroupList); break;
    default: break;
    }
}

void T3dLayer::DrawMarksOfList(const TStateList& ids, TAttributeList& attributes) {
    if (ids.GetState() != TStateList::kListed || mLineCanvas == nullptr || mProjector == nullptr) return;
    int32_t id = 0;
    // Values are counted from 1, and GetValueAt ends the loop by answering false.
    for (uint32_t i = 1; ids.GetValueAt(i, id); ++i) {
        const TNembraAttribute* attribute = FindAttributeById(id, attributes);
        if (attribute == nullptr) continue;   // gone from the list since it was chosen
        double high[3], low[3];
        // The upper corner comes first in this call. An attribute without bounds gets no box but
        // can still get its name below.
        if (mOptions->attributeBoxes && attribute->GetBounds(high, low)) {
            const TCartesian centre((high[0] + low[0]) * 0.5, (high[1] + low[1]) * 0.5, (high[2] + low[2]) * 0.5);
            const TCartesian size(high[0] - low[0], high[1] - low[1], high[2] - low[2]);
            const double d = Length(centre.x - mObserver.x, centre.y - mObserver.y, centre.z - mObserver.z);
            const double extent = size.Length();
            // The extent is the box's diagonal, so every corner lies within half of it from the
            // centre. At distance 100 with extent 20 the corners fall between 90 and 110, inside
            // the fade range of 80 to 140. The near distance turns negative when the observer is
            // closer than one extent.
            DrawBox(centre, size, true, false, d - extent, d + 2.0 * extent);
        }
        double mass[3];
        // Names stand at the mass centre, which need not be the middle of the box.
        if (!mOptions->attributeNames || !attribute->GetMassCentre(mass)) continue;
        TCartesian direction(mass[0] - mObserver.x, mass[1] - mObserver.y, mass[2] - mObserver.z);
        const double d = direction.Length();
        FPoint at;
        // An observer exactly at the mass centre has no direction to project, and the division
        // below would be by zero. Written this way the test also rejects NaN.
        if (!(d > 0.0)) continue;
        direction.Scale(1.0 / d);
        if (!mProjector->ProjectFromFrame(mData->GetFrame(), direction, at)) continue;
        const TRGBColor colour = mOptions->GetFilter().highlightColour;
        const LString* name = attribute->GetName();
        const LString* second = attribute->GetSecondName();
        // With two names the second goes at the point and the first one line lower: at v 100 with
        // a line height of 14, they stand at 100 and 114. A single name takes the point itself,
        // and with neither nothing is drawn.
        if (name != nullptr && second != nullptr) {
            mLineCanvas->DrawCentredText(at, *second, colour);
            mLineCanvas->DrawCentredText(FPoint{at.v + float(mLineHeight), at.h}, *name, colour);
        } else if (const LString* only = name != nullptr ? name : second) {
            mLineCanvas->DrawCentredText(at, *only, colour);
        }
    }
}
