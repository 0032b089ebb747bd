/*
 * Keeps the one shared set of drawing services, installed and read as a whole, and exposes its
 * three painters as named hook fields.
 */
#include "ephemeris/drawing/win32/ephemeris_drawing_services.h"

#include "toolbox/hook_list.h"

namespace {

using TDrawing = TEphemerisDrawingServices;
const THookRecord<TDrawing> kDrawingFields("ephemeris/drawing", EphemerisDrawingServices,
                                           HookField("globePainter", &TDrawing::globePainter),
                                           HookField("surfacePainter", &TDrawing::surfacePainter),
                                           HookField("groundViewPainter", &TDrawing::groundViewPainter));

}  // namespace

void InstallEphemerisDrawingServices(const TEphemerisDrawingServices& services) {
    // Overwrites the whole set: a painter missing from services does not survive from an earlier
    // installation.
    StoredServices<TEphemerisDrawingServices>() = services;
}
const TEphemerisDrawingServices& EphemerisDrawingServices() { return StoredServices<TEphemerisDrawingServices>(); }
