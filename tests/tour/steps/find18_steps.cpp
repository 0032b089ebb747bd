// A Greek letter pasted into the find field finds the star its spelled name finds ("α Cen"
// found nothing while "alpha Cen" listed Alpha Centauri); Ctrl+Tab and Ctrl+Shift+Tab go
// round the document windows (only the Window menu did).
#include <windows.h>

#include <cstring>
#include <string>

#include "tour/steps/side_panels.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

using namespace side_panels;
using namespace typed_fields;

bool PutUnicodeOnClipboard(const std::wstring& text) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    bool put = false;
    if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(block), text.c_str(), bytes);
        GlobalUnlock(block);
        put = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
        if (!put) GlobalFree(block);
    }
    CloseClipboard();
    return put;
}

// The list's name column as the screen shows it, once rows are listed (8 s at most).
tour::Picture ListedNames(tour::Driver& tour, HWND sky, const FindList& list, int& lines) {
    tour.WaitUntil([&] { return (lines = TextLines(tour.Grab(sky), list.names)) > 0; }, 8000);
    tour.Settle();
    lines = TextLines(tour.Grab(sky), list.names);
    POINT corner{list.names.left, list.names.top};
    ClientToScreen(sky, &corner);
    return tour.GrabScreen(RECT{corner.x, corner.y, corner.x + list.names.right - list.names.left,
                                corner.y + list.names.bottom - list.names.top});
}

// Presses the key and waits (3 s at most) for the window to come to the front.
bool KeyBringsForward(tour::Driver& tour, WORD key, unsigned modifiers, HWND window) {
    tour.Key(key, modifiers);
    return tour.WaitUntil([&] { return GetForegroundWindow() == window; }, 3000);
}

std::string Front(tour::Driver& tour) {
    HWND front = GetForegroundWindow();
    return front != nullptr ? "\"" + tour.Text(front) + "\"" : "nothing";
}

}  // namespace

TOUR_STEP("FN1", "find18_pasted_greek_letter_finds_the_star") {
    HWND sky = tour.SkyWindow();
    const FindList list = OpenFindList(tour, sky);
    Retype(tour, list.field, "Alpha Cen");
    int spelledLines = 0;
    const tour::Picture spelled = ListedNames(tour, sky, list, spelledLines);
    TOUR_CHECK(spelledLines > 0, "\"Alpha Cen\" lists nothing");
    Retype(tour, list.field, "");
    TOUR_CHECK(PutUnicodeOnClipboard(L"\x03B1 Cen"), "the clipboard took no text");
    tour.Key('V', tour::kControl);
    int pastedLines = 0;
    const tour::Picture pasted = ListedNames(tour, sky, list, pastedLines);
    tour.Screenshot("pasted");
    TOUR_CHECK(pastedLines == spelledLines, "the pasted Greek letter lists " + std::to_string(pastedLines) +
                                                " lines, \"Alpha Cen\" " + std::to_string(spelledLines));
    const int different = tour::DifferentPixels(spelled, pasted);
    TOUR_CHECK(different == 0, "the list of the pasted Greek letter differs from that of \"Alpha Cen\" in " +
                                   std::to_string(different) + " pixels");
    tour.Restart();
}

// With two documents open, Ctrl+Tab brings the other one forward, again and again, and so
// does Ctrl+Shift+Tab while the keyboard is in the find field.
TOUR_STEP("FN2", "find18_ctrl_tab_goes_round_the_document_windows") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.Key('N', tour::kControl);
    HWND untitled = tour.WaitForWindow("Untitled");
    tour.Settle();
    TOUR_CHECK(tour.WaitUntil([&] { return GetForegroundWindow() == untitled; }, 3000),
               "the new document is not in front but " + Front(tour));
    TOUR_CHECK(KeyBringsForward(tour, VK_TAB, tour::kControl, sky), "Ctrl+Tab left " + Front(tour) + " in front");
    TOUR_CHECK(KeyBringsForward(tour, VK_TAB, tour::kControl, untitled),
               "a second Ctrl+Tab left " + Front(tour) + " in front");
    tour.Key('F', tour::kControl);
    TOUR_CHECK(tour.WaitUntil([&] {
        HWND keys = KeyboardOf(untitled);
        return keys != nullptr && _stricmp(tour.ClassName(keys).c_str(), "edit") == 0;
    }), "Ctrl+F left the keyboard outside the find field");
    TOUR_CHECK(KeyBringsForward(tour, VK_TAB, tour::kControl | tour::kShift, sky),
               "Ctrl+Shift+Tab from the find field left " + Front(tour) + " in front");
    tour.Screenshot("back");
    tour.Restart();
}
