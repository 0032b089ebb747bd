// Every edition's menu bar and accelerator table as the program file holds them, listed item by
// item (text, command, state, submenus) and key by key, against the listing kept in
// tests/framework/menu_bars_golden.txt: what a user sees in the menus must not move.
// CAELIX_WRITE_MENU_GOLDEN=1 writes the kept file from the present resources instead.
#include <windows.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each number names both a menu resource and an accelerator table, and the order here is the order
// of the listing, so a reordering alone makes the comparison fail.
constexpr int kEditionBars[] = {128, 129, 130, 131, 133};

std::string KeptFile() { return std::string("Z:") + CAELIX_MENU_GOLDEN_FILE; }

std::string Escaped(const std::string& text) {
    std::string out;
    // Tabs alone are rewritten, so the break between label and shortcut can be read in the kept
    // file; quotes and backslashes pass through as they are.
    for (char c : text) out += c == '\t' ? std::string("\\t") : std::string(1, c);
    return out;
}

std::string StateWords(UINT state) {
    std::string words;
    // MFS_GRAYED covers two bits, so an item with either the grayed or the disabled bit set is
    // listed as grayed.
    if (state & MFS_GRAYED) words += " grayed";
    if (state & MFS_CHECKED) words += " checked";
    if (state & MFS_DEFAULT) words += " default";
    return words;
}

// Returns void because ASSERT_TRUE needs that; a failed item ends just this level, and the caller
// goes on with its next item. A count of -1 lists nothing.
void ListMenu(HMENU menu, int depth, std::ostringstream& out) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = text;
        // The call overwrites cch with the length of the text, so info has to be set up anew for
        // each item.
        info.cch = sizeof text - 1;
        ASSERT_TRUE(GetMenuItemInfoA(menu, UINT(i), TRUE, &info));
        out << std::string(size_t(depth) * 2, ' ');
        if (info.fType & MFT_SEPARATOR) {
            out << "---" << StateWords(info.fState) << '\n';
        } else if (info.hSubMenu != nullptr) {
            out << "menu \"" << Escaped(text) << '"' << StateWords(info.fState) << '\n';
            ListMenu(info.hSubMenu, depth + 1, out);
        } else {
            out << '"' << Escaped(text) << "\" " << info.wID << StateWords(info.fState) << '\n';
        }
    }
}

std::string KeyName(const ACCEL& a) {
    std::string name;
    if (a.fVirt & FCONTROL) name += "Ctrl+";
    if (a.fVirt & FSHIFT) name += "Shift+";
    if (a.fVirt & FALT) name += "Alt+";
    // Must come before the ranges below: without FVIRTKEY the key is a character code, and 'p'
    // (112) would otherwise be named F1, whose virtual key is also 112.
    if (!(a.fVirt & FVIRTKEY)) return name + "char " + std::to_string(a.key);
    if ((a.key >= 'A' && a.key <= 'Z') || (a.key >= '0' && a.key <= '9')) return name + char(a.key);
    if (a.key >= VK_F1 && a.key <= VK_F24) return name + "F" + std::to_string(a.key - VK_F1 + 1);
    return name + "vk " + std::to_string(a.key);
}

std::string Listing() {
    std::ostringstream out;
    HINSTANCE program = GetModuleHandleA(nullptr);
    for (int id : kEditionBars) {
        HMENU bar = LoadMenuA(program, MAKEINTRESOURCEA(id));
        // The headings are written even when a load fails, so a lost resource shows up as lines
        // that differ.
        out << "menu bar " << id << '\n';
        if (bar != nullptr) ListMenu(bar, 1, out);
        // The bar is never attached to a window, so nothing else frees it; its submenus go with
        // it.
        if (bar != nullptr) DestroyMenu(bar);
        out << "accelerators " << id << '\n';
        HACCEL table = LoadAcceleratorsA(program, MAKEINTRESOURCEA(id));
        const int count = table != nullptr ? CopyAcceleratorTableA(table, nullptr, 0) : 0;
        std::vector<ACCEL> keys(size_t(count > 0 ? count : 0));
        if (count > 0) CopyAcceleratorTableA(table, keys.data(), count);
        // Keys are unique within a table, so their order in it changes nothing.
        std::sort(keys.begin(), keys.end(), [](const ACCEL& a, const ACCEL& b) {
            // FNOINVERT is masked out because KeyName doesn't show it either. Keys that tie are
            // ordered by modifiers: Ctrl+S (9) before Ctrl+Shift+S (13).
            return a.key != b.key ? a.key < b.key : (a.fVirt & ~FNOINVERT) < (b.fVirt & ~FNOINVERT);
        });
        for (const ACCEL& a : keys) out << "  " << KeyName(a) << ' ' << a.cmd << '\n';
        if (table != nullptr) DestroyAcceleratorTable(table);
    }
    return out.str();
}

TEST(MenuBarGolden, EveryEditionsMenusAndKeysAreAsKept) {
    const std::string listing = Listing();
    if (const char* write = std::getenv("CAELIX_WRITE_MENU_GOLDEN"); write != nullptr && *write == '1') {
        // Binary here and on reading keeps line ends as plain '\n'. The temporary stream is closed
        // at the end of this statement.
        std::ofstream(KeptFile(), std::ios::binary) << listing;
        GTEST_SKIP() << "wrote " << KeptFile();
    }
    std::ifstream kept(KeptFile(), std::ios::binary);
    ASSERT_TRUE(kept) << KeptFile();
    std::ostringstream expected;
    expected << kept.rdbuf();
    // The first line that differs, rather than both listings whole.
    std::istringstream now(listing), then(expected.str());
    std::string nowLine, thenLine;
    for (int line = 1;; ++line) {
        // Both reads happen every round, with no short circuit, so the two texts stay in step and
        // one that ends early is reported as "(end)".
        const bool more = bool(std::getline(now, nowLine)), inKept = bool(std::getline(then, thenLine));
        if (!more && !inKept) break;
        ASSERT_TRUE(more && inKept && nowLine == thenLine)
            << "line " << line << " of " << KeptFile() << ": the resources give \"" << (more ? nowLine : "(end)")
            << "\", the kept listing \"" << (inKept ? thenLine : "(end)") << '"';
    }
}

}  // namespace
