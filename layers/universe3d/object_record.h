#pragma once
// T3dObject: the fixed 52-byte record of one galaxy of the three-dimensional catalogue, the
// same in memory and (byte-swapped) in the compiled catalogue; T3dObjectInfo: its entry of
// the object text pool (catalogue number, distance and names). Positions are light years
// in the supergalactic frame, origin at the Sun.
#include "foundation/core/lstring.h"
#include "foundation/geometry/vectors.h"
#include <cstdint>
#include <string_view>

class LStream;
class TValueList;

// Display-name styles.
enum : uint8_t { kShowCatalogueNumber = 0, kShowName = 1, kShowCommonName = 2 };

// The prefix of a catalogue number shown as a name.
constexpr int16_t kCatalogueNumberPrefixItem = 7;

struct T3dObjectInfo {
    float catalogueNumber = 0.0f;
    float distance = 0.0f;   // megaparsecs
    LStr255 name;
    LStr255 commonName;

    void ReadFromStream(LStream& stream);
    void WriteToStream(LStream& stream) const;
};

struct T3dObject {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float axisX = 0.0f;
    float axisY = 0.0f;
    float axisZ = 1.0f;
    float diameter = 0.0f;
    float flattening = 0.0f;
    float turn = 0.0f;
    float absoluteMagnitude = 0.0f;
    int8_t type = 99;
    uint8_t spare = 0;
    uint16_t filamentId = 65535;
    uint16_t groupId = 65535;
    uint8_t spare2[2] = {0, 0};
    uint32_t infoOffset = 0;

    // Fills the record from one catalogue row, appends its text entry to the pool and
    // registers its filament and group. False for a row that is skipped (nothing written).
    bool ParseCatalogueRow(std::string_view row, double hubbleConstant, LStream* textPool,
                           const TValueList* namesList, const TValueList* filamentNamesList);

    double GetDistance() const;
    // style in/out: lowered where the text is missing unless keepStyle.
    void GetDisplayName(LStream& textPool, LString& text, uint8_t& style, bool keepStyle) const;
    double GetCatalogueNumber(LStream& textPool) const;
    void GetCatalogueNumberText(LStream& textPool, LString& text) const;
    void ReadInfo(LStream& textPool, T3dObjectInfo& info) const;

    void SwapFromFile();
    void SwapToFile();
};
static_assert(sizeof(T3dObject) == 52, "the record is 52 bytes in files");

// The row reader of the catalogue's second layout: it takes no row.
bool RejectCatalogueRow(T3dObject& object, std::string_view row, double hubbleConstant, LStream* textPool,
                        const TValueList* namesList, const TValueList* filamentNamesList);

// The spin axis (supergalactic) of a galaxy at position (supergalactic) seen at that
// inclination and position angle (radians, measured in the equatorial frame).
void ComputeSpinAxis(const TCartesian& position, double inclination, double positionAngle, TCartesian& axis);

// Brightest (smallest absolute magnitude) first.
void SortObjectsByMagnitude(T3dObject* records, int32_t count);

// The text of a catalogue number: whole when within 0.01 of its integer part, else with
// one decimal.
void FormatCatalogueNumber(double number, LString& text);

// Light years per megaparsec as the rows take it.
constexpr double kLightYearsPerMegaparsec = 1000000.0 * 3.261633;
