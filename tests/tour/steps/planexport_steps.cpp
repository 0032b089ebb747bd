// The planner's export gives every row its values at the row's own time. The tour's night
// (London, 17-18 December 2026) has no moonrise, whose row has no time: such a row once held
// the searching clock, so every row showed the sky of one instant.
#include "tour/steps/document_windows.h"
#include "tour/steps/side_panels.h"
#include "tour/tour_driver.h"

#include <cstdlib>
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

// Opens the planner, exports its list through the Export button into a fresh folder and
// returns the report's lines.
std::vector<std::string> ExportPlanner(tour::Driver& tour, const std::string& name) {
    const std::string folder = FreshFolder(tour, name);
    const std::string path = folder + "\\Planner.txt";
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    side_panels::ChooseTab(tour, sky, side_panels::kPlanner);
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
    return Lines(report);
}

// The object rows of the report (after its rule line), each as its thirteen cells.
std::vector<std::vector<std::string>> ObjectRows(tour::Driver& tour, const std::vector<std::string>& lines) {
    const auto columns = Columns(lines);
    TOUR_CHECK(columns.size() == 13, std::to_string(columns.size()) + " columns in the report");
    size_t first = 0;
    while (first < lines.size() && lines[first].rfind("---", 0) != 0) ++first;
    std::vector<std::vector<std::string>> rows;
    for (size_t i = first + 1; i < lines.size(); ++i) {
        std::vector<std::string> cells;
        for (const auto& column : columns) cells.push_back(Cell(lines[i], column));
        if (!cells[12].empty()) rows.push_back(cells);   // an object row
    }
    return rows;
}

}  // namespace

TOUR_STEP("PX1", "planner_export_rows_at_their_own_time") {
    std::set<std::string> sunAltitudes, moonAltitudes;
    std::vector<std::string> saturn;
    for (const auto& row : ObjectRows(tour, ExportPlanner(tour, "planner-export"))) {
        sunAltitudes.insert(row[12]);
        if (row[0] == "Moon") moonAltitudes.insert(row[11]);
        if (row[0] == "Saturn") saturn = row;
    }
    TOUR_CHECK(sunAltitudes.size() > 2, "the Sun's altitude is one of " + std::to_string(sunAltitudes.size()) +
                                            " values on every row: " + *sunAltitudes.begin());
    TOUR_CHECK(moonAltitudes.size() >= 2, "the Moon's rows all read " + (moonAltitudes.empty() ? "" : *moonAltitudes.begin()));
    TOUR_CHECK(!saturn.empty(), "no Saturn row in the report");
    TOUR_CHECK(saturn[1] == "Planet" && saturn[4] != "--" && saturn[5] != "--",
               "Saturn's row: type \"" + saturn[1] + "\", rise " + saturn[4] + ", set " + saturn[5]);
    tour.Restart();
}

// Near its first quarter the Moon is about two and a half magnitudes fainter than full: the
// peer (astronomy-engine 2.1.19) gives -10.37 at 18:22 UT on the 17th and -10.49 at 00:54 on
// the 18th, phase angles 84° and 80°.
TOUR_STEP("PX2", "planner_export_moon_dims_with_its_phase") {
    int timed = 0;
    for (const auto& row : ObjectRows(tour, ExportPlanner(tour, "planner-moon"))) {
        if (row[0] != "Moon" || row[7] == "--") continue;
        ++timed;
        const double magnitude = std::atof(row[7].c_str());
        TOUR_CHECK(magnitude > -10.75 && magnitude < -10.1, "the Moon at " + row[3] + " has magnitude " + row[7]);
    }
    TOUR_CHECK(timed >= 2, std::to_string(timed) + " Moon rows with a magnitude");
    tour.Restart();
}

// The header's sunset and sunrise and the list's rows for them name one instant each, written
// alike: the rows order a second early among the objects but show the event's own time. In
// the tour's night (noon to noon) the Sun's first row is its setting, the second its rising.
TOUR_STEP("SQ1", "planner_export_sun_times_agree_with_their_rows") {
    const std::vector<std::string> lines = ExportPlanner(tour, "planner-sunset");
    std::vector<std::string> sunRows;
    for (const auto& cells : ObjectRows(tour, lines))
        if (cells[0] == "Sun") sunRows.push_back(cells[3]);
    TOUR_CHECK(sunRows.size() == 2, std::to_string(sunRows.size()) + " rows of the Sun in the report");
    const std::string titles[] = {"Sunset (Sun's centre)", "Sunrise (Sun's centre)"};
    for (size_t i = 0; i < 2; ++i) {
        std::string header;
        for (const std::string& line : lines) {
            if (line.rfind("---", 0) == 0) break;
            if (line.rfind(titles[i], 0) == 0) header = Cell(line, {titles[i].size(), line.size()});
        }
        TOUR_CHECK(!header.empty(), "no \"" + titles[i] + "\" in the report's header");
        TOUR_CHECK(header == sunRows[i], titles[i] + ": the header says " + header + ", the Sun's row " + sunRows[i]);
    }
    tour.Restart();
}
