/*
 * Moves the sky window's divider and carries its position to and from documents and the
 * preferences. The other functions look the divider up through FindSkyDivider and do nothing in a
 * window without one. Documents use a keyed list entry, while the preferences use a slot of the
 * panel layout.
 */
#include "app/windows/sky_divider.h"

#include "app/preferences/preferences.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/values/value_list.h"
#include "framework/controls/divider_control.h"

namespace {

// The divider's entry among the panel sizes, in the preferences and in documents.
constexpr int16_t kDividerKeyItem = 51;
constexpr int kDividerPanelSize = 0;

}  // namespace

TDividerControl* FindSkyDivider(LPane* window) {
    // Null for a null window, a missing pane or a pane of another class.
    return window != nullptr ? dynamic_cast<TDividerControl*>(window->FindPaneWithId(kSkyDividerPaneID)) : nullptr;
}

void PlaceSkyDivider(LPane* window, int16_t position, bool animate) {
    if (TDividerControl* divider = FindSkyDivider(window)) divider->SetPosition(position, animate);
}

void ReadSkyDivider(LPane* window, const TValueList& list) {
    int16_t position = 0;
    // A list without the entry leaves the divider where it is, rather than moving it to 0.
    if (FindSkyDivider(window) != nullptr && list.GetShort(kMorePreferenceKeysListID, kDividerKeyItem, position))
        PlaceSkyDivider(window, position, true);
}

void WriteSkyDivider(LPane* window, TValueList& list) {
    if (TDividerControl* divider = FindSkyDivider(window))
        list.SetShort(kMorePreferenceKeysListID, kDividerKeyItem, divider->GetPosition(), false);
}

void KeepSkyDividerPosition(LPane* window) {
    // Without a divider the position kept earlier stays.
    if (TDividerControl* divider = FindSkyDivider(window))
        ApplicationPreferences().mPanelLayout[kDividerPanelSize] = divider->GetPosition();
}

void ApplyKeptSkyDividerPosition(LPane* window) {
    PlaceSkyDivider(window, ApplicationPreferences().mPanelLayout[kDividerPanelSize], false);
}
