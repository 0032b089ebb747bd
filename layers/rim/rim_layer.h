#pragma once
// The outside-rim layer (kind and order 55000): late in the frame it lays the sky that the
// background left pending, and paints the part of the pane beyond the projection's rim,
// where no sky is, black (light grey on paper). It has no option set and times itself for
// the statistics window.
#include <cstdint>
#include <memory>

#include "scene/layers/layer.h"

constexpr int32_t kNoPersonsLandLayerKind = 55000;

class TNoPersonsLandLayer : public TLayer {
public:
    TNoPersonsLandLayer(TSituation* situation, TLayerHandler* handler);
    void Draw(TScene* scene, intptr_t argument, bool interactive) override;
    void DebugReportTitle() override;
    void DebugReportStatistics() override;
    // Without an option set there is no switch to read: always shown.
    bool IsShown() const override { return true; }
    double GetDrawTime() const { return mDrawTime; }

private:
    double mDrawTime = 0.0;
};

class TNoPersonsLandLH : public TLayerHandler {
public:
    TNoPersonsLandLH();
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override;
};
