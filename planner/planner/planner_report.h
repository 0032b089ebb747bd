#pragma once
// The planner report: a header of the planner day at the observer's place, the column
// titles, a rule, and one line per row of the planner list. The plain form pads every field
// to its column, three blanks apart, a column widening to its longest text; the tab-delimited
// form puts one tab after every field and pads nothing. Lines end in CR LF and have no length limit.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

constexpr size_t kReportColumnCount = 13;

// The header's values, each as it is shown.
struct TPlannerReportHeader {
    std::string period, place, latitude, longitude, sunset, darkStart, darkEnd, sunrise, moonrise, moonset, phase;
};

// A row of the planner list: a plain row (an empty line), an interesting event or an object.
struct TPlannerReportRow {
    enum Kind { kPlain, kEvent, kObject } kind = kPlain;
    std::array<std::string, kReportColumnCount> fields;
};

// Pads (before the text when right-aligned) or cuts the text to the width in the plain
// form; keeps it whole and puts a tab after it in the tab-delimited form.
void AppendReportColumn(std::string& line, const std::string& text, size_t width, bool tabs, bool alignRight);
void AppendReportGap(std::string& line, bool tabs);
// Blanks on both sides, (width - length) / 2 each, in the plain form.
std::string CenterReportText(const std::string& text, size_t width, bool tabs);

std::string FormatPlannerReport(const TPlannerReportHeader& header, const std::vector<TPlannerReportRow>& rows,
                                bool tabs);
