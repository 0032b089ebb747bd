#include "foundation/io/temp_files.h"
#include "foundation/io/file_info.h"
#include "foundation/io/file_utilities.h"
#include "toolbox/data_files.h"
#include "toolbox/system/native_file.h"
#include <atomic>
#include <chrono>
#include <random>
#include <string>

namespace {

uint32_t NameSeed() {
    // Several runs may share the temporary folder: mix the clock with a random value;
    // creating with "new only" settles any collision that is left.
    std::random_device device;
    return uint32_t(device()) ^ uint32_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

OSErr MakeTempFileSpec(FSSpec& spec) {
    namespace sys = toolbox_system;
    std::string folder;
    if (!caelix_io::SystemTempFolder(folder)) return ioErr;
    static std::atomic<uint32_t> serial{NameSeed()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string path = folder + "CXTemp" + std::to_string(serial.fetch_add(1) & 0xFFFFFFF) + ".tmp";
        sys::NativeFile file = sys::kNoNativeFile;
        const OSErr err = sys::OpenNativeFile(path.c_str(), sys::FileAccess::kWrite, sys::FileCreation::kCreateNew,
                                              false, &file);
        if (err == noErr) {
            sys::CloseNativeFile(file);
            if (MakeFileSpecFromPath(path.c_str(), &spec) == noErr) return noErr;
            sys::DeleteNativeFile(path.c_str());
            return ioErr;
        }
        if (err != dupFNErr) return ioErr;
    }
    return ioErr;
}

StTempFileSpec::~StTempFileSpec() {
    if (mResult == noErr) DeleteFileSpec(mSpec);
}

OSErr GetFileModDate(const FSSpec& spec, DateTimeRecord& record) {
    SystemTimeRecord time;
    const std::string path = NativePathOfSpec(spec);
    if (path.empty() || caelix_io::QueryFileInfo(path.c_str(), &time, nullptr) != noErr) return fnfErr;
    CopyDateTimeRecord(&time, &record);
    return noErr;
}

OSErr GetFileSpecSize(const FSSpec& spec, uint32_t& low, uint32_t& high) {
    low = 0;
    high = 0;
    uint64_t size = 0;
    const std::string path = NativePathOfSpec(spec);
    if (path.empty() || caelix_io::QueryFileInfo(path.c_str(), nullptr, &size) != noErr) return fnfErr;
    low = uint32_t(size);
    high = uint32_t(size >> 32);
    return noErr;
}
