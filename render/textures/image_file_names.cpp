#include "render/textures/image_file_names.h"
#include "foundation/io/device_names.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

bool IsUnsafeCharacter(unsigned char c) {
    return c < 32 || c == 127 || std::string_view("\\/:*?\"<>|").find(char(c)) != std::string_view::npos;
}

}  // namespace

std::string SafeImageFileName(std::string_view name) {
    std::string out(name);
    for (size_t i = 0; i < out.size(); ++i) {
        const bool dotRun = out[i] == '.' && ((i > 0 && (out[i - 1] == '.' || name[i - 1] == '.')) ||
                                              (i + 1 < out.size() && out[i + 1] == '.'));
        if (IsUnsafeCharacter(static_cast<unsigned char>(out[i])) || dotRun) out[i] = '_';
    }
    const auto trimmed = [](char c) { return c == ' ' || c == '.'; };
    while (!out.empty() && trimmed(out.front())) out.erase(out.begin());
    if (out.size() > kLongestImageFileName) out.resize(kLongestImageFileName);
    while (!out.empty() && trimmed(out.back())) out.pop_back();
    if (out.empty()) return "_";
    if (IsDeviceFileName(out)) out.insert(out.begin(), '_');
    return out;
}
