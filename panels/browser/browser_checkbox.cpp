/*
 * Draws a row's checkbox as a themed square at the cell's top left, in the active state only while
 * its browser is active and visible.
 */
#include "panels/browser/browser_checkbox.h"

#include "framework/controls/theme_textures.h"
#include "panels/browser/data_browser.h"

void DrawRowCheckbox(const TDataBrowserItem& row, const QDRect& cell, bool value) {
    constexpr int32_t kActiveState = 1, kInactiveState = 8;
    const TDataBrowser* browser = row.GetBrowser();
    const int16_t margin = browser != nullptr ? browser->GetCellVInset() : 2;
    // The margin comes off both top and bottom: a row 18 high with margin 2 gives 14.
    const int16_t side = int16_t(row.GetRowHeight() - 2 * margin);
    const QDRect box{cell.top, cell.left, int16_t(cell.top + side), int16_t(cell.left + side)};
    ThemeButtonDrawInfo info;
    info.state = browser != nullptr && browser->ActiveAndVisible() ? kActiveState : kInactiveState;
    info.value = value ? 1 : 0;
    ThemeDrawButtonPart(box, kThemeCheckBox, info);
}
