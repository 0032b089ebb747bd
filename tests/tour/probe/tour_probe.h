#pragma once
// What the tour and its menu probe share: the message that asks, the block that carries the
// path asked for (texts separated by '\n') and the answer after it, and the event that says
// the answer is there. The answer: "ok" then one line per item, "<flags>\t<id>\t<raw text>",
// flags E/g enabled or greyed, C/c checked, S/s submenu; or one line saying what is missing.
// A path that begins with kTourProbePopup starts at the popup menu the program shows.
#include <cstddef>

constexpr const char* kTourProbePopup = "#popup";
constexpr const char* kTourProbeMessage = "CaelixTourProbe";
constexpr const char* kTourProbeBlock = "CaelixTourProbeBlock";
constexpr const char* kTourProbeDone = "CaelixTourProbeDone";
constexpr size_t kTourProbeSize = 256 * 1024;
constexpr size_t kTourProbeRequestSize = 4096;
