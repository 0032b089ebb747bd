#pragma once
// Draws the indicator of a place in space over the scene's layers, and the spaceship's
// instruments under it; the drawing reaches the frame through the port, with or without
// OpenGL.
#include <cstdint>

class TScene;
class TStationaryLocation;
class TSpaceShipLocation;

// The frame, the marker lines, the two scales and the text lines; answers the pen's
// vertical position below the text, or −1 when nothing was drawn.
int32_t DrawSpaceIndicator(TScene& scene, TStationaryLocation& place);
// The indicator, then the speed and throttle bars, the speed line, the paused banner and
// the key help.
void DrawSpaceShipIndicator(TScene& scene, TSpaceShipLocation& ship);

// The indicator of the scene's location, as the scene services' location overlay.
void DrawLocationOverlay(TScene& scene);
// How far a ship's tick goes: it steers only the ship of the current scene, while the
// program is on duty (the locations' services).
enum class TShipTickScope : uint8_t;
TShipTickScope ShipTickScope(TSpaceShipLocation& ship);
// The instrument pictures are looked up again on their next drawing (tests).
void ForgetShipPictures();
