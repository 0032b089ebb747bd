// A second start while the program asks something: the question stays in front and the new
// window waits for its answer; the window it opens shows its buttons as its commands stand.
// The first start's home question, asked before any window, takes a text field's own editing
// keys as any later dialog does.
#include <windows.h>
#include <commctrl.h>

#include "tour/tour_driver.h"
#include "tour/steps/document_windows.h"
#include "tour/steps/typed_fields.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace document_windows;

HWND UntitledWindow(tour::Driver& tour) { return tour.FindWindowTitled("Caelix - Untitled"); }

bool PutOnClipboard(const std::string& text) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    bool put = false;
    if (block != nullptr) {
        std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
        GlobalUnlock(block);
        put = SetClipboardData(CF_TEXT, block) != nullptr;
        if (!put) GlobalFree(block);
    }
    CloseClipboard();
    return put;
}

std::string ClipboardText() {
    std::string text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE block = GetClipboardData(CF_TEXT)) {
        if (const char* chars = static_cast<const char*>(GlobalLock(block))) text = chars;
        GlobalUnlock(block);
    }
    CloseClipboard();
    return text;
}

// The sky changed, Ctrl+Q asks whether to save, and the program is started again meanwhile.
// The save question, or null.
HWND SecondStartDuringQuitQuestion(tour::Driver& tour, const std::string& arguments) {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    ChangeView(tour, tour.SkyPane());
    tour.Key('Q', tour::kControl);
    HWND alert = WaitForSaveQuestion(tour);
    TOUR_CHECK(alert != nullptr, "Ctrl+Q asked nothing; windows: " + WindowTitles(tour));
    tour.HandOver(arguments);
    return alert;
}

// The field has the keyboard, its whole text selected.
void SelectAllIn(tour::Driver& tour, HWND field) {
    RECT r{};
    GetClientRect(field, &r);
    tour.Click(field, POINT{r.right / 2, r.bottom / 2});
    tour.WaitUntil([&] {
        return typed_fields::KeyboardOf(field) == field && (GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0;
    }, 5000);
    SendMessageA(field, EM_SETSEL, 0, -1);
}

}  // namespace

// The Quit's save question is up when the program is started again: the new document window
// came in front of the question, which then took the keys unseen.
TOUR_STEP("HQ1", "handover_a_second_start_waits_for_the_quit_question") {
    HWND alert = SecondStartDuringQuitQuestion(tour, "");
    // The new window must not come while the question is up: wait as long as it took to come.
    const bool cameEarly = tour.WaitUntil([&] { return UntitledWindow(tour) != nullptr; }, 6000);
    tour.Screenshot("asked");
    TOUR_CHECK(!cameEarly && IsWindowVisible(alert),
               "during the save question the second start showed " + WindowTitles(tour));
    tour.PressButton(alert, "Cancel");
    HWND opened = tour.WaitForWindow("Caelix - Untitled", 15000);
    tour.Screenshot("answered");
    TOUR_CHECK(opened != nullptr, "after Cancel the second start's window never came; windows: " + WindowTitles(tour));
    TOUR_CHECK(tour.FindWindowTitled("Caelix - Tour") != nullptr, "Cancel closed the tour's window");
    tour.Restart();
}

// Ctrl+V pasted nothing in the home question's fields (Shift+Insert did): the menus' shortcut
// for Paste took the key before the field saw it. Ctrl+X and Ctrl+Z went the same way.
TOUR_STEP("HQ2", "handover_first_start_home_fields_take_their_editing_keys") {
    tour.StartWithQuestions();
    HWND home = typed_fields::WaitForHomeQuestion(tour);
    TOUR_CHECK(home != nullptr, "the first start asked for no home place");
    const std::vector<HWND> fields = typed_fields::EditFields(tour, home);
    TOUR_CHECK(fields.size() >= 5, "the question shows " + std::to_string(fields.size()) + " fields");
    HWND name = fields[4];
    TOUR_CHECK(PutOnClipboard("Pasted Place"), "the clipboard took no text");
    SelectAllIn(tour, name);
    tour.Key('V', tour::kControl);
    tour.WaitUntil([&] { return tour.Text(name) == "Pasted Place"; }, 3000);
    tour.Screenshot("pasted");
    TOUR_CHECK(tour.Text(name) == "Pasted Place", "after Ctrl+V the name reads \"" + tour.Text(name) + "\"");
    tour.Key('Z', tour::kControl);   // the field's own undo of the paste
    tour.WaitUntil([&] { return tour.Text(name) != "Pasted Place"; }, 3000);
    TOUR_CHECK(tour.Text(name) != "Pasted Place", "Ctrl+Z left the pasted name");
    SelectAllIn(tour, name);
    tour.Type("Cabin");
    tour.WaitUntil([&] { return tour.Text(name) == "Cabin"; }, 3000);
    tour.Key('A', tour::kControl);
    tour.Key('X', tour::kControl);
    tour.WaitUntil([&] { return tour.Text(name).empty(); }, 3000);
    TOUR_CHECK(tour.Text(name).empty() && ClipboardText() == "Cabin",
               "after Ctrl+X the name reads \"" + tour.Text(name) + "\", the clipboard \"" + ClipboardText() + "\"");
    tour.PressButton(home, "Cancel");
    tour.WaitUntil([&] { return tour.FindWindowTitled("Caelix -") != nullptr; }, 30000);
    tour.Restart();
}

namespace {

// The sky window's button bar and its Undo and Redo buttons (their command numbers).
constexpr WPARAM kUndoButton = 111, kRedoButton = 128;

HWND ButtonBar(tour::Driver& tour, HWND sky) {
    for (HWND child : tour.Children(sky))
        if (tour.ClassName(child) == TOOLBARCLASSNAMEA) return child;
    return nullptr;
}

bool ButtonEnabled(HWND bar, WPARAM command) { return SendMessageA(bar, TB_ISBUTTONENABLED, command, 0) != 0; }

}  // namespace

// A document a second start opened (while the Quit asked about the changed sky) showed Undo
// and Redo enabled on its button bar while Edit's Undo and Redo were greyed: the buttons kept
// the state they were made with, as only the target's window's bar was refreshed.
TOUR_STEP("HQ3", "handover_a_handed_over_document_s_buttons_follow_its_commands") {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND alert = SecondStartDuringQuitQuestion(tour, "/edition:zentor");
    tour.WaitUntil([&] { return tour.FindWindowTitled("Caelix Zentor - Untitled") != nullptr; }, 6000);
    tour.PressButton(alert, "Cancel");
    HWND opened = tour.WaitForWindow("Caelix Zentor - Untitled", 15000);
    TOUR_CHECK(opened != nullptr, "the second start opened no window; windows: " + WindowTitles(tour));
    tour.Settle();
    HWND bar = ButtonBar(tour, opened);
    TOUR_CHECK(bar != nullptr, "the new window shows no button bar");
    tour.Screenshot("opened");
    const bool undo = ButtonEnabled(bar, kUndoButton), redo = ButtonEnabled(bar, kRedoButton);
    TOUR_CHECK(!undo && !redo, std::string("with nothing done the new window's Undo is ") +
                                   (undo ? "enabled" : "greyed") + " and its Redo " + (redo ? "enabled" : "greyed"));
    tour.CloseWindow(opened);
    tour.WaitUntil([&] { return tour.FindWindowTitled("Caelix Zentor - Untitled") == nullptr; }, 8000);
    tour.Restart();
}
