#pragma once
// The resource compiler: readable UTF-8 sources in, one resource map out.
//
// Source lines: blank lines and lines starting with '#' are skipped; trailing blanks
// are dropped; every other line is a directive ("<KIND> <arguments>") or a line of the
// block the last directive opened. Each kind has its own handler (kinds.h):
//   STR# <id>                      then "<index> <text>" lines, in any order, from 1
//   STR <id> <text>
//   TrAn <id> identity             or "TrAn <id>" then rows of hex bytes, 256 in all
//   PICT <id> testcard <w> <h>     a generated PNG test card
//   PPob WIND RidL Txtr tab# clut  layouts and their resources (kind_layout*.cpp)
//   BLOB <type> <id> <file>        a tool-made file beside the source, taken whole
//   TONE <id> <hz> <ms> [<hz>]     a synthesised interface sound ('snd ', a wave file)
// Texts are UTF-8, stored in Windows-1252, with the escapes \\ \s \t \r \n \xHH.
// Errors name file:line; compiling goes on to find more.
#include "toolbox/resource_map.h"
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rescomp {

struct SourceLine {
    std::string_view file;
    int number = 0;
    std::string_view text;
};

class Compiler {
public:
    void CompileSource(std::string_view fileName, std::string_view text);
    bool Failed() const { return !errors_.empty(); }
    const std::vector<std::string>& Errors() const { return errors_; }
    const ResourceMap& Map() const { return map_; }

    // For the kind handlers.
    void Error(const SourceLine& where, std::string_view message);
    // Reserves type and id for the resource that the directive at where will give;
    // false (with an error naming the first place) when another directive has it.
    bool Claim(const SourceLine& where, ResType type, int16_t id);
    void Put(const SourceLine& where, ResType type, int16_t id, std::vector<uint8_t> data);

private:
    ResourceMap map_;
    std::vector<std::string> errors_;
    std::map<std::pair<ResType, int16_t>, std::string> claimed_;   // where each was given
};

std::string Location(const SourceLine& where);

}  // namespace rescomp
