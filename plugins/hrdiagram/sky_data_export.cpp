#include "plugins/hrdiagram/sky_data_export.h"

#include <new>

#include "foundation/io/safe_save.h"
#include "toolbox/file_spec.h"

namespace {
constexpr uint32_t kTextCreator = 0x5A2A757A;   // 'Z*uz'
constexpr uint32_t kTextType = 0x54455854;      // 'TEXT'
}  // namespace

void TSkyDataExport::WriteLine(const unsigned char* pascalText) noexcept {
    if (pascalText == nullptr || mFailed) return;
    try {
        mBytes.insert(mBytes.end(), pascalText + 1, pascalText + 1 + pascalText[0]);
        mBytes.push_back(0x0D);
        mBytes.push_back(0x0A);
    } catch (const std::bad_alloc&) {
        mFailed = true;
    }
}

int32_t TSkyDataExport::Save(const std::string& path) const {
    if (mFailed || path.empty()) return -1;
    FSSpec spec{};
    const OSErr err = MakeFileSpecFromPath(path.c_str(), &spec);
    if (err != noErr && err != fnfErr) return -1;
    return SaveFileSafely(spec, mBytes.data(), int32_t(mBytes.size()), kTextCreator, kTextType) == noErr ? 0 : -1;
}
