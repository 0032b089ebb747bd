#pragma once
// Items of the graph's texts (string list 10114).
#include <cstdint>

inline constexpr int16_t kGraphTextsListID = 10114;
enum : int16_t {
    kGraphExportFileName = 1,
    kGraphQuantityHeading = 5,
    kGraphFirstQuantity = 6,    // 6 to 11, quantities 1 to 6
    kGraphSpanHeading = 12,
    kGraphFirstSpan = 13,       // 13 to 16: a day, two days, a week, a month
    kGraphNowLabel = 17,
    kGraphWindowItem = 18,
    kGraphFirstZoomTexture = 19,   // 19 to 22: out, out pressed, in, in pressed
    kGraphObjectsHeading = 23,
    kGraphRemoveAllItem = 24,
    kGraphFullMessage = 30,
    kGraphFullExplanation = 31,
    kGraphExportFailedMessage = 32,
    kGraphExportFailedExplanation = 33,
    kGraphNothingSelectedMessage = 34,
    kGraphNothingSelectedExplanation = 35,
    kGraphFirstExportTitle = 40,    // 40 to 45: the instant's and the reference's columns
    kGraphFirstObjectTitle = 46,    // 46 to 51: each graphed object's columns
    kGraphObjectValueTitle = 52,    // the object's own value, after its name
};
