#pragma once
// The overlay picture layer (kind and order 57000): pictures from the picture list laid
// over the view while the observer is in their distance bands. The handler reads the list
// once and owns the pictures; each situation's layer measures the distance and its trend.
#include <memory>
#include <vector>

#include "layers/overlay_pictures/overlay_image.h"
#include "scene/layers/layer.h"

constexpr int32_t kOverlayPictureLayerKind = 57000;
constexpr double kLightYearsPerMetre = 1.0570232678786687e-16;

class TOverlayLH : public TLayerHandler {
public:
    TOverlayLH();
    ~TOverlayLH() override;
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override;
    // Reads the picture list again (no list: no pictures).
    void LoadImages();
    const std::vector<std::unique_ptr<TOverlayImage>>& GetImages() const { return mImages; }

private:
    std::vector<std::unique_ptr<TOverlayImage>> mImages;
};

class TOverlayLayer : public TLayer {
public:
    TOverlayLayer(TSituation* situation, TOverlayLH* handler);
    void Draw(TScene* scene, intptr_t argument, bool interactive) override;
    void DebugReportTitle() override;
    void DebugReportStatistics() override;

    // Whether the observer is moving away at this distance: a change within 1e-8 keeps the
    // previous answer. Remembers the distance and the answer.
    bool NoteDistance(double lightYears);
    double GetLastDistance() const { return mLastDistance; }
    bool IsMovingAway() const { return mMovingAway; }
    double GetDrawTime() const { return mDrawMilliseconds; }

    // The observer's distance from its target in light-years and the target's distance from
    // the origin in astronomical units; false on a spaceship, where nothing is drawn.
    static bool MeasureLocation(TSituation* situation, double& lightYears, double& targetAU);

private:
    TOverlayLH* mHandler;
    double mLastDistance = 0.0;
    bool mMovingAway = false;
    double mDrawMilliseconds = 0.0;
};
