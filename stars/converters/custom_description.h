#pragma once
// The header lines of a custom catalogue source: tab-separated lines whose first field begins
// with the header marker and whose second names what the line sets (the catalogue's name,
// epoch, declared object count, display values, and the texts and colours of its kinds,
// extra columns and groups). The words of the marker and the keys are a string list's.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/values/rgb_color.h"
#include "stars/chunks/custom_header.h"

class LStream;

constexpr int16_t kCustomKeysListID = 10052;
constexpr int32_t kMaxHeaderLines = 1000;
constexpr int32_t kMaxDeclaredObjects = 10000000;

// Converter error codes (each shown through an item of string list 10053).
enum : int32_t {
    kErrUnknownKey = 500,
    kErrTooManyHeaderLines = 501,
    kErrShortLine = 502,
    kErrRightAscension = 503,
    kErrDeclination = 504,
    kErrColourGroup = 505,
    kErrMagnitude = 506,
    kErrGroup = 507,
    kErrObjectCount = 508,
    kErrEpoch = 509,
    kErrLayerOrder = 510,
    kErrColumn = 511,
    kErrNotSorted = 512,
    kErrKind = 513,
    kErrCellTooLarge = 514,
    kErrSizeValue = 515,
    kErrNameTooLong = 516,
    kErrKindNameTooLong = 517,
    kErrGroupLabelTooLong = 518,
    kErrColumnNameTooLong = 519,
    kErrCancelled = 520,
    kErrNoMemory = 521,
    kErrTooManyLines = 522,
    kErrNoFile = 523,
    kErrNoteGroup = 524,
    kErrOptionGroup = 525,
};

// A field read as a number: empty gives 0, text that does not begin with one NaN.
double ParseNumberField(const std::string& field);
// Field n (from 0) of a tab-separated text; empty past the end.
std::string TabField(const std::string& text, int32_t n);
std::string TrimBlanks(const std::string& text);

class TCustomDescription {
public:
    // Column roles, in the order the description keeps them.
    enum Role { kFourthRole, kFifthRole, kFirstSizeRole, kSecondSizeRole, kAngleRole, kRoles };

    explicit TCustomDescription(LStream& source);

    // Reads the header lines from the source's position and leaves it at the first data line
    // (or a skipped line before it); the line number goes on by the lines read.
    void ReadHeader(int32_t& lineNumber);
    // Takes the size and angle columns out of the rest of a data line (its seventh field
    // on), keeping their tabs, into the object.
    void ExtractSizeColumns(std::string& rest, TCustomObject& object) const;

    uint32_t headerLines = 0;
    int32_t objectCount = 1000;
    double magnitudeLimit = 12.0;
    std::string name = "Untitled Data";
    std::string description;
    int32_t layerOrder = 8000;
    int32_t optionGroup = 4500;
    double epoch = 2000.0;
    std::array<std::string, kCustomColumns> columnNames;
    std::array<std::string, kCustomKinds> kindNames;
    std::array<TRGBColor, kCustomGroups> groupColours;
    std::array<std::string, kCustomGroups> groupLabels;
    std::array<std::string, kCustomGroups> groupNotes;
    double sizeValue = 0.0;          // arc minutes
    double largestFirstSize = 0.0;   // radians
    std::array<int32_t, kRoles> roleColumns{-1, -1, -1, -1, -1};

private:
    void ParseHeaderLine(const std::string& line);
    bool IsKey(const std::string& key, int16_t item) const;

    LStream& mSource;
    std::string mMarker;
    std::array<std::string, 25> mKeys;   // by item of the string list
};
