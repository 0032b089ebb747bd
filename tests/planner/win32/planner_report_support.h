#pragma once
// Reading the planner's report in tests: its lines, a line by its start, clock texts and
// sexagesimal angles.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace planner_test {

inline std::vector<std::string> ReportLines(const std::string& report) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(report.substr(start, end - start));
    return lines;
}

inline std::string LineStarting(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& line : lines)
        if (line.compare(0, start.size(), start) == 0) return line;
    return {};
}

// A header line's value, after its 30-character label.
inline std::string HeaderValue(const std::string& line) {
    const size_t first = line.find_first_not_of(' ', 30);
    return line.size() > 30 && first != std::string::npos ? line.substr(first) : std::string();
}

// Seconds of the day of a clock text "h:mm:ss", in 24 hours or with AM or PM (of which a cut
// column may keep only the first letter); -1 when it is not one.
inline double ClockSeconds(const std::string& text) {
    int h = 0, m = 0, s = 0, read = 0;
    if (std::sscanf(text.c_str(), "%d:%d:%d%n", &h, &m, &s, &read) != 3) return -1.0;
    const size_t mark = text.find_first_not_of(' ', size_t(read));
    if (mark != std::string::npos && (text[mark] == 'P' || text[mark] == 'p') && h < 12) h += 12;
    if (mark != std::string::npos && (text[mark] == 'A' || text[mark] == 'a') && h == 12) h = 0;
    return h * 3600.0 + m * 60.0 + s;
}

// The whole seconds apart of two clock times, across midnight.
inline double ClockApart(double a, double b) {
    const double d = std::fabs(a - b);
    return std::min(d, 86400.0 - d);
}

// Hours (or degrees) with minutes and seconds from a text of three numbers, its sign kept.
inline double Sexagesimal(const std::string& text) {
    double a = 0, b = 0, c = 0;
    std::string digits = text;
    for (char& ch : digits)
        if (!(std::isdigit(static_cast<unsigned char>(ch)) || ch == '.')) ch = ' ';
    std::istringstream in(digits);
    in >> a >> b >> c;
    const double value = a + b / 60.0 + c / 3600.0;
    return text.find('-') != std::string::npos ? -value : value;
}

}  // namespace planner_test
