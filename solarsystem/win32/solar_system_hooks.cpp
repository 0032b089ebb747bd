/*
 * Sets up surface drawing, then surface features, in a single call.
 */
#include "solarsystem/win32/solar_system_hooks.h"

#include "solarsystem/surface/win32/surface_features.h"
#include "solarsystem/surface/win32/surface_images.h"

void RegisterSolarSystemHooks() {
    InstallSurfaceDrawing();
    InstallSurfaceFeatures();
}
