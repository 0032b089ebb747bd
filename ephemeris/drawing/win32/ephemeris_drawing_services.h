#pragma once
// What the drawing of the bodies asks of the floors above it, in one record that the
// program's start fills: the painters of the maps, the surface features and the ground.
class TGlobePainter;
class TGroundViewPainter;
class TSurfacePainter;

struct TEphemerisDrawingServices {
    // The lit, textured globe; without it a body draws its plain disc.
    TGlobePainter* globePainter = nullptr;
    // The rotation axis and the grid over a surface; without it none are drawn.
    TSurfacePainter* surfacePainter = nullptr;
    // The ground under an observer standing on a body; without it nothing is drawn there.
    TGroundViewPainter* groundViewPainter = nullptr;
};

void InstallEphemerisDrawingServices(const TEphemerisDrawingServices& services);
const TEphemerisDrawingServices& EphemerisDrawingServices();
