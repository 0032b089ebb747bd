#pragma once
// The USNO catalogue's records: the 12-byte big-endian record of its chunk files (right
// ascension and south-polar distance in 0.01", and a magnitude word of two decimal-coded
// magnitudes in tenths) and the 16-byte in-memory record made from it on loading (a unit
// direction and the magnitude word). Level, colour, star number, designation and its parse.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/core/lstring.h"
#include "foundation/geometry/vectors.h"

constexpr int32_t kUSNOFileRecordSize = 12;
constexpr uint32_t kUSNORightAscensionEnd = 129600000;   // 360 degrees in 0.01"
constexpr uint32_t kUSNOPolarDistanceMax = 64800000;     // 180 degrees in 0.01"

struct USNOStarRecord {
    float x = 0.0f, y = 0.0f, z = 1.0f;
    uint32_t magnitudeWord = 0;
};
static_assert(sizeof(USNOStarRecord) == 16, "the in-memory record is 16 bytes");

// Hundredths of a magnitude: the mean of the two magnitudes, one standing in for the other
// when it is missing (over 25.0), 2200 when both are.
int16_t USNOLevel(uint32_t magnitudeWord);
// The colour index in thousandths; none when either magnitude is missing.
std::optional<int32_t> USNOColourValue(uint32_t magnitudeWord);
// The file record's words in range.
bool USNOFileRecordInRange(const unsigned char* record);
USNOStarRecord USNORecordFromFile(const unsigned char* record);
// Writes the 12-byte file form of a position (radians) and magnitude word.
void USNOFileRecordFromPosition(double rightAscension, double declination, uint32_t magnitudeWord,
                                unsigned char* out);
TCartesian USNODirection(const USNOStarRecord& record);
uint32_t USNOStarNumber(const USNOStarRecord& record);
// "prefix Jhhmmsst+ddmmss" (truncated parts; a declination of 0 gets "-").
std::string USNODesignation(const USNOStarRecord& record);
// The label of a record for a label kind: kind 7 its magnitude, any other its designation.
std::string USNOLabelText(const USNOStarRecord& record, int32_t labelKind);
// The plug-in data line: the designation, "0", the label of the kind, the place, the magnitude
// and the fields a data-set star has no value for.
void USNOPluginLine(const USNOStarRecord& record, int32_t labelKind, LString& out);
// The position (radians) a designation names; nothing when the text is not one.
struct USNOPosition {
    double rightAscension = 0.0, declination = 0.0;
};
std::optional<USNOPosition> ParseUSNODesignation(const std::string& text);
// The designation prefix (string list 10171 item 3).
std::string USNODesignationPrefix();
std::string WithoutBlanks(const std::string& text);
