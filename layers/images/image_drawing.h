#pragma once
// Drawing one image in a scene (the program's own build only).
#include <cstdint>
#include <string>

class TImageLH;
class TImageObject;
class TGridProjection;
class TScene;
struct FPoint;
struct FRect;
class TRGBColor;

// The picture of images too small to show their own (set by the Messier list).
void SetImagePlaceholderPicture(const std::string& path);
const std::string& ImagePlaceholderPicture();
// The picture over the corners as the projection (the scene's as the observer sees the sky)
// puts them, at the opacity (0..65535); false when nothing was drawn (too large, off the
// clip, no picture).
bool DrawImagePicture(TImageObject& image, const TImageLH& handler, TScene& scene, TGridProjection& projection,
                      const FRect& clip, int32_t alpha);
void DrawImageEllipse(const TImageObject& image, TGridProjection& projection, bool framed, const TRGBColor& frameColour,
                      bool filled, const TRGBColor& fillColour);
// The dot symbol of the image's type, in the current drawing colour, inside the clip.
void DrawImageSymbol(const TImageObject& image, TScene& scene, FPoint point, const FRect& clip);
