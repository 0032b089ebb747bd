#pragma once
// What the build-time tools share: named arguments, whole input files and outputs written whole.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <utility>

namespace tool_support {

// "--name value" pairs; false unless the arguments are exactly those names, each with a value.
inline bool ReadNamedArguments(int argc, char** argv, std::initializer_list<const char*> names,
                               std::map<std::string, std::string>& options) {
    options.clear();
    for (int k = 1; k + 1 < argc; k += 2) options[argv[k]] = argv[k + 1];
    if (argc != int(1 + 2 * names.size())) return false;
    for (const char* name : names)
        if (options.count(name) == 0) return false;
    return true;
}

// The whole file as text or bytes; false when it cannot be read.
template <typename Container>
bool ReadWholeFile(const std::string& path, Container& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

// Every input whole and not empty; otherwise says which one on stderr and answers false.
template <typename Container>
bool ReadInputFiles(std::initializer_list<std::pair<std::string, Container*>> inputs) {
    for (const auto& [path, out] : inputs) {
        if (!ReadWholeFile(path, *out) || out->empty()) {
            std::fprintf(stderr, "%s: missing, empty or unreadable\n", path.c_str());
            return false;
        }
    }
    return true;
}

// The output through a temporary file renamed over it, so a failed write leaves it as it was.
template <typename Container>
bool WriteWholeFile(const std::string& path, const Container& bytes) {
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

}  // namespace tool_support
