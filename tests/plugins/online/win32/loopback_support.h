#pragma once
// The loopback HTTP and FTP servers that the test fixture started (tests/support/
// loopback_servers.py), and a scratch folder of the transfer tests' own.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace loopback {

struct TServers {
    int http = 0, ftp = 0;
    bool Running() const { return http != 0 && ftp != 0; }
    std::string Http(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(http) + path; }
};

// Empty when the fixture did not run (the test then skips).
inline TServers FindServers() {
    TServers servers;
    const char* state = std::getenv("CAELIX_LOOPBACK_SERVERS");
    if (state == nullptr) return servers;
    std::ifstream in(state);
    in >> servers.http >> servers.ftp;
    if (!in) servers = {};
    return servers;
}

// The folder whose files the server offers under /files/ (relative to the tests' folder).
inline std::string FilesFolder() { return "loopback-files"; }

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// A fresh folder of the suite's own under the temporary folder.
inline std::string ScratchFolder(const char* name) {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + name;
    CreateDirectoryA(folder.c_str(), nullptr);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
                DeleteFileA((folder + "\\" + found.cFileName).c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    return folder;
}

// Dispatches this thread's messages until done() or the limit (ms) passes.
template <class Done>
bool PumpUntil(Done done, DWORD limit = 20000) {
    const DWORD start = GetTickCount();
    while (!done()) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        if (GetTickCount() - start > limit) return false;
        Sleep(10);
    }
    return true;
}

}  // namespace loopback

#define SKIP_WITHOUT_LOOPBACK(servers) \
    if (!(servers).Running()) GTEST_SKIP() << "the loopback servers are started by the ctest fixture"
