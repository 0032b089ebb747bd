#pragma once
// The ids of the string lists (resources/strings) this library and the ones above it read, each
// named once: a list that several libraries read is named on the lowest of them.
#include <cstdint>

// The kinds of guide-star catalogue objects, by the record's class code (0 to 5).
inline constexpr int16_t kGuideStarClassesListID = 10048;
// What the catalogue converter tells the user: one text per error (a "*" becomes the line number of the
// source where it stopped), the outcome alerts and the fallback file name.
inline constexpr int16_t kConverterMessagesListID = 10053;
// The words of catalogue designations: the guide-star prefix (also taken for Tycho numbers), and the
// separator between region, number and component.
inline constexpr int16_t kTychoDesignationWordsListID = 10060;
// The words of the star catalogue's designations: the Hipparcos and Tycho prefixes.
inline constexpr int16_t kStarCatalogueWordsListID = 10065;
