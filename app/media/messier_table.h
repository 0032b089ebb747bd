#pragma once
// The built-in table of the 110 Messier objects and the image data file made from it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TImageObject;

struct TMessierEntry {
    int16_t number = 0;
    std::string designation;
    uint8_t constellation = 0;
    double raHours = 0, raMinutes = 0;
    double decDegrees = 0, decMinutes = 0;   // both carry the declination's sign
    double magnitude = 0;
    double width = 0, height = 0;   // arc minutes
    uint8_t type = 0;
    double distance = 0;   // thousands of light years
};

constexpr int32_t kMessierEntryCount = 110;

// The rows of a table text (tab-separated, '#' lines skipped); false when a row is damaged.
bool ParseMessierTable(std::string_view text, std::vector<TMessierEntry>& rows);
// The program's own table.
const std::vector<TMessierEntry>& GetMessierTable();
// Overwrites the image's catalogue fields from the row; its size is half the catalogue's.
void SetImageFromMessierEntry(const TMessierEntry& row, TImageObject& image);
// The whole table as an image data file of the Messier list's kind, written through a
// temporary file that replaces the old one. 0 or the failure.
int32_t WriteMessierImageFile(const std::string& path);
