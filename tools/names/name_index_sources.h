#pragma once
// The common names of stars and deep-sky objects as the index file pairs them with the
// identifiers the layers search: a proper star name with its Hipparcos number, a deep-sky
// name with its catalogue designation ("NGC 224", "M 45").
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace names {

class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Pair {
    std::string name;         // single-byte text (code page 1252)
    std::string identifier;
};

struct Collected {
    std::vector<Pair> pairs;
    int leftOut = 0;   // names the single-byte set cannot hold
};

// The UTF-8 text in code page 1252; false when a character has no place there.
bool ToCodePage1252(std::string_view utf8, std::string& out);

// Proper names of a star-name list (an object keyed by Hipparcos number, each entry with a
// "name") with the prefix before the number, then the names of a deep-sky list (keyed by
// designation); entries without a name are skipped.
Collected CollectNames(std::string_view starsJson, std::string_view deepSkyJson, const std::string& hipPrefix);

// The index lines "name<delimiter>identifier"; names or identifiers holding the delimiter or
// making a line over 255 bytes are left out and counted with the others.
std::vector<std::string> IndexLines(Collected& collected, char delimiter);

}  // namespace names
