#pragma once
// What the build-time tools share: named arguments and whole input files.
#include <cstdio>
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

}  // namespace tool_support
