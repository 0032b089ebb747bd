#pragma once
// A colour of three unsigned 16-bit channels (0 none, 0xFFFF full), red, green, blue in
// that order, 6 bytes, copied by value. The channels are one array so that the colour can
// be handed to the drawing object as a pointer to its three channels.
#include <cstdint>

class TRGBColor {
public:
    constexpr TRGBColor() = default;
    constexpr TRGBColor(uint16_t red, uint16_t green, uint16_t blue) : mChannels{red, green, blue} {}

    constexpr uint16_t Red() const { return mChannels[0]; }
    constexpr uint16_t Green() const { return mChannels[1]; }
    constexpr uint16_t Blue() const { return mChannels[2]; }

    // The colour itself as its three channels, red first.
    const uint16_t* GetChannels() const { return mChannels; }
    uint16_t* GetChannelsMutable() { return mChannels; }
    TRGBColor Copy() const { return *this; }

    // Channel by channel, each sum capped at 0xFFFF.
    void AddSaturating(const TRGBColor& other);

    friend constexpr bool operator==(const TRGBColor&, const TRGBColor&) = default;

private:
    uint16_t mChannels[3] = {0, 0, 0};
};

inline constexpr TRGBColor kBlackRGB{0, 0, 0};
inline constexpr TRGBColor kWhiteRGB{0xFFFF, 0xFFFF, 0xFFFF};

static_assert(sizeof(TRGBColor) == 6, "a colour is three 16-bit channels");

// Each channel times the factor, clamped to 0..0xFFFF and truncated.
void ScaleRGB(TRGBColor& colour, double factor);
// Each channel becomes 0xFFFF minus itself.
void InvertRGB(TRGBColor& colour);

// A palette-relative GDI colour value (0x02BBGGRR): each channel rounded to its high byte.
uint32_t ColorRefFromRGB(const TRGBColor& colour);
// The bytes of 0x00BBGGRR times 256 (so 255 gives 0xFF00, not 0xFFFF).
TRGBColor RGBFromColorRef(uint32_t value);
