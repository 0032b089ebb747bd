#include "foundation/io/file_replace.h"
#include "toolbox/system/native_file.h"
#include "toolbox/system/native_path.h"
#include <atomic>
#include <chrono>
#include <mutex>

namespace caelix_io {

namespace {

// Calls to let through, then calls to fail.
struct FailurePlan {
    std::mutex mutex;
    int pass = 0;
    int fail = 0;

    void Set(int n, int times) {
        std::lock_guard lock(mutex);
        pass = n > 0 ? n - 1 : 0;
        fail = n > 0 ? times : 0;
    }
    bool PickedToFail() {
        std::lock_guard lock(mutex);
        if (fail == 0) return false;
        if (pass > 0) {
            --pass;
            return false;
        }
        --fail;
        return true;
    }
};

FailurePlan gCopyFailure;
FailurePlan gReplaceFailure;

}  // namespace

void FailNthCopyForTesting(int n, int times) { gCopyFailure.Set(n, times); }
void FailNthReplaceForTesting(int n, int times) { gReplaceFailure.Set(n, times); }

OSErr CopyIntoFile(const char* from, const char* to) {
    return gCopyFailure.PickedToFail() ? OSErr(ioErr) : detail::SystemCopyIntoFile(from, to);
}

OSErr ReplaceWithFile(const char* target, const char* replacement) {
    return gReplaceFailure.PickedToFail() ? OSErr(ioErr) : detail::SystemReplaceWithFile(target, replacement);
}

std::string FinalPathOf(const std::string& path) { return detail::SystemFinalPathOf(path); }

OSErr CheckReplaceable(const char* target) {
    namespace sys = toolbox_system;
    if (sys::QueryNativePath(target) == sys::PathKind::kNothing) return noErr;
    sys::NativeFile file = sys::kNoNativeFile;
    // Opened for writing and closed at once: nothing is truncated or changed.
    OSErr err = sys::OpenNativeFile(target, sys::FileAccess::kWrite, sys::FileCreation::kOpenExisting, false, &file);
    if (err == noErr) sys::CloseNativeFile(file);
    return err;
}

OSErr MakeUniqueFileNear(const std::string& nearPath, std::string& path) {
    namespace sys = toolbox_system;
    static std::atomic<uint32_t> serial{0};
    std::string folder = nearPath.substr(0, sys::NativeNameStart(nearPath));
    // The clock keeps two runs apart; creating with "new only" settles any collision.
    auto seed = uint32_t(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int attempt = 0; attempt < 100; ++attempt) {
        uint32_t n = (seed + serial.fetch_add(1)) & 0xFFFFFF;
        std::string candidate = folder + "cx" + std::to_string(n) + ".swap";
        sys::NativeFile file = sys::kNoNativeFile;
        OSErr err = sys::OpenNativeFile(candidate.c_str(), sys::FileAccess::kWrite, sys::FileCreation::kCreateNew,
                                        false, &file);
        if (err == noErr) {
            sys::CloseNativeFile(file);
            path = candidate;
            return noErr;
        }
        if (err != dupFNErr) return err;
    }
    return dupFNErr;
}

}  // namespace caelix_io
