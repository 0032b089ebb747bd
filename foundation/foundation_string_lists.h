#pragma once
// The ids of the string lists (resources/strings) this library and the ones above it read, each
// named once: a list that several libraries read is named on the lowest of them.
#include <cstdint>

// Names of the program's settings files in the edition's data folder.
inline constexpr int16_t kFileNamesListID = 5000;
// Folder names of the program's settings.
inline constexpr int16_t kFolderNamesListID = 5001;
// Version and language texts of the product.
inline constexpr int16_t kVersionTextsListID = 5004;
// General interface texts shared by many windows.
inline constexpr int16_t kGeneralTextsListID = 10000;
// Texts of the coordinate guides.
inline constexpr int16_t kGuideTextsListID = 10014;
// Words of dates, times and time steps.
inline constexpr int16_t kDateTimeWordsListID = 10021;
// Alerts of file dialogs, saves and printing, and why a file call failed (file_error_reasons.h).
inline constexpr int16_t kFileAlertTexts = 10151;
// Names and addresses the program uses whatever the edition.
inline constexpr int16_t kProgramAddressesListID = 10031;
// Endings of file names the program makes, and the filters of its file dialogs (a description and a
// pattern, each ended by a NUL, the list by a second NUL).
inline constexpr int16_t kFileSuffixesListID = 10063;
// Value-list keys of the document clock, of time steps and of the unit lists kept in the preferences.
inline constexpr int16_t kTimeKeysListID = 10090;
// Value-list mark-up words and fixed keys.
inline constexpr int16_t kValueListWordsListID = 10093;
// More keys of the application preferences, the panel-layout file and the edition.
inline constexpr int16_t kMorePreferenceKeysListID = 10108;
// Alerts about pictures and data files: a message and its further text in each pair.
inline constexpr int16_t kFileWarningsListID = 10150;
// Keywords for reading typed distances and angles.
inline constexpr int16_t kParseKeywordsListID = 10164;
