#pragma once
// The bodies of one frame in the order they are drawn: farthest first, so that nearer bodies
// cover farther ones. Each record draws, in turn, the far halves of its moons' orbits, the
// body's trails, the body, its shadow targets and the near halves of the moons' orbits.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/geometry/points_rects.h"

class TDynamicPlanet;
class TPlanetFramePainter;

class TDrawListObject {
public:
    TDrawListObject(FPoint point, double depth) : point(point), depth(depth) {}
    virtual ~TDrawListObject() = default;
    virtual void Draw(TPlanetFramePainter& painter) = 0;

    FPoint point;   // screen position, pixels
    double depth;   // distance from the observer, AU
};

class TPlanetToDraw final : public TDrawListObject {
public:
    TPlanetToDraw(FPoint point, double depth, bool drawTrails, bool drawBody, bool drawTargets, double orbitTime,
                  TDynamicPlanet* body);
    void Draw(TPlanetFramePainter& painter) override;

    TDynamicPlanet* body;   // not owned
    bool drawTrails;
    bool drawBody;
    bool drawTargets;
    double orbitTime;       // Julian centuries TT of the moons' orbits
};

class TDrawList {
public:
    void Append(std::unique_ptr<TDrawListObject> record) { mRecords.push_back(std::move(record)); }
    // Deepest first; records of equal depth keep no defined order.
    void Sort();
    size_t GetCount() const { return mRecords.size(); }
    TDrawListObject& At(size_t i) const { return *mRecords[i]; }
    // Takes the record out of the list.
    std::unique_ptr<TDrawListObject> Remove(size_t i);
    void DrawAll(TPlanetFramePainter& painter);

private:
    std::vector<std::unique_ptr<TDrawListObject>> mRecords;
};
