// Typed values the time bar does not take as they stand are told: the toolbar's elevation
// left with a distance the place does not take (it kept the text without a word), a year
// pulled into the edition's dates (5000 BC became 4713 BC silently), and a step count past its
// three digits.
#include <algorithm>
#include <string>
#include <vector>

#include "tour/tour_driver.h"
#include "tour/steps/time_bar.h"
#include "tour/steps/typed_fields.h"

namespace {

using namespace typed_fields;

// The alert that tells of a refusal: its message begins "The ...".
void CheckToldOnce(tour::Driver& tour, const std::string& what) {
    HWND alert = WaitForAlert(tour, 10000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, what + " was taken without a word");
    const char initial = MessageInitial(tour, alert, "TW");
    Dismiss(tour, alert);
    TOUR_CHECK(initial == 'T', what + ": the message begins with " + std::string(1, initial ? initial : '?'));
    TOUR_CHECK(WaitForAlert(tour, 3000) == nullptr, what + " was told twice");
}

}  // namespace

// The elevation field left by Return or Tab with a text the place does not take tells it and
// shows the place's elevation again; a distance it takes moves the place without a word.
TOUR_STEP("FE1", "fields10_toolbar_elevation_not_taken_is_told") {
    HWND sky = tour.SkyWindow();
    HWND field = time_bar::ElevationField(tour, sky);
    struct Case {
        const char* typed;
        int leave;
    };
    for (const Case c : {Case{"-20000", VK_RETURN}, Case{"abc", VK_TAB}}) {
        Retype(tour, field, c.typed);
        tour.Key(c.leave);
        CheckToldOnce(tour, std::string("the elevation \"") + c.typed + "\"");
        const std::string shown = tour.Text(field);
        TOUR_CHECK(shown != c.typed && shown.size() > 2 && shown.substr(shown.size() - 2) == " m",
                   std::string("after \"") + c.typed + "\" the field reads \"" + shown + "\"");
    }
    Retype(tour, field, "1500");
    tour.Key(VK_RETURN);
    TOUR_CHECK(WaitForAlert(tour, 3000) == nullptr, "the elevation 1500 was refused");
    tour.Restart();
}

// A year before the edition's first date is pulled in to its first years and told, in the
// edition that starts 4713 BC, in the one that starts 200 BC and in the galaxy explorer.
TOUR_STEP("FE2", "fields10_year_before_the_editions_dates_is_told") {
    struct Edition {
        const char* sw;
        const char* title;
        const char* year;
    };
    for (const Edition e : {Edition{"", "", "5000b"}, Edition{"/edition:tavisk", "Caelix Tavisk - ", "900b"},
                            Edition{"/edition:nembra", "Nembra - ", "5000b"}}) {
        if (*e.sw != 0) tour.RestartWithSwitch(e.sw, e.title);
        HWND sky = tour.SkyWindow();
        tour.Activate(sky);
        tour.ParkPointer();
        tour.Settle();
        tour.Click(sky, YearField(tour, sky));
        tour.Type(e.year);
        CheckToldOnce(tour, std::string(*e.title ? e.title : "Caelix - ") + "the year " + e.year);
    }
    tour.Restart();
}

// A step count typed past its three digits keeps the last three, and says so once the
// typing pauses.
TOUR_STEP("FE3", "fields10_step_count_past_three_digits_is_told") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    tour.Click(sky, StepCount(tour, sky));
    tour.Type("1234");
    CheckToldOnce(tour, "the step count 1234");
    tour.Restart();
}
