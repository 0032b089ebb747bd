/*
 * Sorts one frame's records by depth and replays them through the painter. A record builds its
 * body's child orbits before anything else and deletes them last, since both orbit passes need
 * them.
 */
#include "solarsystem/planet_draw_list.h"

#include "scene/layers/handler_list.h"
#include "solarsystem/orbits/orbit_drawer.h"
#include "solarsystem/planet_frame_painter.h"

TPlanetToDraw::TPlanetToDraw(FPoint point, double depth, bool drawTrails, bool drawBody, bool drawTargets,
                             double orbitTime, TDynamicPlanet* body)
    : TDrawListObject(point, depth),
      body(body),
      drawTrails(drawTrails),
      drawBody(drawBody),
      drawTargets(drawTargets),
      orbitTime(orbitTime) {}

void TPlanetToDraw::Draw(TPlanetFramePainter& painter) {
    TDynamicPlanet& b = *body;
    painter.BuildChildOrbits(b, orbitTime);
    painter.DrawChildOrbits(b, kOrbitFarPart);
    if (drawTrails) painter.DrawTrails(b);
    if (drawBody) {
        painter.DrawBody(b);
        painter.OfferToHooks(b);
    }
    if (drawTargets) painter.DrawTargets(b);
    painter.DrawChildOrbits(b, kOrbitNearPart);
    painter.DeleteChildOrbits(b);
}

void TDrawList::Sort() {
    // +1 when the first is nearer: nearer records move towards the end.
    ShellSortItems(mRecords, [](const std::unique_ptr<TDrawListObject>& a, const std::unique_ptr<TDrawListObject>& b) {
        // Depths 1.0 and 5.2 give 1, so 5.2 moves ahead and is drawn first.
        if (a->depth < b->depth) return 1;
        return a->depth > b->depth ? -1 : 0;
    });
}

// The index must be below GetCount(). Records behind it move down by one, so indices kept from
// before the call no longer fit.
std::unique_ptr<TDrawListObject> TDrawList::Remove(size_t i) {
    std::unique_ptr<TDrawListObject> record = std::move(mRecords[i]);
    mRecords.erase(mRecords.begin() + std::ptrdiff_t(i));
    return record;
}

void TDrawList::DrawAll(TPlanetFramePainter& painter) {
    for (const auto& record : mRecords) record->Draw(painter);
}
