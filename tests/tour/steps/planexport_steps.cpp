// The planner's export gives every row its values at the row's own time. The tour's night
// (London, 17-18 December 2026) has no moonrise, whose row has no time: such a row once held
// the searching clock, so every row showed the sky of one instant.
#include "tour/steps/document_windows.h"
#include "tour/steps/side_strip.h"
#include "tour/tour_driver.h"

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace document_windows;

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The columns of the plain report: the runs of dashes of its rule line.
std::vector<std::pair<size_t, size_t>> Columns(const std::vector<std::string>& lines) {
    std::vector<std::pair<size_t, size_t>> columns;
    for (const std::string& line : lines) {
        if (line.rfind("---", 0) != 0) continue;
        for (size_t at = line.find('-'); at != std::string::npos; at = line.find('-', at)) {
            const size_t end = std::min(line.find(' ', at), line.size());
            columns.emplace_back(at, end);
            at = end;
        }
        break;
    }
    return columns;
}

std::string Cell(const std::string& line, const std::pair<size_t, size_t>& column) {
    if (column.first >= line.size()) return {};
    std::string text = line.substr(column.first, column.second - column.first);
    const size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

}  // namespace

TOUR_STEP("PX1", "planner_export_rows_at_their_own_time") {
    using namespace side_strip;
    const std::string folder = FreshFolder(tour, "planner-export");
    const std::string path = folder + "\\Planner.txt";
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    Strip strip;
    tour.WaitUntil([&] { return (strip = ReadStrip(tour, sky)).tabs.size() == 5; });
    TOUR_CHECK(strip.tabs.size() == 5, std::to_string(strip.tabs.size()) + " tabs in the side strip");
    const auto& tab = strip.tabs[2];
    tour.Click(sky, POINT{strip.Column() + 9, (tab.first + tab.second) / 2});
    tour.ParkPointer();
    TOUR_CHECK(tour.WaitUntil([&] { return tour.FindChild(sky, "Export") != nullptr; }), "the planner did not open");
    tour.Settle();
    tour.PressButton(sky, "Export");
    ChooseInFileDialog(tour, "Save", path);
    std::string report;
    tour.WaitUntil([&] {
        std::ifstream in(path, std::ios::binary);
        report.assign(std::istreambuf_iterator<char>(in), {});
        return report.find("\r\nSun ") != std::string::npos;
    });
    tour.Screenshot("exported");
    const std::vector<std::string> lines = Lines(report);
    const auto columns = Columns(lines);
    TOUR_CHECK(columns.size() == 13, std::to_string(columns.size()) + " columns in the report:\n" + report);
    std::set<std::string> sunAltitudes, moonPlaces;
    std::string saturn;
    // The rows follow the rule line.
    size_t first = 0;
    while (first < lines.size() && lines[first].rfind("---", 0) != 0) ++first;
    for (size_t i = first + 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string name = Cell(line, columns[0]);
        if (Cell(line, columns[12]).empty()) continue;   // not an object row
        sunAltitudes.insert(Cell(line, columns[12]));
        if (name == "Moon") moonPlaces.insert(Cell(line, columns[11]));
        if (name == "Saturn") saturn = line;
    }
    TOUR_CHECK(sunAltitudes.size() > 2,
               "the Sun's altitude is one of " + std::to_string(sunAltitudes.size()) + " values on every row:\n" + report);
    TOUR_CHECK(moonPlaces.size() >= 2, "the Moon's rows all read " + (moonPlaces.empty() ? "" : *moonPlaces.begin()));
    TOUR_CHECK(!saturn.empty(), "no Saturn row in:\n" + report);
    TOUR_CHECK(Cell(saturn, columns[1]) == "Planet" && Cell(saturn, columns[4]) != "--" &&
                   Cell(saturn, columns[5]) != "--",
               "Saturn's row: " + saturn);
    tour.Restart();
}
