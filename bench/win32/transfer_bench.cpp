// A 20 MB download from a loopback HTTP server: through the background worker (queue,
// worker thread, part file renamed) and in the foreground (into a file, and with the
// progress dialog into memory). bench/transfer_compare.sh runs it beside curl.
// Usage (under wine): caelix_transfer_bench <folder with the resource file> <http port> [rounds]
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/os/frame_window.h"
#include "foundation/os/program_folder.h"
#include "framework/app/program_entry.h"
#include "framework/registry/framework_registrations.h"
#include "framework/winproc/window_registry.h"
#include "app/program/download_progress.h"
#include "plugins/online/transfers.h"
#include "plugins/online/url_worker.h"

namespace {

constexpr size_t kBytes = 20u * 1024u * 1024u;
// Set only while the worker rounds run; with null, FrameProc leaves the done message to
// DefWindowProcA.
TBackgroundDownloads* gQueue = nullptr;
// 1 doubles as "still waiting": the message loop in main runs until Done stores another value, and
// 0 counts as success.
int32_t gResult = 1;

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kDownloadDoneMessage && gQueue != nullptr) {
        // The finished item travels as a pointer in wParam, so the queue handles it on the thread
        // that dispatches the message, here the one running main.
        gQueue->OnDownloadDone(reinterpret_cast<TBackgroundDownloadItem*>(wParam));
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void Done(int32_t result, void*) { gResult = result; }

size_t FileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // A missing file counts as 0 bytes, which can't equal kBytes, so the round fails.
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return size_t(data.nFileSizeLow) | (size_t(data.nFileSizeHigh) << 32);
}

template <class Run>
double BestSeconds(int rounds, Run run) {
    double best = 1e9;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        // One failed round gives -1 for the whole measurement, even after good rounds. Otherwise
        // the shortest round counts, so a round slowed by other work does not raise the figure.
        if (!run()) return -1.0;
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: caelix_transfer_bench <folder> <http port> [rounds]\n");
        return 2;
    }
    const std::string url = "http://127.0.0.1:" + std::string(argv[2]) + "/bytes/" + std::to_string(kBytes);
    // atoi gives 0 for text that is no number; raised to 1, so that BestSeconds runs at least once
    // and does not return its starting value of 1e9.
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    // The progress dialog's layout is in the resource file.
    SetApplicationFolderFromProgramPath((std::string(argv[1]) + "/caelix.exe").c_str());
    if (OpenProgramResourceFile() < 0) {
        std::fprintf(stderr, "no resource file in %s\n", argv[1]);
        return 2;
    }
    RegisterFrameworkWindowClasses(GetModuleHandleA(nullptr));
    RegisterFrameworkClasses();
    gFrameWindow = CreateFrameWindow(GetModuleHandleA(nullptr));
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string path = std::string(temp) + "caelix-transfer-bench.dat";

    WNDCLASSA type{};
    type.lpfnWndProc = FrameProc;
    type.hInstance = GetModuleHandleA(nullptr);
    type.lpszClassName = "TransferBenchFrame";
    RegisterClassA(&type);
    // A message-only window: it is never shown and exists to receive the worker's done message.
    HWND window = CreateWindowA("TransferBenchFrame", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    TBackgroundDownloads queue(MakeURLWorker(window, nullptr));
    gQueue = &queue;
    const double worker = BestSeconds(rounds, [&] {
        // Reset for each round; with the 0 of the round before, the loop below would end without
        // waiting.
        gResult = 1;
        // The call is followed by a message loop because the completion comes in through
        // FrameProc. The loop also ends when GetMessageA returns 0 (quit) or -1 (error); gResult
        // is then still 1 and the round fails.
        queue.QueueBackgroundDownload(url, path, Done, nullptr);
        MSG message;
        while (gResult == 1 && GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
        return gResult == 0 && FileSize(path) == kBytes;
    });
    gQueue = nullptr;
    const double foreground = BestSeconds(rounds, [&] { return DownloadIntoFile(url, path) && FileSize(path) == kBytes; });
    const double dialog = BestSeconds(rounds, [&] {
        std::string bytes;
        return DownloadWithProgress(url, nullptr, &bytes) && bytes.size() == kBytes;
    });
    DeleteFileA(path.c_str());
    DestroyWindow(window);
    // Seconds for the best of the rounds; -1: a transfer failed.
    std::printf("worker %.4f\nforeground %.4f\nprogress_dialog %.4f\n", worker, foreground, dialog);
    // A failed measurement is -1, so one failure among the three makes the exit code 1; 2 is kept
    // for wrong arguments or a missing resource file.
    return worker > 0 && foreground > 0 && dialog > 0 ? 0 : 1;
}
