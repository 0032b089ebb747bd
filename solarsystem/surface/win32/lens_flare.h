#pragma once
// The Sun's lens flare: the images of the flare list laid along the line from the Sun's
// point through the view centre.
#include <memory>
#include <vector>

#include "foundation/geometry/points_rects.h"
#include "render/colour/float_colour.h"
#include "render/opengl/texture.h"
#include "solarsystem/surface/flare_list.h"

class TScene;

class TFlareImage {
public:
    explicit TFlareImage(const TFlareImageSpec& spec) : mSpec(spec) {}
    // Looks the picture up once; a failed look-up is never repeated.
    bool EnsureLoaded();
    // horizonDip: the dip of the horizon of an observer on the ground, whose ground no image
    // but the Sun's glow is drawn over; NaN for an observer off the ground.
    // light: the share of the Sun's light the Moon leaves; the Sun's own glow shrinks with it.
    void Draw(TScene& scene, FPoint sun, bool sunGlowPainted, const TFloatColour& glow, double horizonDip, double light);
    const TFlareImageSpec& Spec() const { return mSpec; }
    int16_t LoadState() const { return mLoadState; }

private:
    TTexture mTexture;
    TFlareImageSpec mSpec;
    int16_t mLoadState = 1000;   // 1000 not looked for, 0 loaded, else the look-up's result
};

class TLensFlarer {
public:
    TLensFlarer() { LoadFlareImages(); }
    virtual ~TLensFlarer() = default;
    void LoadFlareImages();
    // The flare, when every condition of the frame holds.
    void Draw(TScene& scene);
    size_t ImageCount() const { return mImages.size(); }
    const TFlareImage& Image(size_t i) const { return *mImages[i]; }

private:
    std::vector<std::unique_ptr<TFlareImage>> mImages;
};

// The one flarer of the run (made on first use) and the frame's call of it.
TLensFlarer& GetLensFlarer();
void DrawSunFlare(TScene& scene);
