#pragma once
// The planet mapper's process-wide surface tone table: the software drawing of textured
// globes lifts the mid tones of the surface maps through it, by a strength that the
// solar-system preferences and the planet options dialog set.
#include <array>
#include <cstdint>

class TPlanetMapper {
public:
    // Stores the strength as given and rebuilds the table with it held to 0..1.
    static void SetSurfaceContrast(double amount);
    // The strength as stored (-1 until first set).
    static double GetSurfaceContrast();
    // T[0..255]; all 0 until the strength is first set.
    static const std::array<uint8_t, 256>& GetToneTable();
};
