#pragma once
// Fixed records of the window framework's layout streams. Each reader takes its whole
// record from the stream at once and never throws; bytes the stream does not deliver keep
// the record's earlier content (taken, like the rest, as big-endian).
#include "foundation/io/stream.h"
#include <cstdint>

struct PaneRecord {          // 30 bytes
    int32_t paneID = 0;
    int16_t width = 0;
    int16_t height = 0;
    uint8_t visible = 0;
    uint8_t enabled = 0;
    uint8_t bindings[4] = {0, 0, 0, 0};   // left, top, right, bottom edges
    int32_t left = 0;                     // horizontal position
    int32_t top = 0;                      // vertical position
    int32_t userValue = 0;
    int32_t superViewID = -1;             // -1: the default superview
};

struct ViewRecord {          // 26 bytes
    int32_t imageWidth = 0;
    int32_t imageHeight = 0;
    int32_t scrollPosition[2] = {0, 0};   // in stream order
    int32_t scrollUnits[2] = {0, 0};
    int16_t reconcile = 0;
};

struct ControlRecord {       // 16 bytes
    int32_t messageNumber = 0;
    int32_t value = 0;
    int32_t minimum = 0;
    int32_t maximum = 0;
};

struct ScrollerRecord {      // 12 bytes: the scroller view's settings, in stream order
    int16_t shorts[4] = {0, 0, 0, 0};
    int32_t word = 0;
};

inline constexpr int32_t kPaneRecordBytes = 30;
inline constexpr int32_t kViewRecordBytes = 26;
inline constexpr int32_t kControlRecordBytes = 16;
inline constexpr int32_t kScrollerRecordBytes = 12;

void ReadPaneRecord(LStream& stream, PaneRecord& record);
void ReadViewRecord(LStream& stream, ViewRecord& record);
void ReadControlRecord(LStream& stream, ControlRecord& record);
void ReadScrollerRecord(LStream& stream, ScrollerRecord& record);
