#pragma once
// The appearance theme's shapes cut from texture pictures: strips of state cells for
// buttons and tabs, the disclosure triangles, check boxes and the popup arrow. Pictures are
// named by the texture-name list of the resource file and loaded from the textures folder
// on first use; a missing picture draws nothing. Everything is drawn through the texture,
// so it works on an OpenGL drawer and on GDI alike.
#include "foundation/geometry/points_rects.h"
#include <cstdint>
#include <string>

class TTexture;

// The list of texture file names in the resource file, and its items used here.
enum ThemeTextureItem : int16_t {
    kThemeArrowActiveItem = 4,
    kThemeArrowInactiveItem = 10,
    kThemeTriangleClosedItem = 11,
    kThemeTriangleOpenItem = 12,
    kThemeMarkAltItem = 13,
    kThemeMarkItem = 14,
    kThemeBarItem = 24,
    kThemeTabItem = 26,
    kThemePushButtonItem = 27,
    kThemeCheckBoxItem = 28,
    kDividerAlternateItem = 32,
    kDividerNormalItem = 33,
};

// Item of the texture-name list (empty when missing).
std::string TextureNameOf(int16_t item);
// The one texture of that item shared for the whole run, loaded on first use; null while
// its picture cannot be found.
TTexture* SharedTextureOfItem(int16_t item);
// The shared texture of the item, loaded or not.
TTexture& ThemeTexture(int16_t item);

// The drawing-mode code the theme draws its shapes with: blended over what lies below.
inline constexpr int16_t kThemeBlendMode = 258;

// A strip of cells u wide: start cap, end cap and the stretched middle of the state group.
int32_t DrawThemeTextureFrame(TTexture& texture, const std::string& name, const QDRect& rect, int16_t mode,
                              int32_t state, int32_t value, bool horizontal, bool startCap, bool endCap,
                              int16_t unit);
// The state group's cell, u wide, into the rectangle's left u pixels at its full height.
int32_t DrawThemeStateCell(TTexture& texture, const std::string& name, const QDRect& rect, int16_t mode,
                           int32_t state, int32_t value, int16_t unit);
// Cell i at the rectangle's top-left, u wide and as high as the picture.
int32_t DrawThemeTextureCell(TTexture& texture, const std::string& name, const QDRect& rect, int16_t mode,
                             int16_t cell, int16_t unit);

// The popup arrow shared with the panels (active or inactive), loaded on first use.
TTexture& GetThemeArrowTexture(bool active);
int32_t ThemeDrawArrow(const QDRect& rect, int32_t state);

struct ThemeButtonDrawInfo {
    int32_t state = 1;
    uint16_t value = 0;
    uint16_t adornment = 0;
};
enum : uint16_t {
    kThemePushButton = 3,
    kThemeDisclosureButton = 6,
    kThemeBevelPushButton = 8,
    kThemeBarButton = 10,
    kThemeCheckBox = 13,
};
inline constexpr uint16_t kThemeAdornmentAltMark = 0x100;
// Kinds outside the list draw nothing; the result is always 0.
int32_t ThemeDrawButtonPart(const QDRect& rect, uint16_t kind, const ThemeButtonDrawInfo& info);

// The shared textures forget their pictures, so the next use looks for them again.
void ReleaseThemeTextures();
