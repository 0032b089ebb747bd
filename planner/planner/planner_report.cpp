/*
 * Turns a header and a list of rows into one report string, either in padded columns or delimited
 * by tabs. FormatPlannerReport settles the column widths first, because titles, rule and rows all
 * share them, then writes the header lines, the titles with their rule, and the rows. Both forms
 * take the same path through AppendReportColumn and differ by the tabs flag.
 */
#include "planner/planner/planner_report.h"

#include "foundation/core/lstring.h"
#include "scene/scene_string_lists.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr size_t kLabelWidth = 30;
constexpr size_t kValueWidth = 17;
constexpr size_t kPeriodWidth = 50;
constexpr char kLineEnd[] = "\r\n";

struct ColumnSpec {
    int16_t titleItem;
    size_t width;
};
// Entry c describes fields[c] of a report row, so the order here must match the order in which the
// fields are filled.
constexpr ColumnSpec kColumns[kReportColumnCount] = {{21, 28}, {22, 30}, {23, 3}, {24, 10}, {25, 10}, {26, 9}, {27, 9},
                                                     {28, 7},  {29, 12}, {30, 9}, {31, 4},  {32, 5},  {33, 7}};
constexpr int16_t kRuleItem = 35;

std::string Item(int16_t item) {
    const LStr255 text(kObjectListNamesListID, item);
    return std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
}

void HeaderLine(std::string& out, int16_t labelItem, const std::string& value, size_t width, bool tabs) {
    AppendReportColumn(out, Item(labelItem), kLabelWidth, tabs, false);
    AppendReportColumn(out, value, width, tabs, true);
    out += kLineEnd;
}

// In the plain form a column is as wide as its longest text, and never narrower than its
// usual width: nothing is cut, and the columns still line up.
size_t WidestOf(size_t width, std::initializer_list<const std::string*> texts) {
    // A place name of 22 characters, for example, widens the header's value column from 17 to 22
    // for all its lines.
    for (const std::string* text : texts) width = std::max(width, text->size());
    return width;
}

// Left-aligned columns only for the name and the type, and for an object's constellation.
bool IsRightAligned(size_t column, TPlannerReportRow::Kind kind) {
    if (column < 2) return false;
    // The third column is the one whose alignment depends on the row: right for an event, left for
    // an object.
    if (column == 2) return kind == TPlannerReportRow::kEvent;
    return true;
}

}  // namespace

void AppendReportColumn(std::string& line, const std::string& text, size_t width, bool tabs, bool alignRight) {
    if (tabs) {
        line += text;
        // Each column ends in a tab, the last one included, and the width is ignored.
        line += '\t';
    } else if (text.size() >= width) {
        // Cuts the text to the width. Values in the plain form were measured beforehand and fit,
        // so this touches only labels, titles and rule pieces that are too long.
        line.append(text, 0, width);
    } else if (alignRight) {
        line.append(width - text.size(), ' ');
        line += text;
    } else {
        line += text;
        line.append(width - text.size(), ' ');
    }
}

void AppendReportGap(std::string& line, bool tabs) {
    if (!tabs) line += "   ";
}

std::string CenterReportText(const std::string& text, size_t width, bool tabs) {
    if (tabs || text.size() >= width) return text;
    // Halving drops an odd blank: a text of 4 in a width of 9 gets 2 on each side, 8 in all, and
    // AppendReportColumn adds the ninth on the right.
    const std::string blanks((width - text.size()) / 2, ' ');
    return blanks + text + blanks;
}

std::string FormatPlannerReport(const TPlannerReportHeader& header, const std::vector<TPlannerReportRow>& rows,
                                bool tabs) {
    const TPlannerReportHeader& h = header;
    // The tab-delimited form pads nothing: its rules keep the usual widths.
    size_t periodWidth = kPeriodWidth, valueWidth = kValueWidth;
    std::array<size_t, kReportColumnCount> widths{};
    for (size_t c = 0; c < kReportColumnCount; ++c) widths[c] = kColumns[c].width;
    if (!tabs) {
        periodWidth = WidestOf(kPeriodWidth, {&h.period});
        valueWidth = WidestOf(kValueWidth, {&h.place, &h.latitude, &h.longitude, &h.sunset, &h.darkStart, &h.darkEnd,
                                            &h.sunrise, &h.moonrise, &h.moonset, &h.phase});
        for (size_t c = 0; c < kReportColumnCount; ++c)
            for (const TPlannerReportRow& row : rows)
                if (row.kind != TPlannerReportRow::kPlain) widths[c] = WidestOf(widths[c], {&row.fields[c]});
    }

    std::string out;
    HeaderLine(out, 10, h.period, periodWidth, tabs);
    out += kLineEnd;
    HeaderLine(out, 11, h.place, valueWidth, tabs);
    HeaderLine(out, 12, h.latitude, valueWidth, tabs);
    HeaderLine(out, 13, h.longitude, valueWidth, tabs);
    HeaderLine(out, 14, h.sunset, valueWidth, tabs);
    HeaderLine(out, 15, h.darkStart, valueWidth, tabs);
    HeaderLine(out, 16, h.darkEnd, valueWidth, tabs);
    HeaderLine(out, 17, h.sunrise, valueWidth, tabs);
    HeaderLine(out, 18, h.moonrise, valueWidth, tabs);
    HeaderLine(out, 19, h.moonset, valueWidth, tabs);
    HeaderLine(out, 20, h.phase, valueWidth, tabs);
    out += kLineEnd;

    const std::string rulePiece = Item(kRuleItem);
    std::string titles, rule;
    for (size_t c = 0; c < kReportColumnCount; ++c) {
        if (c > 0) {
            AppendReportGap(titles, tabs);
            AppendReportGap(rule, tabs);
        }
        AppendReportColumn(titles, CenterReportText(Item(kColumns[c].titleItem), widths[c], tabs), widths[c], tabs,
                           false);
        std::string pieces;
        // One piece per character of width. Should the piece be longer than one character, the
        // plain form cuts the result back to the width.
        for (size_t i = 0; i < widths[c]; ++i) pieces += rulePiece;
        AppendReportColumn(rule, pieces, widths[c], tabs, false);
    }
    out += titles + kLineEnd + rule + kLineEnd + kLineEnd;

    for (const TPlannerReportRow& row : rows) {
        if (row.kind != TPlannerReportRow::kPlain) {
            for (size_t c = 0; c < kReportColumnCount; ++c) {
                AppendReportColumn(out, row.fields[c], widths[c], tabs, IsRightAligned(c, row.kind));
                // In the rows the gap also follows the last column, while titles and rule have it
                // only between columns; the columns start at the same places either way.
                AppendReportGap(out, tabs);
            }
        }
        // A plain row consists of this line end alone and so shows as a blank line.
        out += kLineEnd;
    }
    return out;
}
