/*
 * Builds catalogue rows as text for the tests: a Row holds each field as a string, and Text lays
 * the fields into 165 blanks by column number.
 */
#pragma once
// Fixed-column rows of the three-dimensional catalogue for tests: every field in its columns.
#include <gtest/gtest.h>

#include <string>

namespace universe_test {

struct Row {
    std::string number = "1234";
    std::string sgl = "90";
    std::string sgb = "0";
    std::string magnitude = "-20";
    std::string diameter = "30";
    std::string ratio = "0.5";
    std::string angle = "30";
    std::string type = "3";
    std::string distance = "75";
    std::string velocity = "7500";
    std::string name = "NGC   1";
    std::string group;
    std::string filament;
    size_t length = 165;
};

// Columns count from 1 and include both ends; the text is set flush right, so "1234" in columns 1
// to 8 fills 5 to 8.
inline void Put(std::string& row, size_t first, size_t last, const std::string& text) {
    const size_t width = last - first + 1;
    ASSERT_LE(text.size(), width);
    row.replace(first - 1 + width - text.size(), text.size(), text);
}

inline std::string Text(const Row& r) {
    std::string row(165, ' ');
    Put(row, 1, 8, r.number);
    Put(row, 45, 52, r.sgl);
    Put(row, 54, 61, r.sgb);
    Put(row, 62, 68, r.magnitude);
    Put(row, 69, 74, r.diameter);
    Put(row, 76, 79, r.ratio);
    Put(row, 81, 84, r.angle);
    Put(row, 86, 88, r.type);
    Put(row, 90, 96, r.distance);
    Put(row, 97, 104, r.velocity);
    // The name starts at column 129 and is set flush left, unlike the other fields.
    row.replace(128, r.name.size(), r.name);
    Put(row, 145, 149, r.group);
    Put(row, 157, 165, r.filament);
    // Cut last, so a short length drops fields already written.
    row.resize(r.length);
    return row;
}

}  // namespace universe_test
