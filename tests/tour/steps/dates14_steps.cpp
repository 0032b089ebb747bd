// A date typed whole into the toolbar whose month is not 1 to 12 is refused with a message
// and the date stays as it was.
#include <string>
#include <vector>

#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

using namespace typed_fields;

// The date's three parts as drawn: their boxes and their pixels.
struct DateLook {
    std::vector<RECT> parts;
    std::vector<COLORREF> pixels;
};

DateLook LookOfDate(tour::Driver& tour, HWND sky) {
    DateLook look;
    look.parts = DateParts(tour, sky);
    const tour::Picture picture = tour.Grab(sky);
    for (const RECT& part : look.parts)
        for (int y = part.top; y < part.bottom; ++y)
            for (int x = part.left; x < part.right; ++x)
                if (picture.Contains(x, y)) look.pixels.push_back(picture.At(x, y));
    return look;
}

bool SameLook(const DateLook& a, const DateLook& b) {
    if (a.parts.size() != b.parts.size() || a.pixels != b.pixels) return false;
    for (size_t i = 0; i < a.parts.size(); ++i)
        if (!EqualRect(&a.parts[i], &b.parts[i])) return false;
    return true;
}

}  // namespace

// "13/1/2027" told only that the month was pulled in to 12, in the middle of the typing: the
// rest of the keys went to that message, Return closed it and the date kept December.
TOUR_STEP("DW1", "dates14_whole_date_without_such_a_month_is_refused") {
    for (const char* typed : {"13/1/2027", "0/5/2027"}) {
        HWND sky = tour.SkyWindow();
        Ready(tour, sky);
        const DateLook before = LookOfDate(tour, sky);
        ClickPart(tour, sky, before.parts[0]);
        tour.ParkPointer();
        tour.Key('A', tour::kControl);
        tour.Type(typed);
        tour.Key(VK_RETURN);
        HWND alert = WaitForAlert(tour, 5000);
        tour.Screenshot(typed[0] == '0' ? "month0" : "month13");
        if (alert != nullptr) Dismiss(tour, alert);
        Ready(tour, sky);
        const bool same = SameLook(before, LookOfDate(tour, sky));
        TOUR_CHECK(alert != nullptr, std::string("\"") + typed + "\" typed whole brought no message after Return");
        TOUR_CHECK(same, std::string("the date changed after \"") + typed + "\" typed whole");
        tour.Restart();
    }
}
