#pragma once
// What other drawing reads of the situation's sky background: the sky magnitude (the faint
// limit of stars, bodies and catalogues, in hundredths; 0x7FFF none), the colour behind a
// point, the sky laid late in an OpenGL frame, and the two Sun flags of the frame. The
// background layer provides it; the situation keeps a pointer to it.
#include <cstdint>

#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"

class TScene;

class TSkyBackground {
public:
    virtual ~TSkyBackground() = default;
    virtual int16_t GetSkyMagnitude() const = 0;
    // Paints the sky if this frame still needs it; again in the same frame does nothing.
    virtual void PaintBackground(TScene* scene) = 0;
    // The background colour behind the point (only its vertical coordinate counts).
    virtual void GetSkyColour(TScene* scene, TRGBColor& out, FPoint point) = 0;
    // The Sun's drawing tells the background that it drew the Sun in this frame.
    virtual void NoteSunDrawn() = 0;
    virtual bool IsSunDrawn() const = 0;
    // The Sun's glow in the sky this frame: its colour, or false while the sky has none.
    virtual bool GetGlowColour(TRGBColor& /*out*/) const { return false; }
    // The daylight sky already carries the Sun's glow this frame.
    virtual bool IsSunGlowPainted() const { return false; }
    // The options' daylight switch: whether the sky follows the daylight.
    virtual bool FollowsDaylight() const { return true; }
    // Turns the daylight switch off so that a faint chosen object shows; its listeners hear.
    virtual void SwitchDaylightOff() {}
};
