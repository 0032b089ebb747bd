#pragma once
// A new colour announced to listeners, by a colour swatch or by whatever chose it: {value
// message, 0, the sender} and the colour. Listeners test for the type first.
#include "foundation/messaging/broadcaster.h"
#include "foundation/values/rgb_color.h"

class TColourMessage : public TMessage {
public:
    TColourMessage(int32_t number, const TRGBColor& colour) : TMessage(number), mColour(colour) {}
    TColourMessage(int32_t number, const void* sender, const TRGBColor& colour)
        : TMessage(number, 0, reinterpret_cast<intptr_t>(sender)), mColour(colour) {}
    const TRGBColor& GetColour() const { return mColour; }

private:
    TRGBColor mColour;
};
