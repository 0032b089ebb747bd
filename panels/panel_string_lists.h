#pragma once
// The ids of the string lists (resources/strings) this library and the ones above it read, each
// named once: a list that several libraries read is named on the lowest of them.
#include <cstdint>

// Help texts (tool tips) of the scene toolbar's controls; "@1" in item 6 is the field of view.
inline constexpr int16_t kToolbarHelpListID = 3010;
// The find panel's solar-system categories and their heading.
inline constexpr int16_t kFindCategoriesListID = 10004;
// Titles of the sky window's side tabs.
inline constexpr int16_t kTabTitlesListID = 10132;
// Column titles of the program's lists: the lists of objects (1-6, 22, 26, 27), the planner and event lists
// (1, 3, 6, 11, 25, 26, 34), the location dialog's place list: on the Earth 7 (city), 12 (province), 8
// (country); on other bodies 13 (feature) and 14 (type); latitude 9 and longitude 10.
inline constexpr int16_t kColumnTitlesListID = 10155;
// The telescope panel's status display: the status and detail texts it starts with (3, 4 without the
// telescope plug-in, 5, 6 with it), the labels of its two coordinates and what stands for no position.
inline constexpr int16_t kTelescopeStatusListID = 10158;
// The popups of the time controls.
inline constexpr int16_t kTimeStepPopupListID = 10162;
// Names of option rows and parts: coordinate guides' handler names (11-15), the parts a guide title lists
// (16-20), the guides' option rows (36-37, 42-46) and the planet rows (38-39), the background rows (35,
// 40), the overlay's compass row (34); 33 goes before an information-panel group's title to name its open
// state in the preferences.
inline constexpr int16_t kOptionRowNamesListID = 10167;
// Values typed into a field that cannot be read or lie outside the field's range: the message names the
// field and its range; the second text says what became of the typed text.
inline constexpr int16_t kFieldRefusalsListID = 10186;
inline constexpr int16_t kRefusedNumberItem = 8, kRefusalWentBackItem = 10, kRefusalNearestItem = 12,
                         kRefusedAngleItem = 20, kRefusalKeptItem = 21, kRefusedMagnitudeItem = 22,
                         kRefusedDistanceItem = 23, kRefusedFieldOfViewItem = 28;
// An angle from an equator past a pole: the field named by its label ("^0"), or not named.
inline constexpr int16_t kNamedPoleAngleItem = 38, kPoleAngleItem = 39;
// An angle field named by its label ("^0"): any angle within a turn, or one above 0°.
inline constexpr int16_t kNamedAngleItem = 40, kNamedAngleAboveZeroItem = 41;
// A new unit of a unit editor without a name, and a time unit of no length or one going backwards.
inline constexpr int16_t kUnitNameMissingItem = 42, kRefusedTimeUnitLengthItem = 43;
// The item of the scene's undo texts ("Undo Location") for a change of the place's own settings.
inline constexpr int16_t kLocationUndoItem = 68;
