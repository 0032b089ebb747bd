#pragma once
// What the locations ask of the scenes above them, in one record that the program's start
// fills.
#include <cstdint>

class TSpaceShipLocation;
enum class TShipTickScope : uint8_t;

struct TLocationServices {
    // How far a ship's tick may go: nothing, the indicator's colour alone, or the steering
    // too (without it ticks do nothing).
    TShipTickScope (*shipTickScope)(TSpaceShipLocation& ship) = nullptr;
};

void InstallLocationServices(const TLocationServices& services);
const TLocationServices& LocationServices();
