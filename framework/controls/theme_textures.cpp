/*
 * Draws theme shapes by picking a cell out of a strip picture and stretching it onto a destination
 * rectangle. Shared textures sit in one map keyed by name-list item: ThemeTexture makes an entry,
 * and Ready loads its picture just before it is drawn, so callers need no loading step. State and
 * value are turned into a cell group outside this code, and the functions here turn cells into
 * source rectangles. Releasing drops the pictures but keeps the entries, so references handed out
 * earlier stay valid.
 */
#include "framework/controls/theme_textures.h"
#include "framework/controls/appearance_theme.h"
#include "framework/framework_string_lists.h"
#include "render/opengl/texture.h"
#include "render/opengl/texture_budget.h"
#include "toolbox/resource_files.h"
#include <map>
#include <memory>

namespace {

// The theme's textures by texture-name item, living for the whole run. The budget list is
// made first so that it outlives them: a texture leaves the list when it dies.
std::map<int16_t, std::unique_ptr<TTexture>>& ThemeTextures() {
    static TTextureBudgetList& budget = TTextureBudgetList::Get();
    static std::map<int16_t, std::unique_ptr<TTexture>> textures;
    (void)budget;
    return textures;
}

// Loaded when needed; false when the picture is not there.
bool Ready(TTexture& texture, const std::string& name) {
    // An empty name is not tried. As long as the texture reports itself not loaded, each call
    // looks for the picture again.
    if (!texture.IsLoaded() && !name.empty()) texture.LoadFromDataFolder(name.c_str());
    return texture.HasImage() || texture.IsLoaded();
}

// Texture columns (horizontal strip) or rows (vertical strip) cell·u to cell·u + u, the
// cross axis spanning the whole picture.
FRect CellSource(const TTexture& texture, int16_t cell, int16_t unit, bool horizontal) {
    FRect source(texture.GetBounds());
    // With a unit of 5, cell 2 of a horizontal strip takes columns 10 to 15; top and bottom stay
    // those of the picture.
    const float from = float(cell) * float(unit), to = from + float(unit);
    (horizontal ? source.left : source.top) = from;
    (horizontal ? source.right : source.bottom) = to;
    return source;
}

void DrawCell(TTexture& texture, int16_t cell, int16_t unit, bool horizontal, const QDRect& destination,
              int16_t mode) {
    texture.DrawQuad(FRect(destination), CellSource(texture, cell, unit, horizontal), MapImageFormatCode(mode),
                     mode);
}

// The whole picture at its nominal size with its top-left at the point.
void DrawNominal(TTexture& texture, QDPoint topLeft, int16_t mode) {
    const QDPoint extent = texture.GetScaledExtent();
    // The rectangle is given as top, left, bottom, right and the point as v before h; swapped
    // values would still compile.
    texture.DrawAt(QDRect{topLeft.v, topLeft.h, int16_t(topLeft.v + extent.v), int16_t(topLeft.h + extent.h)}, mode);
}

void DrawItemNominal(int16_t item, QDPoint topLeft) {
    if (TTexture* texture = SharedTextureOfItem(item)) DrawNominal(*texture, topLeft, kThemeBlendMode);
}

}  // namespace

TTexture& ThemeTexture(int16_t item) {
    // The first request for an item adds an empty slot, filled on the next line. Entries are not
    // erased, so the returned reference lasts for the run.
    std::unique_ptr<TTexture>& texture = ThemeTextures()[item];
    if (!texture) texture = std::make_unique<TTexture>();
    return *texture;
}

TTexture* SharedTextureOfItem(int16_t item) {
    TTexture& texture = ThemeTexture(item);
    return Ready(texture, TextureNameOf(item)) ? &texture : nullptr;
}

std::string TextureNameOf(int16_t item) {
    unsigned char name[256];
    // The name comes as a Pascal string: its length is in the first byte and the text starts at
    // the second, so the length is used to build the result.
    GetStringListItem(name, kTextureNamesListID, item);
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

int32_t DrawThemeTextureFrame(TTexture& texture, const std::string& name, const QDRect& rect, int16_t mode,
                              int32_t state, int32_t value, bool horizontal, bool startCap, bool endCap,
                              int16_t unit) {
    if (!Ready(texture, name)) return 0;
    const int16_t group = ThemeStateGroup(state, value);
    // Every cell is read one unit wide; stretching the middle comes from its wider destination.
    for (const ThemeCellPlacement& placed : ThemeTextureFrameCells(rect, group, horizontal, startCap, endCap, unit))
        DrawCell(texture, placed.cell, unit, horizontal, placed.destination, mode);
    return 0;
}

int32_t DrawThemeStateCell(TTexture& texture, const std::string& name, const QDRect& rect, int16_t mode,
                           int32_t state, int32_t value, int16_t unit) {
    if (!Ready(texture, name)) return 0;
    // The rectangle's right side is ignored: a rectangle at left 30 with a unit of 13 is drawn
    // from 30 to 43.
    const QDRect destination{rect.top, rect.left, rect.bottom, int16_t(rect.left + unit)};
    DrawCell(texture, ThemeStateGroup(state, value), unit, true, destination, mode);
    return 0;
}

int32_t DrawThemeTextureCell(TTexture& texture, const std::string& name, const QDRect& rect, int16_t mode,
                             int16_t cell, int16_t unit) {
    if (!Ready(texture, name)) return 0;
    // Only the top-left corner of the rectangle counts. The cell is the caller's own choice and
    // does not depend on a state.
    const QDRect destination{rect.top, rect.left, int16_t(rect.top + texture.GetScaledExtent().v),
                             int16_t(rect.left + unit)};
    DrawCell(texture, cell, unit, true, destination, mode);
    return 0;
}

TTexture& GetThemeArrowTexture(bool active) {
    const int16_t item = active ? kThemeArrowActiveItem : kThemeArrowInactiveItem;
    // Called only to load the picture. Its result may be null, while this function has to return a
    // reference in any case, so the texture is fetched again below.
    SharedTextureOfItem(item);
    return ThemeTexture(item);
}

int32_t ThemeDrawArrow(const QDRect& rect, int32_t state) {
    // State 1 gives the active arrow and any other state the inactive one, at the picture's own
    // size.
    DrawItemNominal(state == 1 ? kThemeArrowActiveItem : kThemeArrowInactiveItem, QDPoint{rect.top, rect.left});
    return 0;
}

int32_t ThemeDrawButtonPart(const QDRect& rect, uint16_t kind, const ThemeButtonDrawInfo& info) {
    // Buttons drawn this way are horizontal strips with both caps and cells 5 wide; only the item,
    // rectangle and mode differ.
    auto frame = [&](int16_t item, const QDRect& r, int16_t mode) {
        DrawThemeTextureFrame(ThemeTexture(item), TextureNameOf(item), r, mode, info.state, info.value, true, true,
                              true, 5);
    };
    switch (kind) {
        case kThemePushButton:
        case kThemeBevelPushButton:
            // Moved down one pixel at unchanged height: rows 10 to 30 become 11 to 31.
            frame(kThemePushButtonItem, QDRect{int16_t(rect.top + 1), rect.left, int16_t(rect.bottom + 1), rect.right},
                  kThemeBlendMode);
            break;
        case kThemeDisclosureButton:
            // Any value other than 0 shows the open triangle.
            DrawItemNominal(info.value == 0 ? kThemeTriangleClosedItem : kThemeTriangleOpenItem,
                            QDPoint{rect.top, rect.left});
            break;
        case kThemeBarButton:
            frame(kThemeBarItem, rect, 0);
            // Drawn after the bar so that it lies on top, and only for value 1. In a bar whose
            // right edge is 200 the mark starts at 180.
            if (info.value == 1)
                DrawItemNominal((info.adornment & kThemeAdornmentAltMark) != 0 ? kThemeMarkAltItem : kThemeMarkItem,
                                QDPoint{int16_t(rect.top + 8), int16_t(rect.right - 20)});
            break;
        case kThemeCheckBox: {
            // A 13 by 13 square one pixel below the top, matching the cell unit of 13, so the
            // width is not stretched: a top of 40 gives rows 41 to 54.
            const QDRect box{int16_t(rect.top + 1), rect.left, int16_t(rect.top + 14), int16_t(rect.left + 13)};
            DrawThemeStateCell(ThemeTexture(kThemeCheckBoxItem), TextureNameOf(kThemeCheckBoxItem), box,
                               kThemeBlendMode, info.state, info.value, 13);
            break;
        }
        default: break;
    }
    return 0;
}

void ReleaseThemeTextures() {
    for (auto& [item, texture] : ThemeTextures())
        if (texture) texture->ReleaseImage();
}
