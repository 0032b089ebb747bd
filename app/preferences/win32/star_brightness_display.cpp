#include "app/preferences/win32/star_brightness_display.h"
#include "app/preferences/star_preview.h"
#include "render/pixels/star_colors.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "stars/layer/star_layer.h"
#include "stars/layer/win32/surface_star_disc.h"

TStarBrightnessDisplay::TStarBrightnessDisplay(LStream* stream) : LOffscreenView(stream) {}

TStarBrightnessDisplay::~TStarBrightnessDisplay() = default;

void TStarBrightnessDisplay::DrawContent() {
    QDRect frame;
    if (!GetFrameRectLocal(frame)) return;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const TRGBColor black{0, 0, 0};
    gdi.SetDrawColor(&black);
    gdi.FillRectNoOutline(FRect{float(frame.top), float(frame.left), float(frame.bottom), float(frame.right)});
    TScreenEnvironment* surface = GetSurface();
    if (surface == nullptr) return;
    const TStarColors& colours = GetProgramStarColors();
    const uint32_t format = surface->GetPixelFormat();
    // A surface of 8 bits or fewer has no star colours: its stars are drawn with pixel 0.
    const bool coloured = surface->GetBitsPerPixel() > 8;
    const auto stars = LayOutStarPreview(colours, frame.right - frame.left, [&](int32_t colourIndex) {
        return coloured ? colours.GetStarPixel(colourIndex, format, false) : 0u;
    });
    for (const StarPreviewStar& star : stars) {
        const uint32_t pixel = coloured ? colours.GetStarPixel(star.colourIndex, format, false) : 0u;
        const FPoint at{float(frame.top) + star.centre.v, float(frame.left) + star.centre.h};
        DrawStarDisc(at, float(star.size) / 256.0f, pixel, *surface, true);
    }
}
