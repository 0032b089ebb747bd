// caelix_rescomp -o <output> <source>...: compiles resource sources into a resource
// file. On any error it lists them all, writes nothing and exits with 1.
#include "tools/rescomp/compiler.h"
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

bool ReadWhole(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Written beside the target and moved over it, so a failed run leaves no half file.
bool WriteWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        out.flush();
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    std::string output;
    std::vector<std::string> sources;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "-o" && i + 1 < argc)
            output = argv[++i];
        else
            sources.push_back(arg);
    }
    if (output.empty()) {
        std::fprintf(stderr, "usage: caelix_rescomp -o <output> <source>...\n");
        return 2;
    }
    rescomp::Compiler compiler;
    std::vector<std::string> texts(sources.size());   // kept alive: messages point into names
    for (size_t i = 0; i < sources.size(); ++i) {
        if (!ReadWhole(sources[i], texts[i])) {
            std::fprintf(stderr, "%s: cannot read\n", sources[i].c_str());
            return 1;
        }
        compiler.CompileSource(sources[i], texts[i]);
    }
    for (const std::string& e : compiler.Errors()) std::fprintf(stderr, "%s\n", e.c_str());
    if (compiler.Failed()) return 1;
    if (!WriteWhole(output, compiler.Map().Serialize())) {
        std::fprintf(stderr, "%s: cannot write\n", output.c_str());
        return 1;
    }
    return 0;
}
