#include "foundation/os/volume_labels.h"
#include <windows.h>

bool FindVolumeByLabel(const std::string& label, std::string& rootPath) {
    if (label.empty()) return false;
    char drives[512];
    const DWORD length = GetLogicalDriveStringsA(sizeof drives, drives);
    if (length == 0 || length >= sizeof drives) return false;
    for (const char* root = drives; *root != '\0'; root += lstrlenA(root) + 1) {
        const char letter = char(root[0] & ~0x20);
        if (letter == 'A' || letter == 'B') continue;   // floppy drives: never probed
        char name[MAX_PATH + 1] = {0};
        if (!GetVolumeInformationA(root, name, sizeof name, nullptr, nullptr, nullptr, nullptr, 0)) continue;
        if (lstrcmpiA(name, label.c_str()) == 0) {
            rootPath = root;
            return true;
        }
    }
    return false;
}
