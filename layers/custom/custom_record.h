#pragma once
// One object of a custom catalogue as its file holds it: 36 big-endian bytes, read in place in
// the chunk buffers. The accessors convert the fields they need; shape values that are not
// numbers read as "none" (-999), and indexes outside their tables mark a record to be skipped.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/geometry/vectors.h"
#include "stars/chunks/custom_header.h"

// Sizes and sentinels of the file (custom_header.h): kCustomObjectSize bytes a record,
// kCustomKinds designation prefixes, kCustomGroups object types, kNoObjectSize, kNoObjectLevel.
constexpr int32_t kNoCustomNumber = -999;
constexpr int32_t kNoCustomTextOffset = -999;
constexpr double kOneArcMinute = 0.000290888208666;   // radians

// The types drawn as stars; they keep other quantities in the shape values.
constexpr int8_t kCustomStarType = 41;
constexpr int8_t kCustomDoubleStarType = 42;
constexpr int8_t kCustomVariableStarType = 43;

struct CustomObjectRecord {
    std::array<unsigned char, kCustomObjectSize> bytes{};

    static const CustomObjectRecord& At(const unsigned char* record) {
        return *reinterpret_cast<const CustomObjectRecord*>(record);
    }

    void GetDirectionWords(int32_t (&words)[3]) const;
    TCartesian GetDirection() const;   // the words x 2^-31
    int32_t GetTextOffset() const;
    int32_t GetNumber() const;
    // The stored shape values; one that is not a finite number reads as -999.
    float FirstShape() const;
    float SecondShape() const;
    float ThirdShape() const;
    int8_t GetCatalogueIndex() const { return int8_t(bytes[32]); }
    int8_t GetType() const { return int8_t(bytes[33]); }
    int16_t GetMagnitudeField() const;
    // The field, or the default when it holds -9999.
    int16_t GetMagnitude(int16_t defaultMagnitude) const;

    // Both indexes lie in their tables (prefixes 0..7, types 0..49); other records are skipped.
    bool HasValidIndexes() const;

    bool HasShape() const { return FirstShape() != kNoObjectSize; }
    // Major and minor axes and angle, radians; false without extent or below the smallest size.
    bool GetShape(double defaultSize, double smallestSize, double& major, double& minor, double& angle) const;
    double GetSeparation() const;           // type 42; else -999
    double GetCompanionMagnitude() const;   // type 42; else -999
    double GetSecondMagnitude() const;      // type 43; else -999
    double GetSecondFieldValue() const;     // types 41 and 43; else -999
    double GetThirdFieldValue() const;      // type 43; else -999
    // The key of the object's image in the texture cache.
    uint32_t GetTextureKey() const;
    // The sky field an image of the object covers (radians); false, outputs untouched, without
    // any extent.
    bool GetImageField(double& width, double& height) const;
};

// Turns a record held in host order into file order; a record whose direction already reads
// as a unit vector in file order is left alone, so a second call changes nothing.
void SwapCustomRecordBytes(unsigned char* record);

// The sub-folder of an object's image: its number's thousands, 0 for none.
int32_t CustomImageSubfolder(int32_t number);
// A name from a catalogue file made fit to be one folder or file name under the program's
// folder: no separators, drive colons, control characters, no leading or trailing dots or
// blanks, at most 63 characters. Empty when nothing usable is left.
std::string SafePathComponent(const std::string& name);
