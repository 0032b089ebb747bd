// Description files: any object's name gives a bare file name of the description folder
// (no separator or other forbidden character, no device, ending ".txt"); any file's bytes decode,
// and system text turns into UTF-16 and back unchanged wherever the code page assigns the
// byte.
#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>

#include "foundation/core/lstring.h"
#include "foundation/io/device_names.h"
#include "scene/selection/description_files.h"

namespace {

void Expect(bool condition) {
    if (!condition) std::abort();
}

// The bytes of 0x80 to 0x9F the code page leaves unassigned.
bool Unassigned(unsigned char c) { return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D; }

void CheckFileName(const std::string& file) {
    Expect(file.size() > 4 && file.ends_with(".txt"));
    Expect(file.find_first_of("<>:\"/\\|?*") == std::string::npos);
    Expect(std::none_of(file.begin(), file.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }));
    Expect(!IsDeviceFileName(file));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    LStr255 name;
    name.AssignRaw(data, uint8_t(std::min<size_t>(size, 255)));
    for (bool longForm : {false, true}) CheckFileName(DescriptionFileName(name, longForm));

    const std::span<const uint8_t> bytes(data, size);
    (void)DecodeDescription(bytes);
    const std::string back = Utf16ToSystemText(SystemTextToUtf16(bytes));
    Expect(back.size() == size);
    for (size_t i = 0; i < size; ++i)
        if (!Unassigned(data[i])) Expect(static_cast<unsigned char>(back[i]) == data[i]);
    return 0;
}
