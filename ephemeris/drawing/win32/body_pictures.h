#pragma once
// The pictures the bodies are drawn with besides their surface maps: the Sun's glare and the
// corona, the comet tail, the ring bands and the pictures of satellites. They lie in the
// picture folder of the data folder, each a tiled image looked up by name; a missing
// picture only changes what is drawn.
#include <cstdint>
#include <string>

#include "foundation/geometry/points_rects.h"

class TDynamicPlanet;
class TMipMappedTiledImage;
class TScene;
class TTexture;

// Names of the pictures: items of the solar-system texts.
enum : int16_t {
    kGlarePicture = 11,
    kSatellitePicture = 12,
    kCometTailPicture = 13,
    kRingALitPicture = 14,
    kRingAUnlitPicture = 15,
    kRingBLitPicture = 17,
    kRingBUnlitPicture = 18,
    kRingCLitPicture = 20,
    kRingCUnlitPicture = 21,
    kCoronaPicture = 37,
};

// The texture of the named picture's level for the scale (pixels), or null.
TTexture* BodyPictureTexture(int16_t item, double scale);
// The body's own picture in the folder (by its name), else, for a satellite, the picture
// all satellites share; null when neither is there.
TMipMappedTiledImage* SatellitePictureOf(const TDynamicPlanet& body);
// Tests: the folder to look in instead of the data folder's (empty: the data folder's again).
void UseBodyPictureFolder(const std::string& folder);

// The texture drawn upright over the rectangle centre ± (halfWidth, halfHeight).
void DrawPictureOver(TScene& scene, TTexture* texture, FPoint centre, double halfWidth, double halfHeight,
                     int32_t preset, double alpha);
// A glow picture laid over the square centre ± radius, added to what lies below with the
// brightness as its factor; false when the picture is missing.
bool DrawGlowPicture(TScene& scene, FPoint centre, double radius, int16_t item, double brightness);
