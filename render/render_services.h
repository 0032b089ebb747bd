#pragma once
// What the drawing asks of the floors above it, in one record that the program's start and
// its graphics fill.
#include <cstdint>

class TOpenGLServices;
class TScreenEnvironment;
class TTextureLoader;
struct FPoint;

struct TRenderServices {
    // The application's OpenGL preferences, ini record, alerts and data files; without them
    // the defaults of TOpenGLServices answer.
    TOpenGLServices* openGL = nullptr;
    // Loads the textures of a cache made without a loader of its own; without it they load
    // nothing.
    TTextureLoader* textureLoader = nullptr;
    // The star layer's disc drawing behind TScreenEnvironment::DrawStarAt; without it no star
    // is drawn there.
    void (*starAtDrawer)(TScreenEnvironment& surface, FPoint point, int32_t magnitude, int32_t limit, bool sizeCap,
                         uint32_t colour, bool discOnly) = nullptr;
    // Asks the current scene, if any, to redraw after a gizmo floater's change.
    void (*refreshScene)() = nullptr;
};

void InstallRenderServices(const TRenderServices& services);
const TRenderServices& RenderServices();
