#pragma once
// The cells of a list whose text is wider than the room its column gives it: a text a person
// sees cut short, with an ellipsis in place of its end.
#include <string>
#include <vector>

#include "framework/controls/appearance_theme.h"
#include "panels/browser/browser_item.h"
#include "panels/browser/column_info.h"
#include "panels/browser/data_browser.h"

namespace caelix_test {

// "row n, column 'Abcd': text (w of room)" for each such cell of the top-level rows.
inline std::vector<std::string> CutCells(TDataBrowser& browser) {
    std::vector<std::string> cut;
    const TArray<TColumnInfo*>& columns = browser.GetColumns();
    for (uint32_t i = 1; i <= browser.GetRows().GetCount(); ++i) {
        TDataBrowserItem* row = browser.RowAt(i);
        for (ArrayIndexT c = 1; c <= columns.GetCount(); ++c) {
            TColumnInfo* column = columns.ItemAt(c);
            QDRect content{0, 0, int16_t(browser.RowHeightOf(row)), column->GetWidth()};
            row->GetCellContentRect(column, 0, content);
            LStr255 text;
            int16_t font = 0, truncation = 0;
            if (row->AccessCellData(column->GetID(), text, font, truncation, content) != 0 || text.Length() == 0)
                continue;
            QDPoint extent{};
            int16_t baseline = 0;
            ThemeMeasureText(text.PStringPtr(), uint16_t(font), 1, false, extent, baseline);
            const int room = content.right - content.left;
            if (extent.h <= room) continue;
            const ColumnID id = column->GetID();
            const char name[5] = {char(id >> 24), char(id >> 16), char(id >> 8), char(id), 0};
            cut.push_back("row " + std::to_string(i) + ", column '" + name + "': " +
                          std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length()) + " (" +
                          std::to_string(extent.h) + " of " + std::to_string(room) + ")");
        }
    }
    return cut;
}

// The cells joined, one a line, for a test's message.
inline std::string JoinCells(const std::vector<std::string>& cells) {
    std::string text;
    for (const std::string& cell : cells) text += "\n  " + cell;
    return text;
}

}  // namespace caelix_test
