// A Greek letter pasted into the find field finds the star its spelled name finds ("α Cen"
// found nothing while "alpha Cen" listed Alpha Centauri).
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

