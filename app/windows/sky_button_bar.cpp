/*
 * Builds a native toolbar from a fixed button table and answers the notifications it sends to its
 * parent. CreateSkyButtonBar loads the picture strips, makes the window, subclasses it so that the
 * image lists go with it, and then adds the buttons. AnswerSkyButtonBarNotify passes tool-tip
 * requests to AnswerToolTip and requests for customising entries to AnswerButtonInfo. A button's
 * text number is 1000 plus its picture number, so the strips and the string table have to keep the
 * same order.
 */
#include "app/windows/sky_button_bar.h"
#include <commctrl.h>
#include <algorithm>
#include <array>
#include <cstring>
#include "foundation/messaging/multi_undoer.h"

namespace {

constexpr int kBarControlID = 1;
constexpr int kNormalStripID = 200;
constexpr int kDisabledStripID = 201;
constexpr int kImageSide = 16;
constexpr int32_t kUndoCommand = 111;
constexpr int32_t kRedoCommand = 128;
// Recognised by textID 0, not by image 0, because picture 0 belongs to a real button with text
// 1000.
constexpr SkyButton kSeparator{0, 0, 0};

constexpr std::array<SkyButton, 37> kDefaultButtons = {{
    {3, 111, 1003}, {4, 128, 1004}, kSeparator, {11, 4490, 1011}, {9, 4004, 1009}, {8, 4500, 1008},
    {44, 4003, 1044}, {17, 4509, 1017}, kSeparator, {18, 6106, 1018}, {12, 4002, 1012}, {45, 4015, 1045},
    kSeparator, {27, 6111, 1027}, {28, 6112, 1028}, {29, 6113, 1029}, {30, 6114, 1030}, {46, 6124, 1046},
    {15, 6102, 1015}, kSeparator, {0, 8101, 1000}, {42, 4018, 1042}, kSeparator, {35, 5002, 1035},
    {43, 5001, 1043}, {16, 5110, 1016}, {39, 5201, 1039}, {41, 5204, 1041}, {38, 6011, 1038},
    {40, 5202, 1040}, {23, 5022, 1023}, {24, 5032, 1024}, {25, 5042, 1025}, {26, 5052, 1026}, kSeparator,
    {36, 5814, 1036}, {37, 5815, 1037},
}};

// The position is also the picture number: entry 8 is command 4500 with picture 8 and text 1008.
// Inserting an entry in the middle would shift the picture and text of those after it.
constexpr std::array<int32_t, kAvailableSkyButtonCount> kAvailableCommands = {
    8101, 113,  114,  111,  128,  102,  103,  105,  4500, 4004, 109,  4490, 4002, 6100, 6101, 6102,
    5110, 4509, 6106, 6107, 6108, 6109, 6110, 5022, 5032, 5042, 5052, 6111, 6112, 6113, 6114, 6115,
    6116, 6117, 6118, 5002, 5809, 5810, 6011, 5201, 5202, 5204, 4018, 5001, 4003, 4015};

// A strip of 47 pictures in a new 8-bit image list, added without a mask; null on any failure.
HIMAGELIST LoadStrip(int resourceID) {
    // The list starts with room for 46 pictures and may grow by 4 at a time, which lets the 47th
    // in.
    HIMAGELIST list = ImageList_Create(kImageSide, kImageSide, ILC_COLOR8, 46, 4);
    if (list == nullptr) return nullptr;
    auto* strip = static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resourceID),
                                                   IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS | LR_CREATEDIBSECTION));
    // ImageList_Add copies the pixels and returns -1 on failure, so the bitmap can be deleted in
    // both cases.
    const bool added = strip != nullptr && ImageList_Add(list, strip, nullptr) >= 0;
    if (strip != nullptr) DeleteObject(strip);
    if (added) return list;
    ImageList_Destroy(list);
    return nullptr;
}

// The bar owns neither list: they go with the bar's window.
LRESULT CALLBACK DestroyListsWithBar(HWND bar, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
    if (message == WM_NCDESTROY) {
        // The handles are fetched while the toolbar can still answer, since the default handling
        // below ends its life. The lists are destroyed after that, when the toolbar no longer
        // draws from them.
        HIMAGELIST normal = reinterpret_cast<HIMAGELIST>(SendMessageA(bar, TB_GETIMAGELIST, 0, 0));
        HIMAGELIST disabled = reinterpret_cast<HIMAGELIST>(SendMessageA(bar, TB_GETDISABLEDIMAGELIST, 0, 0));
        RemoveWindowSubclass(bar, DestroyListsWithBar, id);
        const LRESULT result = DefSubclassProc(bar, message, wParam, lParam);
        if (normal != nullptr) ImageList_Destroy(normal);
        if (disabled != nullptr) ImageList_Destroy(disabled);
        return result;
    }
    return DefSubclassProc(bar, message, wParam, lParam);
}

TBBUTTON ToNative(const SkyButton& button) {
    TBBUTTON native{};
    native.iBitmap = button.image;
    native.idCommand = button.command;
    native.fsState = TBSTATE_ENABLED;
    native.fsStyle = button.textID == 0 ? BYTE(TBSTYLE_SEP) : BYTE(TBSTYLE_BUTTON);
    native.iString = button.textID == 0 ? 1000 : button.textID;
    return native;
}

// Copies a length-prefixed or plain text into a caller's buffer of `size` characters, cut to
// fit and terminated.
void CopyText(const char* text, size_t length, char* buffer, size_t size) {
    // A size of 0 would make size - 1 wrap to a huge number. A 90-character text in an
    // 80-character buffer keeps 79 characters and the terminator.
    if (buffer == nullptr || size == 0) return;
    const size_t count = std::min(length, size - 1);
    std::memcpy(buffer, text, count);
    buffer[count] = 0;
}

void StringTableText(int32_t id, char* buffer, size_t size) {
    char text[256] = {0};
    const int length = LoadStringA(GetModuleHandleA(nullptr), UINT(id), text, sizeof text);
    // A missing string has length 0 and becomes an empty text.
    CopyText(text, size_t(std::max(length, 0)), buffer, size);
}

// The tool-tip of a command: the first default button with it gives the text; Undo and Redo
// show the Edit menu's current texts. False when no button has the command.
bool ToolTipText(int32_t command, char* buffer, size_t size) {
    const auto& buttons = kDefaultButtons;
    // Separators have command 0; the textID test keeps a request for command 0 from matching them.
    const auto found = std::find_if(buttons.begin(), buttons.end(),
                                    [&](const SkyButton& b) { return b.textID != 0 && b.command == command; });
    if (found == buttons.end()) return false;
    if (command == kUndoCommand || command == kRedoCommand) {
        // Byte 0 of these texts is the length, and the characters start at byte 1.
        const unsigned char* text = command == kUndoCommand ? GetCurrentUndoText() : GetCurrentRedoText();
        CopyText(reinterpret_cast<const char*>(text + 1), text[0], buffer, size);
    } else {
        StringTableText(found->textID, buffer, size);
    }
    return true;
}

bool AnswerToolTip(HWND owner, const NMHDR& header) {
    // Only the active, visible window shows tips.
    if (GetActiveWindow() != owner || !IsWindowVisible(owner)) return true;
    if (header.code == TTN_GETDISPINFOA) {
        // The header is the first member of the larger structure, and the reply is written into
        // that structure, hence the casts.
        auto& info = const_cast<NMTTDISPINFOA&>(reinterpret_cast<const NMTTDISPINFOA&>(header));
        info.lpszText = info.szText;
        // Cleared first because ToolTipText leaves the buffer alone when no default button has the
        // command; the tip is then empty.
        info.szText[0] = 0;
        ToolTipText(int32_t(info.hdr.idFrom), info.szText, sizeof info.szText);
    } else {
        auto& info = const_cast<NMTTDISPINFOW&>(reinterpret_cast<const NMTTDISPINFOW&>(header));
        char text[80] = {0};
        ToolTipText(int32_t(info.hdr.idFrom), text, sizeof text);
        info.lpszText = info.szText;
        // At most 80 bytes, terminator included, become no more than 80 wide characters, so the
        // text fits szText.
        MultiByteToWideChar(CP_ACP, 0, text, -1, info.szText, int(std::size(info.szText)));
        info.szText[std::size(info.szText) - 1] = 0;
    }
    return true;
}

bool AnswerButtonInfo(const NMHDR& header, LRESULT& result) {
    auto& info = const_cast<NMTOOLBARA&>(reinterpret_cast<const NMTOOLBARA&>(header));
    // The toolbar asks for entries 0, 1, 2 and so on until the answer is FALSE, so entry 46 ends
    // the list. The return value says that the notification was answered; result carries the
    // answer itself.
    if (info.iItem < 0 || info.iItem >= kAvailableSkyButtonCount) {
        result = FALSE;
        return true;
    }
    const SkyButton entry{info.iItem, kAvailableCommands[size_t(info.iItem)], 1000 + info.iItem};
    info.tbButton = ToNative(entry);
    if (info.pszText != nullptr && info.cchText > 0) StringTableText(entry.textID, info.pszText, size_t(info.cchText));
    result = TRUE;
    return true;
}

}  // namespace

std::span<const SkyButton> DefaultSkyButtons() { return kDefaultButtons; }

int32_t AvailableSkyButtonCommand(int32_t entry) {
    return entry >= 0 && entry < kAvailableSkyButtonCount ? kAvailableCommands[size_t(entry)] : 0;
}

HWND CreateSkyButtonBar(HWND parent, bool visible) {
    // Loaded before the window exists, so a failure here leaves nothing to undo.
    HIMAGELIST normal = LoadStrip(kNormalStripID);
    if (normal == nullptr) return nullptr;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | CCS_TOP | TBSTYLE_TOOLTIPS | (visible ? WS_VISIBLE : 0);
    HWND bar = CreateWindowExA(0, TOOLBARCLASSNAMEA, nullptr, style, 0, 0, 0, 0, parent,
                               reinterpret_cast<HMENU>(INT_PTR(kBarControlID)), GetModuleHandleA(nullptr), nullptr);
    if (bar == nullptr) {
        // The subclass that would destroy the list is not in place yet, so it is freed by hand.
        ImageList_Destroy(normal);
        return nullptr;
    }
    SetWindowSubclass(bar, DestroyListsWithBar, 1, 0);
    // The toolbar has to learn the structure's size before any buttons are added.
    SendMessageA(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageA(bar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(normal));
    // A missing disabled strip is tolerated; the bar is still made.
    if (HIMAGELIST disabled = LoadStrip(kDisabledStripID))
        SendMessageA(bar, TB_SETDISABLEDIMAGELIST, 0, reinterpret_cast<LPARAM>(disabled));
    std::array<TBBUTTON, kDefaultButtons.size()> natives{};
    std::transform(kDefaultButtons.begin(), kDefaultButtons.end(), natives.begin(), ToNative);
    SendMessageA(bar, TB_ADDBUTTONSA, natives.size(), reinterpret_cast<LPARAM>(natives.data()));
    // The window was created with zero size; this sizes it to its buttons.
    SendMessageA(bar, TB_AUTOSIZE, 0, 0);
    return bar;
}

bool AnswerSkyButtonBarNotify(HWND owner, const NMHDR& header, LRESULT& result) {
    // The result has meaning for the caller when the return value is true.
    result = 0;
    switch (header.code) {
    case TBN_QUERYINSERT:
    case TBN_QUERYDELETE:
        result = TRUE;
        return true;
    case TBN_GETBUTTONINFOA:
        return AnswerButtonInfo(header, result);
    case TTN_GETDISPINFOA:
    case TTN_GETDISPINFOW:
        return AnswerToolTip(owner, header);
    default:
        return false;
    }
}
