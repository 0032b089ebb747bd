/*
 * Finds the surface map of a body and draws the body's globe with it. A look-up goes from the
 * moving body to its static record, then by the record's name to the user's own pictures, and last
 * to a list scanned from the maps folder. That list is built on first use and shared by all later
 * look-ups until another folder is set. The painter joins the map found with the sky's colour at
 * the body and hands both to a planet mapper made for that one draw.
 */
#include "solarsystem/surface/win32/surface_images.h"

#include <memory>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/win32/body_drawer.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/io/find_data_file.h"
#include "render/opengl/tiled_images.h"
#include "render/textures/image_file_names.h"
#include "scene/layers/sky_background.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "solarsystem/surface/planet_mapper.h"
#include "solarsystem/surface/win32/user_surface_images.h"

namespace {

constexpr int16_t kMapsFolderItem = 36;

std::string gFolder;
std::unique_ptr<TTiledImageList> gImages;

TTiledImageList& Images() {
    if (!gImages) {
        gImages = std::make_unique<TTiledImageList>();
        std::string folder = gFolder;
        // If the folder can't be found the list stays empty and is kept, so the search is not
        // repeated until UseSurfaceImageFolder drops the list.
        if (folder.empty() &&
            !ResolveFolderKind(kDataFolderKind, LStr255(kSolarSystemTextsListID, kMapsFolderItem), false, folder))
            folder.clear();
        if (!folder.empty()) gImages->ScanFolder(folder, false);
    }
    return *gImages;
}

class TSurfaceGlobePainter : public TGlobePainter {
public:
    bool DrawTexturedGlobe(TDynamicPlanet& body, TScene& scene) override {
        TMipMappedTiledImage* image = FindSurfaceImage(body);
        if (image == nullptr) return false;
        // Black stands when the scene has no situation or sky background; the mapper then keeps
        // the dark side's faint light in full.
        TRGBColor sky(0, 0, 0);
        TSituation* situation = scene.GetSituation();
        if (TSkyBackground* background = situation != nullptr ? situation->GetSkyBackground() : nullptr)
            background->GetSkyColour(&scene, sky, FPoint{body.screenV, body.screenH});
        TPlanetMapper mapper(image);
        return mapper.Draw(body, scene, sky);
    }
};

}  // namespace

TMipMappedTiledImage* FindSurfaceImage(const TDynamicPlanet& body) {
    const TStaticPlanet* record = body.GetStaticBody();
    return record != nullptr ? FindSurfaceImage(*record) : nullptr;
}

TMipMappedTiledImage* FindSurfaceImage(const TStaticPlanet& record) {
    const LStr255& name = record.Name();
    // The user's own picture of the body comes first.
    if (TMipMappedTiledImage* own = FindUserImage(name)) return own;
    const std::string text(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
    return Images().FindImage(SafeImageFileName(text));
}

void UseSurfaceImageFolder(const std::string& folder) {
    gFolder = folder;
    // The separator is added only where it is missing. Dropping the list makes the next look-up
    // scan the new folder; map pointers taken from the old list must not be used after this.
    if (!gFolder.empty() && gFolder.back() != '\\' && gFolder.back() != '/') gFolder += '\\';
    gImages.reset();
}

TGlobePainter& SurfaceGlobePainter() {
    static TSurfaceGlobePainter painter;
    return painter;
}
