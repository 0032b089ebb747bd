// Any type: "BLOB <type> <id> <file>", the bytes of a file that a build-time tool made,
// taken whole. The file lies beside the source that names it; the name may not leave
// that folder.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tools/rescomp/kinds.h"
#include "tools/rescomp/text_codec.h"

namespace rescomp {

bool ReadFileBesideSource(const SourceLine& where, std::string_view name, Compiler& compiler,
                          std::vector<uint8_t>& bytes) {
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos || name == "." || name == "..") {
        compiler.Error(where, "a file name beside the source is needed");
        return false;
    }
    const std::filesystem::path path = std::filesystem::path(std::string(where.file)).parent_path() / std::string(name);
    std::ifstream in(path, std::ios::binary);
    bytes.clear();
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), {});
    if (!in && !in.eof()) {
        compiler.Error(where, "cannot read " + path.string());
        return false;
    }
    return true;
}

std::unique_ptr<KindBlock> BeginBlob(const SourceLine& where, std::string_view arguments, Compiler& compiler) {
    Split type = SplitFirst(arguments);
    Split id = SplitFirst(type.rest);
    long number = 0;
    if (type.first.size() != 4 || !ParseInteger(id.first, INT16_MIN, INT16_MAX, number)) {
        compiler.Error(where, "'BLOB' needs a four-character type, an id from -32768 to 32767 and a file name");
        return nullptr;
    }
    const ResType resType = ResType(uint8_t(type.first[0])) << 24 | ResType(uint8_t(type.first[1])) << 16 |
                            ResType(uint8_t(type.first[2])) << 8 | ResType(uint8_t(type.first[3]));
    std::vector<uint8_t> bytes;
    if (!ReadFileBesideSource(where, id.rest, compiler, bytes)) return nullptr;
    if (!compiler.Claim(where, resType, int16_t(number))) return nullptr;
    compiler.Put(where, resType, int16_t(number), std::move(bytes));
    return nullptr;
}

}  // namespace rescomp
