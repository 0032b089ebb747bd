#pragma once
// The small resources that layouts refer to by id, read from their bytes (big-endian):
// listener lists 'RidL', text traits 'Txtr', window templates 'WIND', tab lists 'tab#'
// and colour tables 'clut'. Each parser checks every count and length against the data
// and answers false, leaving out alone, when the data does not hold what it claims.
#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// 'RidL': i16 count, then that many i32 pane ids.
bool ParseListenerList(std::span<const uint8_t> data, std::vector<int32_t>& paneIDs);

// 'Txtr'.
struct TextTraitsRecord {
    int16_t size = 0;            // points
    int16_t style = 0;
    int16_t justification = 0;
    int16_t mode = 0;            // transfer mode
    TRGBColor colour;
    int16_t fontNumber = -1;     // -1: not yet resolved from the name
    std::string fontName;        // code-page bytes, up to 255
};
inline constexpr size_t kTextTraitsFixedBytes = 16;
inline constexpr size_t kTextTraitsFullBytes = 272;   // the size a loaded record is kept at
// Needs the 16 fixed bytes; a missing name is empty and a name cut short keeps the
// characters present, as a record grown to its full size would.
bool ParseTextTraits(std::span<const uint8_t> data, TextTraitsRecord& record);

// 'WIND'.
enum class WindowPositionKind : uint8_t { none, centre, alert, stagger };
struct WindowTemplate {
    QDRect bounds;
    int16_t kind = 0;
    int16_t visible = 0;
    int16_t closeBox = 0;
    int32_t referenceValue = 0;
    std::string title;           // code-page bytes
    WindowPositionKind position = WindowPositionKind::none;
};
// The position code sits after the title, at an even offset; it is found by the byte
// 0x0A among the two (odd title length) or three (even title length) bytes after the
// title, and its kind by the first high byte of 0x28 0x30 0x38 0xA8 0xB0 0xB8 0x68
// 0x70 0x78 found there (in that order of testing).
bool ParseWindowTemplate(std::span<const uint8_t> data, WindowTemplate& out);
WindowPositionKind FindWindowPosition(std::span<const uint8_t> afterTitle, size_t titleLength);

// 'tab#': u16 version, u16 count, then per tab i16 icon id, a length-prefixed title and
// six reserved bytes.
struct TabEntry {
    int16_t iconID = 0;
    std::string title;
};
bool ParseTabList(std::span<const uint8_t> data, std::vector<TabEntry>& tabs);

// 'clut': i32 seed, i16 flags, i16 last index (count - 1), then per entry i16 value and
// three u16 channels.
struct ColourTableEntry {
    int16_t value = 0;
    TRGBColor colour;
};
struct ColourTable {
    int32_t seed = 0;
    int16_t flags = 0;
    std::vector<ColourTableEntry> entries;
};
bool ParseColourTable(std::span<const uint8_t> data, ColourTable& table);
