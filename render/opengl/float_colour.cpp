/*
 * Carries the drawing port's current colour into a float colour and back, through 16-bit channels.
 */
#include "render/colour/float_colour.h"
#include "render/port/tavrin_gdi.h"

void TFloatColour::SetFromForeColour() {
    TRGBColor colour;
    TTavrinGDI::Get().GetDrawColor(colour);
    *this = FromRGB(colour);
}

void TFloatColour::ApplyAsForeColour() const {
    const TRGBColor colour = ToRGBColor16();
    TTavrinGDI::Get().SetDrawColor(&colour);
}
