#pragma once
// The ids of the string lists (resources/strings) this library and the ones above it read, each
// named once: a list that several libraries read is named on the lowest of them.
#include <cstdint>

// The links of sky objects: the links folder (1), the user's link file (2), the pieces of the page of links
// (4 and 5 open and close it, 6 to 8 frame a layer, 9 to 11 an object, 12 to 14 a web link, 16 to 19 a note
// with 20 for each line break), the page's proposed name (25) and prompt (26), the backup of the user's
// file (31), the text of a block that cannot be read (34) and the menu item of an object's own web address
// (35).
inline constexpr int16_t kLinkTextsListID = 10062;
// Web addresses of objects: 1 is the sky survey's picture of a region (no such service exists, hence the
// .invalid host); 3 is the find panel's web search, "_n_" standing for the text; 10 is the information
// overlay's line of the download queue, "@1" the number of requests.
inline constexpr int16_t kWebSearchListID = 10067;
// The update check: the offer of a newer version (1-5; 6-9 the suffixes of its keys after the product
// code), the question before checking (12-14) and how a check ended.
inline constexpr int16_t kUpdateAlertsListID = 10177;
