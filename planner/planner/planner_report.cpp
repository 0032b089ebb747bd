#include "planner/planner/planner_report.h"

#include "planner/planner/planner_settings.h"

namespace {

constexpr size_t kTimeWidth = 12;
constexpr size_t kNameWidth = 32;

// The text and at least one blank, up to the width.
void AppendPadded(std::string& out, const std::string& text, size_t width) {
    out += text;
    out.append(text.size() < width ? width - text.size() : 1, ' ');
}

}  // namespace

std::string FormatPlannerReport(const std::string& title, const std::vector<TPlannerReportRow>& rows,
                                int32_t format) {
    std::string out = title + "\r\n\r\n";
    for (const TPlannerReportRow& row : rows) {
        if (format == kPlannerExportTabs) {
            out += row.time + '\t' + row.name + '\t' + row.description;
        } else {
            AppendPadded(out, row.time, kTimeWidth);
            AppendPadded(out, row.name, kNameWidth);
            out += row.description;
            while (!out.empty() && out.back() == ' ') out.pop_back();
        }
        out += "\r\n";
    }
    return out;
}
