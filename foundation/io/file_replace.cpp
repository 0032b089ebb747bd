#include "foundation/io/file_replace.h"
#include "toolbox/system/native_file.h"
#include "toolbox/system/native_path.h"
#include <atomic>
#include <chrono>
#include <string>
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

namespace {

constexpr size_t kLongestName = 255;

OSErr CreateEmptyFile(const std::string& path) {
    namespace sys = toolbox_system;
    sys::NativeFile file = sys::kNoNativeFile;
    const OSErr err =
        sys::OpenNativeFile(path.c_str(), sys::FileAccess::kWrite, sys::FileCreation::kCreateNew, false, &file);
    if (err == noErr) sys::CloseNativeFile(file);
    return err;
}

}  // namespace

std::string ScratchPathFor(const std::string& target) { return target + kScratchSuffix; }

OSErr MakeUniqueFileNear(const std::string& nearPath, std::string& path) {
    namespace sys = toolbox_system;
    // Named after its target: what a killed save left behind is taken over by the next save
    // of the same file, so leftovers cannot pile up.
    const std::string own = ScratchPathFor(nearPath);
    if (nearPath.size() - sys::NativeNameStart(nearPath) + std::char_traits<char>::length(kScratchSuffix) <= kLongestName) {
        OSErr err = CreateEmptyFile(own);
        // A leftover goes; one that a save holds open now stays, and so does its name.
        if (err == dupFNErr && sys::DeleteNativeFile(own.c_str()) == noErr) err = CreateEmptyFile(own);
        if (err == noErr) {
            path = own;
            return noErr;
        }
        if (err != dupFNErr) return err;
    }
    // The name is taken by a save that runs now (or is too long): a name of its own.
    static std::atomic<uint32_t> serial{0};
    std::string folder = nearPath.substr(0, sys::NativeNameStart(nearPath));
    // The clock keeps two runs apart; creating with "new only" settles any collision.
    auto seed = uint32_t(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int attempt = 0; attempt < 100; ++attempt) {
        uint32_t n = (seed + serial.fetch_add(1)) & 0xFFFFFF;
        std::string candidate = folder + "cx" + std::to_string(n) + kScratchSuffix;
        const OSErr err = CreateEmptyFile(candidate);
        if (err == noErr) {
            path = candidate;
            return noErr;
        }
        if (err != dupFNErr) return err;
    }
    return dupFNErr;
}

}  // namespace caelix_io
