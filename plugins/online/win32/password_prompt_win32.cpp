// The question for an FTP password: a small modal dialog with a hidden-text field, built in
// memory (the resource file's layouts have no hidden-text field).
#include <windows.h>

#include <string>
#include <vector>

#include "foundation/core/lstring.h"
#include "foundation/os/frame_window.h"
#include "plugins/online/ftp_credentials.h"
#include "plugins/online/online_string_lists.h"

namespace {

constexpr int16_t kQuestionItem = 66, kOKItem = 67, kCancelItem = 68;
constexpr WORD kFieldId = 100, kQuestionId = 101;

std::wstring Wide(const std::string& text) {
    const int size = MultiByteToWideChar(CP_ACP, 0, text.c_str(), int(text.size()), nullptr, 0);
    std::wstring out(size_t(size > 0 ? size : 0), L'\0');
    if (size > 0) MultiByteToWideChar(CP_ACP, 0, text.c_str(), int(text.size()), out.data(), size);
    return out;
}

std::string ItemText(int16_t item) {
    LStr255 text(kLinkTextsListID, item);
    return std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
}

// A dialog template in memory: the header, then each item DWORD-aligned.
class TTemplate {
public:
    TTemplate(const std::wstring& title, short width, short height) {
        Align();
        DLGTEMPLATE header{};
        header.style = DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
        header.cx = width;
        header.cy = height;
        Put(&header, sizeof header);
        Word(0);   // no menu
        Word(0);   // the standard class
        Text(title);
        Word(8);
        Text(L"MS Shell Dlg");
    }
    void Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD kind, const std::wstring& text) {
        Align();
        DLGITEMTEMPLATE item{};
        item.style = style | WS_CHILD | WS_VISIBLE;
        item.x = x;
        item.y = y;
        item.cx = cx;
        item.cy = cy;
        item.id = id;
        Put(&item, sizeof item);
        Word(0xFFFF);
        Word(kind);
        Text(text);
        Word(0);   // no creation data
        reinterpret_cast<DLGTEMPLATE*>(mBytes.data())->cdit++;
    }
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(mBytes.data()); }

private:
    void Put(const void* bytes, size_t size) {
        const auto* p = static_cast<const BYTE*>(bytes);
        mBytes.insert(mBytes.end(), p, p + size);
    }
    void Word(WORD value) { Put(&value, sizeof value); }
    void Text(const std::wstring& text) { Put(text.c_str(), (text.size() + 1) * sizeof(wchar_t)); }
    void Align() {
        while (mBytes.size() % 4 != 0) mBytes.push_back(0);
    }
    std::vector<BYTE> mBytes;
};

struct TAnswer {
    std::wstring question;
    std::string password;
};

INT_PTR CALLBACK PromptProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        SetDlgItemTextW(dialog, kQuestionId, reinterpret_cast<TAnswer*>(lParam)->question.c_str());
        SetFocus(GetDlgItem(dialog, kFieldId));
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            auto* answer = reinterpret_cast<TAnswer*>(GetWindowLongPtrW(dialog, DWLP_USER));
            char text[256] = {0};
            GetDlgItemTextA(dialog, kFieldId, text, int(sizeof text));
            answer->password = text;
            SecureZeroMemory(text, sizeof text);
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

}  // namespace

bool AskFtpPassword(const std::string& target, std::string& password) {
    std::string question = ItemText(kQuestionItem);
    const size_t star = question.find('*');
    if (star != std::string::npos) question.replace(star, 1, target);
    TAnswer answer{Wide(question), {}};
    TTemplate form(Wide(target), 220, 74);
    form.Item(SS_LEFT, 8, 8, 204, 20, kQuestionId, 0x0082, std::wstring());
    form.Item(ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 8, 32, 204, 12, kFieldId, 0x0081, std::wstring());
    form.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 106, 52, 50, 14, IDOK, 0x0080, Wide(ItemText(kOKItem)));
    form.Item(BS_PUSHBUTTON | WS_TABSTOP, 162, 52, 50, 14, IDCANCEL, 0x0080, Wide(ItemText(kCancelItem)));
    const INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), form.Get(), static_cast<HWND>(gFrameWindow),
                                                   PromptProcedure, reinterpret_cast<LPARAM>(&answer));
    if (result != IDOK || answer.password.empty()) return false;
    password = std::move(answer.password);
    return true;
}
