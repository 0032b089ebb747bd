/*
 * Finds body pictures by name in one folder and lays them over the scene. The image list is built
 * at the first lookup and shared by all later ones; changing the folder discards it, so the next
 * lookup scans again. Glows combine both halves: they fetch a texture, then draw it additively.
 */
#include "ephemeris/drawing/win32/body_pictures.h"

#include <memory>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/io/find_data_file.h"
#include "render/opengl/tiled_images.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"

namespace {

constexpr int16_t kPictureFolderItem = 9;
constexpr int32_t kPresetAdditive = 3;

std::string gFolder;
std::unique_ptr<TTiledImageList> gPictures;

// A folder that cannot be resolved still leaves a list, an empty one. It is kept, so lookups find
// nothing and the search is not repeated until UseBodyPictureFolder resets it.
TTiledImageList& Pictures() {
    if (!gPictures) {
        gPictures = std::make_unique<TTiledImageList>();
        std::string folder = gFolder;
        if (folder.empty() &&
            !ResolveFolderKind(kDataFolderKind, LStr255(kSolarSystemTextsListID, kPictureFolderItem), false, folder))
            folder.clear();
        if (!folder.empty()) gPictures->ScanFolder(folder, false);
    }
    return *gPictures;
}

std::string NameOf(int16_t item) {
    const LStr255 name(kSolarSystemTextsListID, item);
    return std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
}

}  // namespace

TTexture* BodyPictureTexture(int16_t item, double scale) {
    const std::string name = NameOf(item);
    if (!IsPlainFileName(name)) return nullptr;
    return GetTiledImageTexture(Pictures(), name, scale);
}

// The body's own name is tried first, and the shared picture serves when there is no record, the
// name is not a plain file name, or no image matches. The kind of body is not tested here.
TMipMappedTiledImage* SatellitePictureOf(const TDynamicPlanet& body) {
    if (const TStaticPlanet* record = body.GetStaticBody()) {
        const LStr255& name = record->Name();
        const std::string text(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
        if (IsPlainFileName(text))
            if (TMipMappedTiledImage* own = Pictures().FindImage(text)) return own;
    }
    const std::string shared = NameOf(kSatellitePicture);
    return IsPlainFileName(shared) ? Pictures().FindImage(shared) : nullptr;
}

void UseBodyPictureFolder(const std::string& folder) {
    gFolder = folder;
    // Ends the folder with a separator: "pics" becomes "pics\", while "pics/" stays as given. An
    // empty string must stay empty, as that selects the data folder.
    if (!gFolder.empty() && gFolder.back() != '\\' && gFolder.back() != '/') gFolder += '\\';
    // Destroys the old list, so pointers obtained from it should not be held across this call.
    gPictures.reset();
}

void DrawPictureOver(TScene& scene, TTexture* texture, FPoint centre, double halfWidth, double halfHeight,
                     int32_t preset, double alpha) {
    const float w = float(halfWidth), h = float(halfHeight);
    // Texture corners as the image quad pairs them with left-top, right-top, right-bottom,
    // left-bottom (v = t, h = s): the picture upright.
    static const FPoint kWhole[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const TFloatColour white(1, 1, 1, 1);
    TTavrinGDI::Get().DrawImageQuad(texture, preset, alpha, FPoint{centre.v - h, centre.h - w},
                                    FPoint{centre.v - h, centre.h + w}, FPoint{centre.v + h, centre.h + w},
                                    FPoint{centre.v + h, centre.h - w}, scene.GetScreenEnvironment(), kWhole, &white);
}

bool DrawGlowPicture(TScene& scene, FPoint centre, double radius, int16_t item, double brightness) {
    if (!(radius > 0.0) || !(brightness > 0.0)) return false;
    // The level is chosen for the full width of the square: radius 150 asks for 300 pixels.
    TTexture* texture = BodyPictureTexture(item, 2.0 * radius);
    if (texture == nullptr) return false;
    DrawPictureOver(scene, texture, centre, radius, radius, kPresetAdditive, brightness);
    return true;
}
