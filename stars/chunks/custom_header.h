#pragma once
// Custom catalogue files (kind 11): a meta-chunked file whose header describes the objects'
// kinds, extra columns and groups for the sky layer that shows them, and whose cells hold
// 36-byte object records. The object texts follow as one block. Big-endian throughout.
#include <array>
#include <cstdint>

#include "foundation/values/rgb_color.h"
#include "stars/chunks/chunked_format.h"

constexpr uint8_t kCustomCatalogueKind = 11;
constexpr int32_t kCustomObjectSize = 36;
constexpr int32_t kCustomGroups = 50;
constexpr int32_t kCustomKinds = 8;
constexpr int32_t kCustomColumns = 8;
constexpr uint32_t kNoObjectText = uint32_t(-999);
constexpr float kNoObjectSize = -999.0f;
constexpr int16_t kNoObjectLevel = -9999;
// 104 + 2 + 4 + 4 + 2 + 256 + 2 x 256 + 51 x 6 + 1600 + 4 + 8 + 4 + 4 + 8 + 8 + 1600.
constexpr int32_t kCustomHeaderSize = 4426;

using TShortText = std::array<unsigned char, 32>;   // a length-prefixed text of 31 bytes at most

class CustomHeader : public MetaChunkedHeader {
public:
    CustomHeader() = default;
    explicit CustomHeader(LStream& stream);
    // The availability byte goes out as 1 or 0 (anything but 1 is 0).
    void Write(LStream& stream) const override;

    uint8_t availability = 0;   // non-zero: the catalogue is loaded in every edition
    int32_t kindId = 0;
    int32_t layerOrder = 8000;
    int16_t magnitudeLimit = 1200;
    std::array<unsigned char, 256> description{};
    std::array<TShortText, kCustomKinds> kindNames{};
    std::array<TShortText, kCustomColumns> columnNames{};
    std::array<TRGBColor, kCustomGroups> groupColours{};
    std::array<TShortText, kCustomGroups> groupLabels{};
    uint32_t optionGroup = 4500;     // 0 in a file reads as 4500
    int32_t textBlockOffset = 0;
    int32_t textBlockSize = 0;
    double sizeValue = 0.0;          // radians; a stored value that is not a number reads as 0
    double largestFirstSize = 0.0;   // radians; the same
    std::array<TShortText, kCustomGroups> groupNotes{};
};

// One object of a custom catalogue as its record holds it (host order).
struct TCustomObject {
    int32_t x = 0, y = 0, z = 0;   // the J2000 unit vector x 2147483647
    uint32_t textPosition = kNoObjectText;
    uint32_t identifier = 0;
    float firstSize = kNoObjectSize, secondSize = kNoObjectSize, angle = kNoObjectSize;   // radians
    uint8_t kind = 0, group = 0;
    int16_t level = kNoObjectLevel;
};
void EncodeCustomObject(const TCustomObject& object, unsigned char* out);
TCustomObject DecodeCustomObject(const unsigned char* in);
// The three direction words of a record, big-endian.
void SwapCustomObjectBytes(const int32_t (&direction)[3], unsigned char* record);
// Copies up to the field's room (30 characters: the length byte, the text and a spare byte).
void SetShortText(TShortText& field, const unsigned char* text, size_t length);
