// A comet's orbit shown from its Find row stays shown in the saved document: saved, closed
// and opened again, the document still holds it (it came back without the orbit, and the
// object menu offered "Show Orbit" as for a body without one).
#include "tour/steps/document_windows.h"
#include "tour/steps/scenario_documents.h"
#include "tour/steps/shown_popup.h"
#include "tour/steps/side_panels.h"
#include "tour/tour_driver.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace side_panels;

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The value of the document's entry for the key, or "(none)".
std::string EntryValue(const std::string& text, const std::string& key) {
    const std::string start = "key=\"" + key + "\" value=\"";
    const size_t at = text.find(start);
    if (at == std::string::npos) return "(none)";
    const size_t from = at + start.size();
    return text.substr(from, text.find('"', from) - from);
}

// The first line of ink in the band: the middle of the list's first row; -1 when none.
int FirstRowMiddle(const tour::Picture& picture, const RECT& band) {
    for (int y = band.top; y < band.bottom; ++y)
        for (int x = band.left; x < band.right; ++x)
            if (picture.Contains(x, y) && Ink(picture.At(x, y))) return y + 5;
    return -1;
}

// Types the name into the window's Find field, right-clicks the first row listed and chooses
// the item of the row's menu.
void ChooseFromFirstRow(tour::Driver& tour, HWND window, const std::string& name, const std::string& item) {
    const Strip strip = ChooseTab(tour, window, kFind);
    HWND field = FindField(tour, window, strip);
    TOUR_CHECK(field != nullptr, "no find field in the strip");
    const RECT names = FindRowsBand(tour, window, field, 30, 130);
    tour.Click(field, POINT{20, 5});
    tour.Type(name);
    int row = -1;
    tour.WaitUntil([&] { return (row = FirstRowMiddle(tour.Grab(window), names)) >= 0; }, 8000);
    tour.Settle();
    row = FirstRowMiddle(tour.Grab(window), names);
    TOUR_CHECK(row >= 0, "\"" + name + "\" lists no row");
    tour.Click(window, POINT{80, row}, tour::Button::kRight);
    std::string all;
    if (!shown_popup::Choose(tour, window, [&](const std::string& shown) { return shown == item; }, all))
        tour::Fail("no \"" + item + "\" in the row's menu:" + all);
    tour.ParkPointer();
    tour.Settle();
}

}  // namespace

TOUR_STEP("OR1", "orbits12_a_shown_orbit_comes_back_with_the_reopened_document") {
    const std::string folder = document_windows::FreshFolder(tour, "orbits12");
    const std::string saved = folder + "\\Sydney2027.cxf";
    const std::string again = folder + "\\Reopened.cxf";
    const std::string key = "Body_Switches_C/1995 O1 (Hale-Bopp)";
    HWND window = scenario::OpenScenario(
        tour, "CometOrbit",
        scenario::Place(2461392.625, {"London", 4, 51.5074, -0.1278, 10.0, 0}, {30.0, 180.0, 60.0}));
    ChooseFromFirstRow(tour, window, "Hale-Bopp", "Show Orbit");
    tour.Screenshot("shown");
    tour.ChooseMenu(window, {"File", "Save As..."});
    document_windows::ChooseInFileDialog(tour, "Save", saved);
    tour.Settle();
    const std::string written = EntryValue(FileText(saved), key);
    scenario::CloseWithoutSaving(tour, window);

    HWND reopened = document_windows::OpenHandedOver(tour, saved, "Caelix - Sydney2027");
    tour.Screenshot("reopened");
    tour.ChooseMenu(reopened, {"File", "Save A Copy As..."});
    document_windows::ChooseInFileDialog(tour, "Save", again);
    tour.Settle();
    const std::string kept = EntryValue(FileText(again), key);
    tour.Note("the comet's switches as saved: \"" + written + "\", after reopening: \"" + kept + "\"");
    scenario::CloseWithoutSaving(tour, reopened);
    TOUR_CHECK(written == "No, No, No, Yes", "the saved document holds the comet's switches as \"" + written + "\"");
    TOUR_CHECK(kept == written, "the reopened document holds the comet's switches as \"" + kept + "\"");
}

// File > Revert takes back an orbit shown since the save: the document read again names no
// switch for the comet, and it was left on (the text reader kept what the file did not name).
TOUR_STEP("OR3", "orbits12_revert_takes_back_an_orbit_shown_since_the_save") {
    const std::string folder = document_windows::FreshFolder(tour, "orbits12-revert");
    const std::string saved = folder + "\\Before.cxf";
    const std::string after = folder + "\\Reverted.cxf";
    const std::string key = "Body_Switches_C/1995 O1 (Hale-Bopp)";
    HWND window = scenario::OpenScenario(
        tour, "CometRevert",
        scenario::Place(2461392.625, {"London", 4, 51.5074, -0.1278, 10.0, 0}, {30.0, 180.0, 60.0}));
    tour.ChooseMenu(window, {"File", "Save As..."});
    document_windows::ChooseInFileDialog(tour, "Save", saved);
    tour.Settle();
    HWND named = tour.WaitForWindow("Caelix - Before", 10000);
    TOUR_CHECK(named != nullptr, "the saved document's window is not named \"Before\"");
    ChooseFromFirstRow(tour, named, "Hale-Bopp", "Show Orbit");
    // The orbit alone leaves nothing to revert: a drag changes the document.
    document_windows::ChangeView(tour, named);
    tour.ChooseMenu(named, {"File", "Revert"});
    tour.Settle();
    tour.Screenshot("reverted");
    tour.ChooseMenu(named, {"File", "Save A Copy As..."});
    document_windows::ChooseInFileDialog(tour, "Save", after);
    tour.Settle();
    const std::string kept = EntryValue(FileText(after), key);
    scenario::CloseWithoutSaving(tour, named);
    TOUR_CHECK(kept == "(none)", "after Revert the comet's switches read \"" + kept + "\"");
}
