#include "plugins/hrdiagram/sky_data_export.h"

#include <new>

#include "foundation/io/safe_save.h"
#include "toolbox/file_spec.h"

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
    // Its name tells its type, so no side record of the type is left beside it.
    return SaveFileSafely(spec, mBytes.data(), int32_t(mBytes.size()), 0, 0) == noErr ? 0 : -1;
}
