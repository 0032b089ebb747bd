#include "render/surface/star_pictures.h"

#include <algorithm>
#include <array>

#include "foundation/core/numeric_convert.h"
#include "render/pictures/picture_drawing.h"
#include "render/pictures/picture_utilities.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "toolbox/resource_files.h"
#include "toolbox/result_codes.h"

namespace {

std::array<TStarPicture, kStarPictureCount>& Pictures() {
    static std::array<TStarPicture, kStarPictureCount> pictures;
    return pictures;
}

}  // namespace

int StarPictureIndex(int16_t kind) { return std::clamp(kind - 7, 0, kStarPictureCount - 1); }

const TStarPicture& GetStarPicture(int index) { return Pictures()[size_t(std::clamp(index, 0, kStarPictureCount - 1))]; }

void ReleaseStarPictures() {
    for (TStarPicture& p : Pictures()) {
        DisposeMemoryHandle(p.picture);
        p = TStarPicture{};
    }
}

// The resource keeps the picture as image-file bytes; it is decoded once here, so a stamp
// only copies pixels.
void LoadStarPictures() {
    ReleaseStarPictures();
    for (int i = 0; i < kStarPictureCount; ++i) {
        Handle resource = GetResource(FourCC("PICT"), int16_t(kFirstStarPictureID + i));
        PictPixels image;
        if (resource == nullptr || !GetToolboxPicturePixels(resource, image) || image.width <= 0) continue;
        TStarPicture& p = Pictures()[size_t(i)];
        p.picture = PictureFromPixels(image);
        if (p.picture == nullptr) continue;
        p.side = int16_t(std::min<int32_t>(image.width, INT16_MAX));
        p.half = int16_t(p.side / 2);
    }
}

void TScreenEnvironment::DrawStarPicture(QDPoint point, int16_t kind) {
    const TStarPicture& p = GetStarPicture(StarPictureIndex(kind));
    if (p.picture == nullptr) return;
    const int16_t top = ClampToInt16(point.v - p.half), left = ClampToInt16(point.h - p.half);
    const QDRect rect{top, left, ClampToInt16(top + p.side), ClampToInt16(left + p.side)};
    TTavrinGDI::Get().DrawPictureViaOffscreen(p.picture, FRect(rect));
}
