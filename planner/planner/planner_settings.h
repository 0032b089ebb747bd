#pragma once
// The observing planner's program-wide settings: which kinds of objects its list offers,
// whether deep-sky objects must fall in the dark, moonless window, the lowest altitude that
// counts as observable, and the report's format. Read from the preferences at start-up and
// written back when the program quits.
#include <cstdint>

class TValueList;

// The preferences keys (items 1 to 8, in the order of the settings below).
constexpr int16_t kPlannerKeysListID = 10179;
// The limit a ticked object-kind box gives.
constexpr int32_t kPlannerCandidateLimit = 100000;
constexpr int32_t kPlannerExportText = 1;
constexpr int32_t kPlannerExportTabs = 2;

struct TPlannerSettingsValues {
    static int32_t sDeepSkyLimit;
    static int32_t sStarLimit;
    static bool sShowPlanets;
    static bool sShowComets;
    static bool sDeepSkyDarkOnly;
    static bool sSuggest;
    static double sMinimumAltitude;   // radians
    static int32_t sExportFormat;

    // Keys that are missing leave their setting alone; values out of their range are brought
    // into it (limits to 0..100000, the altitude to 0..90°, the format to 1 or 2).
    static void ReadSettings(const TValueList* list);
    static void WriteSettings(TValueList* list);
    static void RestoreDefaults();
};
