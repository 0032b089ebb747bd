#include <windows.h>

#include <shellapi.h>

#include "foundation/io/program_folders.h"
#include "foundation/os/frame_window.h"
#include "plugins/online/netscape.h"

bool ShellOpen(const char* pathOrAddress) {
    if (pathOrAddress == nullptr || *pathOrAddress == 0) return false;
    std::string folder;
    int16_t status = 0;
    GetFolderLocation(1, folder, status);   // the folder the program started in
    const HINSTANCE answer = ShellExecuteA(static_cast<HWND>(gFrameWindow), nullptr, pathOrAddress, nullptr,
                                           folder.empty() ? nullptr : folder.c_str(), SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(answer) > 32;
}

bool ReadClipboardText(std::string& text) {
    text.clear();
    if (!IsClipboardFormatAvailable(CF_TEXT) || !OpenClipboard(nullptr)) return false;
    bool found = false;
    if (HANDLE block = GetClipboardData(CF_TEXT)) {
        const SIZE_T size = GlobalSize(block);
        if (size < 255) {
            if (const char* bytes = static_cast<const char*>(GlobalLock(block))) {
                size_t length = 0;
                while (length < size && bytes[length] != 0) ++length;
                text.assign(bytes, length);
                found = true;
                GlobalUnlock(block);
            }
        }
    }
    CloseClipboard();
    return found;
}
