#pragma once
// Reading back what the catalogue converter built: the custom header and every object as a
// reader finds it, through the chunk directory and each chunk's own cell table, with its
// cell and the text of its entry.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "stars/chunks/custom_header.h"

namespace custom_test {

struct FoundObject {
    TCustomObject object;
    int32_t row = 0, column = 0;
    int16_t cellLevel = 0;
    uint32_t indexInCell = 0;
    std::string text;   // empty when the record names none
    int32_t entryOffset = -1, entryColumn = -1, entryRow = -1;   // what the text entry says of it
};

struct BuiltCatalogue {
    std::vector<unsigned char> bytes;
    std::unique_ptr<CustomHeader> header;
    std::vector<FoundObject> objects;
};

// Null header when the file cannot be read.
BuiltCatalogue ReadBuiltCatalogue(const std::string& path);
std::vector<unsigned char> ReadFileBytes(const std::string& path);
// The source text to a file; its path.
std::string WriteSource(const std::string& folder, const char* name, const std::string& text);
// Right ascension and declination (degrees) of an object's direction words.
void ObjectPlace(const TCustomObject& object, double& ra, double& dec);

}  // namespace custom_test
