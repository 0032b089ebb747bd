#pragma once
// The planner report: the night's title, then one line per row of the planner list with its
// time, name and description, as aligned plain text or as tab-separated fields for a
// spreadsheet.
#include <cstdint>
#include <string>
#include <vector>

struct TPlannerReportRow {
    std::string time;   // the local time, or the text that stands for a missing one
    std::string name;
    std::string description;
};

std::string FormatPlannerReport(const std::string& title, const std::vector<TPlannerReportRow>& rows,
                                int32_t format);
