#pragma once
// The ids of the string lists (resources/strings) this library and the ones above it read, each
// named once: a list that several libraries read is named on the lowest of them.
#include <cstdint>

// Texts of the sky view's tools: the movie strip and the measuring readout.
inline constexpr int16_t kSceneToolTextsListID = 10006;
// Texts of an object's information.
inline constexpr int16_t kInformationTextsListID = 10007;
// Names of the layer kinds.
inline constexpr int16_t kLayerNamesListID = 10010;
// The heading row of a planet-host star's planet.
inline constexpr int16_t kPlanetHostTitlesListID = 10013;
// Texts of the toolbar: the tool popup and the field-of-view menu.
inline constexpr int16_t kToolbarTextsListID = 10022;
// Questions about unsaved documents, and the alert when memory is short for another one.
inline constexpr int16_t kDocumentQuestionsListID = 10032;
// The contextual menu of the sky view: '*' is the object's (or constellation's) name.
inline constexpr int16_t kContextMenuListID = 10044;
// The go-to dialog's alert of an angle it cannot read (1-3), the common-name index (5-7) and the notice
// before centring an object below the ground (8-18).
inline constexpr int16_t kCommonNamesListID = 10059;
// Titles of an object's information rows: names and the ecliptic and galactic coordinates.
inline constexpr int16_t kObjectInfoTitlesListID = 10084;
// The key of a layer description file that says what it describes (its value: an item of list 10123).
inline constexpr int16_t kLayerDescriptionKeysListID = 10085;
// Value-list keys of a document's scene and of the situation's snapshot outputs.
inline constexpr int16_t kSceneKeysListID = 10086;
// Option sets: key suffixes after a set's name.
inline constexpr int16_t kOptionKeysListID = 10091;
// Option sets: the names of the sets, the first part of their keys.
inline constexpr int16_t kOptionNamesListID = 10092;
// Keys of the solar-system preferences in the application preferences.
inline constexpr int16_t kSolarSystemPreferenceKeysListID = 10122;
// What a layer description describes: an image list, a panorama layer.
inline constexpr int16_t kListTypesListID = 10123;
// Layer kinds in menus.
inline constexpr int16_t kLayerMenuTextsListID = 10124;
// Object-list files: a kind's name followed by item 6 names its file, in the folder of item 7.
inline constexpr int16_t kObjectListNamesListID = 10163;
// Redo texts of undoable actions: the same items as their undo texts in list 11001.
inline constexpr int16_t kRedoTextsListID = 11000;
