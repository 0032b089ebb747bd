// The Info panel's brightest magnitude of a body is the brightest it gets seen from the
// Earth: Jupiter's about -2.9, not the -6.13 of its distance from the Earth alone; an
// asteroid's by its own law at perihelion, not its absolute magnitude.
#include "tour/steps/info_panel.h"
#include "tour/steps/scenario_documents.h"
#include "tour/steps/side_panels.h"
#include "tour/tour_driver.h"

#include <cctype>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace side_panels;

// The figures of the Physical data group's value lines, one text a line. A leading 1 loses
// its flag to the column's edge and reads as a full stop ("15.51"); a minus sign stands on
// the edge and is not read.
std::vector<std::string> PhysicalFigures(const tour::Picture& p, const Strip& strip, int below) {
    std::vector<std::string> lines;
    for (const RECT& line : info_panel::ValueLines(p, strip, below)) {
        std::string read = info_panel::ReadFigures(p, line, "");
        if (read.size() > 1 && read[0] == '.' && std::isdigit(static_cast<unsigned char>(read[1]))) read[0] = '1';
        lines.push_back(read);
    }
    return lines;
}

// The last plain figure with two decimals: of Jupiter's magnitude now, its flattening and
// its brightest magnitude, the brightest comes last; the rows after it carry units. Empty
// when there is none.
std::string LastPlainFigure(const std::vector<std::string>& lines) {
    static const std::regex kPlain("[0-9]+\\.[0-9][0-9]");
    std::string last;
    for (const std::string& read : lines)
        if (std::regex_match(read, kPlain)) last = read;
    return last;
}

// The Physical data group's figures of the body found by the name, read once the group is
// open (it holds a plain figure); the lines read are noted. The group is left as it was
// found; the panel is shot as `shot`.
std::vector<std::string> PhysicalDataOf(tour::Driver& tour, const std::string& name, const std::string& shot) {
    // From a start of its own: the step before it can leave a sixth tab in the strip.
    tour.Restart();
    HWND sky = tour.SkyWindow();
    FindAndCentre(tour, sky, name);
    const Strip strip = ChooseTab(tour, sky, kInfo);
    const std::vector<int> groups = info_panel::GroupTriangles(tour.Grab(sky));
    TOUR_CHECK(groups.size() >= 4, scenario::Count("group triangles in the Info panel", int(groups.size())));
    // The panel keeps a group open from one window to the next: a click that closed it is
    // followed by one that opens it again.
    std::vector<std::string> lines;
    int clicks = 0;
    while (LastPlainFigure(lines).empty() && clicks < 2) {
        tour.Click(sky, POINT{13, groups.back() + 4});
        ++clicks;
        tour.ParkPointer();
        tour.Settle();
        const tour::Picture picture = tour.Grab(sky);
        lines = PhysicalFigures(picture, strip, groups.back() + 16);
        if (clicks == 1) tour.SavePicture(picture, shot == "info" ? "group" : shot + "_group");
    }
    tour.Screenshot(shot);
    std::string seen;
    for (const std::string& read : lines) seen += " [" + read + "]";
    tour.Note(name + "'s Physical data values read:" + seen);
    if (clicks == 1) {   // closed again, as it was
        tour.Click(sky, POINT{13, groups.back() + 4});
        tour.ParkPointer();
        tour.Settle();
    }
    TOUR_CHECK(!LastPlainFigure(lines).empty(), "no Physical data figures read for " + name + ":" + seen);
    return lines;
}

std::string BrightestMagnitudeOf(tour::Driver& tour, const std::string& name, const std::string& shot) {
    return LastPlainFigure(PhysicalDataOf(tour, name, shot));
}

}  // namespace

TOUR_STEP("MG1", "info_brightest_magnitude_of_jupiter") {
    const std::string figure = BrightestMagnitudeOf(tour, "Jupiter", "info");
    // Jupiter is never brighter than about -2.9 seen from the Earth; -6.13 took only the
    // distance from the Earth.
    const double magnitude = std::stod(figure);
    TOUR_CHECK(magnitude > 2.6 && magnitude < 3.2, "Jupiter's brightest magnitude reads -" + figure);
}

// Ceres is one of the few asteroids the edition reads; the far dwarf planets, faint in our sky,
// come long after in the element file. The figure reader takes Ceres's 4 for a 6 and its 6
// for a 9 at times, so the checks hold to what that leaves plain.
TOUR_STEP("CB1", "info_brightest_magnitude_of_ceres") {
    const std::string figure = BrightestMagnitudeOf(tour, "Ceres", "ceres");
    // Ceres at a perihelic opposition gets to 6.31 (it may read 9.31); the row showed its
    // absolute magnitude, 3.33.
    const double magnitude = std::stod(figure);
    TOUR_CHECK(magnitude > 6.0 && magnitude < 10.0, "Ceres's brightest magnitude reads " + figure);
    TOUR_CHECK(figure.size() >= 3 && figure.substr(figure.size() - 3) == ".31",
               "Ceres's brightest magnitude reads " + figure);
}

TOUR_STEP("MI1", "info_physical_data_of_ceres") {
    const std::vector<std::string> lines = PhysicalDataOf(tour, "Ceres", "ceres_physical");
    // The element file gives nothing of an asteroid's turn: the group showed a rotation of
    // its orbit in days (Ceres's 1680.8) and a solar day of -999.0000 hours.
    // The reader takes a unit's letters for figures too ("999 m" reads 9991): a stand-in is
    // a line that begins 999.
    for (const std::string& read : lines) {
        TOUR_CHECK(read.rfind("999", 0) != 0, "a stand-in value in Ceres's Physical data: " + read);
        TOUR_CHECK(read.find("1680") == std::string::npos && read.find("1980") == std::string::npos,
                   "Ceres's rotation reads as its orbit: " + read);
    }
    TOUR_CHECK(lines.size() == 8, scenario::Count("Physical data lines of Ceres", int(lines.size())));
}
