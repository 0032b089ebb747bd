#pragma once
// The one list of every interesting event, read from the event files of the event folder
// and sorted by date. Lines that cannot be read are collected with their file and line and
// reported once when loading ends.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "planner/events/interesting_event.h"

struct TEventFileProblem {
    std::string file;
    int32_t line = 0;
};

class TInterestingEventList {
public:
    TInterestingEventList() = default;

    // Every file of the folder ending in ".TXT" in any letter case, then sorted by date. A
    // missing folder is created.
    void LoadEventFolder(const std::filesystem::path& folder);
    // Appends the file's events; an unusable line ends the file (the events before it stay).
    void LoadEventFile(const std::filesystem::path& file);
    void Sort();
    // 1-based: the first event later than the day; with events exactly at the day, the one
    // after the event the bisection met; the last index when none is later; 1 when empty.
    int32_t FindEventIndexByDate(double julianDay) const;

    int32_t GetCount() const { return int32_t(mEvents.size()); }
    // 1-based.
    TInterestingEvent* ItemAt(int32_t index) const { return mEvents[size_t(index - 1)].get(); }
    void Append(std::unique_ptr<TInterestingEvent> event) { mEvents.push_back(std::move(event)); }
    const std::vector<TEventFileProblem>& GetProblems() const { return mProblems; }

private:
    void ReadLines(const std::string& text, const std::string& name);
    void ReportProblems() const;

    std::vector<std::unique_ptr<TInterestingEvent>> mEvents;
    std::vector<TEventFileProblem> mProblems;
};

// The program's list: made and loaded from the event folder beside the program on first use.
TInterestingEventList& GetInterestingEventList();
// The next use loads the folder again (the rows that show events must be gone first).
void ForgetInterestingEventList();
