/*
 * Keeps and draws the telescope's coordinates and two texts. SetStatus passes the angles through
 * StoredStatusAngles and invalidates the frame; DrawContent later turns them into lines through
 * GetCoordinateLines and stacks four blocks downwards. Until SetStatus brings texts, the pane
 * shows a pair picked in the constructor.
 */
#include "panels/status/status_pane.h"
#include "panels/panels_services.h"

#include "foundation/text/angle_text.h"
#include "framework/controls/appearance_theme.h"
#include "panels/panel_string_lists.h"

namespace {

constexpr int16_t kIdleStatusItem = 3;        // 3, 4 without the telescope plug-in
constexpr int16_t kReadyStatusItem = 5;       // 5, 6 with it
constexpr int16_t kFirstLabelItem = 7;
constexpr int16_t kSecondLabelItem = 8;
constexpr int16_t kNoPositionItem = 9;
constexpr uint16_t kLineFont = 2;
constexpr uint16_t kDetailFont = 1;
constexpr int16_t kLineGap = 10;

// The label replaces what out held. The exact comparison with kNoStatusAngle works because
// StoredStatusAngles leaves that very constant in place.
void Line(int16_t labelItem, double angle, bool declination, LString& out) {
    out.AssignStringListItem(kTelescopeStatusListID, labelItem);
    out.AppendChar(' ');
    LStr255 value;
    if (angle == kNoStatusAngle)
        value.AssignStringListItem(kTelescopeStatusListID, kNoPositionItem);
    else if (declination)
        FormatDeclinationForStyle(angle, value, true);
    else
        FormatAngleForStyle(angle, value, true);
    out.Append(value);
}

// Draws the text wrapped to the box's width and answers its wrapped height.
int16_t DrawWrapped(const LString& text, const QDRect& box, uint16_t font) {
    // The box's width goes in as the horizontal extent, and the measured height is read back from
    // v.
    QDPoint extent{1000, int16_t(box.right - box.left)};
    int16_t baseline = 0;
    ThemeMeasureText(text.PStringPtr(), font, 1, true, extent, baseline);
    ThemeDrawTextBox(text.PStringPtr(), box, font, 1, 0, false, 0);
    return extent.v;
}

}  // namespace


TStatusPane::TStatusPane(LStream* stream) : LPane(stream) {
    // The service pointer may be null, which counts as not loaded. It is asked once, here.
    const auto query = PanelsServices().telescopeLoaded;
    const bool loaded = query != nullptr && query();
    const int16_t item = loaded ? kReadyStatusItem : kIdleStatusItem;
    mStatusText.AssignStringListItem(kTelescopeStatusListID, item);
    mDetailText.AssignStringListItem(kTelescopeStatusListID, int16_t(item + 1));
}

TStatusPane::~TStatusPane() = default;

void TStatusPane::SetStatus(const unsigned char* statusText, const unsigned char* detailText, double firstAngle,
                            double secondAngle) {
    // One null text keeps both, but the angles below are replaced in either case.
    if (statusText != nullptr && detailText != nullptr) {
        mStatusText.Assign(statusText);
        mDetailText.Assign(detailText);
    }
    mAngles = StoredStatusAngles(firstAngle, secondAngle);
    InvalidateFrame();
}

void TStatusPane::GetCoordinateLines(LString& first, LString& second) const {
    Line(kFirstLabelItem, mAngles.first, false, first);
    Line(kSecondLabelItem, mAngles.second, true, second);
}

void TStatusPane::DrawContent() {
    QDRect box;
    if (!GetFrameRectLocal(box)) return;
    ThemeSetTextColor(-1, 32, true);
    LStr255 first, second;
    GetCoordinateLines(first, second);
    // Each block starts where the one above ended: with heights 14, 14 and 28 from top 0, the next
    // tops are 14, 38 and 76.
    box.top = int16_t(box.top + DrawWrapped(first, box, kLineFont));
    box.top = int16_t(box.top + DrawWrapped(second, box, kLineFont) + kLineGap);
    box.top = int16_t(box.top + DrawWrapped(mStatusText, box, kLineFont) + kLineGap);
    ThemeDrawTextBox(mDetailText.PStringPtr(), box, kDetailFont, 1, 0, false, 0);
}
