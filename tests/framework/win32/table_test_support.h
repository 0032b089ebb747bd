/*
 * Gives the table tests a list that keeps a log of what the table asks of it. AddNames stores each
 * name as a length byte followed by its characters, and FindCellForTypedText reads that layout
 * back through GetCellData. The counter and the vectors grow until a test resets them, so a test
 * that wants just the later events clears them first.
 */
#pragma once
// Tables for the tests: a list of 1,000 named rows on the pane test host, with cells
// painted white, hooks recorded and type-ahead matched on the rows' names.
#include "framework/tables/navigable_table.h"
#include "framework/tables/table_view.h"
#include "pane_test_support.h"
#include "support/win32/window_pixels.h"
#include <string>
#include <vector>

namespace table_test {

inline ViewRecord TableViewRecord() {
    ViewRecord record;
    record.scrollUnits[0] = record.scrollUnits[1] = 1;
    return record;
}

// Rows of one column holding length-prefixed names; drawn white.
class NamedList : public LTableView, public LNavigableTable {
public:
    NamedList(const PaneRecord& pane)
        : LTableView(pane, TableViewRecord()), LNavigableTable(static_cast<LTableView*>(this)) {}

    void OnSelectionChanged() override { ++selectionChanges; }
    void OnCellClicked(const SCellPos& cell, const SMouseDownEvent&) override { clicked.push_back(cell); }
    void DrawCell(const SCellPos& cell, const QDRect& rect) override {
        drawn.push_back(cell);
        caelix_test::PaintWindowArea(GetOwnNativeWindowOfHost(), WindowRect(rect), RGB(255, 255, 255));
    }
    void FindCellForTypedText(SCellPos& cell, const LString& typed, bool& found) override {
        // Logged before the search, so text that matches no row is recorded too.
        typedRuns.emplace_back(reinterpret_cast<const char*>(typed.TextPtr()), typed.Length());
        // Without a match the cell stays (0, 0) and found keeps the value the caller gave it.
        cell = SCellPos{};
        for (SCellPos at; GetNextCell(at);) {
            unsigned char name[256] = {};
            uint32_t size = sizeof(name);
            GetCellData(at, name, size);
            // A size of 0 means the cell gave no data. The length byte bounds the comparison to
            // the stored name.
            if (size > 0 && TypedTextStartsCell(typed, name + 1, name[0])) {
                cell = at;
                found = true;
                return;
            }
        }
    }

    // Appends rows with the names given.
    void AddNames(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            // The length takes one byte, so a name may have at most 255 characters.
            unsigned char bytes[256] = {uint8_t(name.size())};
            std::copy(name.begin(), name.end(), bytes + 1);
            // The row number lies past the end, so each name is appended in order. "Vega" is
            // stored as 5 bytes: 4, then its letters.
            InsertRows(1, 0x7FFFFFFF, bytes, uint32_t(name.size() + 1), false);
        }
    }

    RECT WindowRect(QDRect local) {
        LocalRectToWindow(local);
        return RECT{local.left, local.top, local.right, local.bottom};
    }
    HWND GetOwnNativeWindowOfHost() { return GetSuperView()->GetOwnNativeWindow(); }

    int selectionChanges = 0;
    std::vector<SCellPos> clicked;
    std::vector<SCellPos> drawn;
    std::vector<std::string> typedRuns;
};

}  // namespace table_test
