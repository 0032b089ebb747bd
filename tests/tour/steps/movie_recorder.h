#pragma once
// The movie recorder as the tour sees it: the strip under the recorded rectangle, its three
// buttons and their faces, the frame count's pixels, and the naming of a new movie.
#include "tour/tour_driver.h"

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace movie_recorder {

constexpr COLORREF kStripFace = RGB(0x44, 0x44, 0x44);
constexpr COLORREF kButtonOff = RGB(0xAA, 0xAA, 0xAA);
constexpr COLORREF kButtonOn = RGB(0x66, 0x66, 0x66);
constexpr COLORREF kRecordDot = RGB(0xDD, 0x11, 0x11);
constexpr int kStripHeight = 19;
constexpr int kShortestStrip = 200;   // the recorded rectangle is 400 wide where the view allows

inline bool Near(COLORREF a, COLORREF b, int tolerance = 6) { return tour::NearColour(b, tolerance)(a); }

inline std::string Hex(COLORREF c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

// The recorder's strip in the sky window (client coordinates): its top row is one long run of
// the strip's face, above the buttons. Empty (right 0) when there is none.
inline RECT FindStrip(const tour::Picture& p) {
    for (int y = 0; y + kStripHeight <= p.height; ++y) {
        int run = 0;
        for (int x = 0; x < p.width; ++x) {
            run = Near(p.At(x, y), kStripFace, 2) ? run + 1 : 0;
            if (run < kShortestStrip) continue;
            int right = x;
            while (right + 1 < p.width && Near(p.At(right + 1, y), kStripFace, 2)) ++right;
            return RECT{x - run + 1, y, right + 1, y + kStripHeight};
        }
    }
    return RECT{};
}

// The buttons as the strip places them: pause, stop and record.
enum RecorderButton { kPause, kStop, kRecord };
inline RECT ButtonRect(const RECT& strip, RecorderButton button) {
    static const int kLeft[] = {3, 19, 38}, kWidth[] = {15, 15, 26};
    const int left = strip.left + kLeft[button];
    return RECT{left, strip.top + 2, left + kWidth[button], strip.top + 17};
}
inline POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
// A point of the button's face beside its sign.
inline COLORREF Face(const tour::Picture& p, const RECT& strip, RecorderButton button) {
    const RECT r = ButtonRect(strip, button);
    return p.At(r.left + 2, r.top + 2);
}

// The strip's right part, where the frame count is written.
inline std::string CountPixels(const tour::Picture& p, const RECT& strip) {
    std::string pixels;
    for (int y = strip.top; y < strip.bottom; ++y)
        for (int x = strip.left + 70; x < strip.right; ++x) pixels += Hex(p.At(x, y));
    return pixels;
}

// The ink of the strip's last written glyph: the light pixels of the run of inked columns
// that ends the text (the "s" of the seconds), counted.
inline int LastGlyphInk(const tour::Picture& p, const RECT& strip) {
    const auto inked = [&](int x, int y) { return GetGValue(p.At(x, y)) >= 0x90; };
    const auto columnInk = [&](int x) {
        int ink = 0;
        for (int y = strip.top + 1; y + 1 < strip.bottom; ++y) ink += inked(x, y) ? 1 : 0;
        return ink;
    };
    int x = strip.right - 2;
    while (x > strip.left + 70 && columnInk(x) == 0) --x;
    int ink = 0;
    for (; x > strip.left + 70 && columnInk(x) > 0; --x) ink += columnInk(x);
    return ink;
}

struct Seen {
    tour::Picture picture;
    RECT strip{};
    bool Found() const { return strip.right > strip.left; }
    std::string States() const {
        if (!Found()) return "no recorder strip under the sky";
        return "pause " + Hex(Face(picture, strip, kPause)) + ", stop " + Hex(Face(picture, strip, kStop)) +
               ", record " + Hex(Face(picture, strip, kRecord));
    }
};

inline Seen Look(tour::Driver& tour, HWND sky) {
    Seen seen;
    seen.picture = tour.Grab(sky);
    seen.strip = FindStrip(seen.picture);
    return seen;
}

// Waits (bounded) until the strip shows `on` as the one button on.
inline Seen WaitForButtonOn(tour::Driver& tour, HWND sky, RecorderButton on) {
    Seen seen;
    tour.WaitUntil(
        [&] {
            seen = Look(tour, sky);
            if (!seen.Found()) return false;
            for (RecorderButton b : {kPause, kStop, kRecord})
                if (!Near(Face(seen.picture, seen.strip, b), b == on ? kButtonOn : kButtonOff)) return false;
            return true;
        },
        8000);
    return seen;
}

inline void ClickButton(tour::Driver& tour, HWND sky, const Seen& seen, RecorderButton button) {
    tour.Click(sky, Centre(ButtonRect(seen.strip, button)));
    tour.ParkPointer();
    tour.Settle();
}

// One step of the view to the right and back, each a full frame.
inline void MoveTheView(tour::Driver& tour) {
    tour.Key(VK_RIGHT);
    tour.Settle();
    tour.Key(VK_LEFT);
    tour.Settle();
}

// Names the movie in the save dialog that comes, and takes the compression dialog of a new
// user as it comes.
inline void NameTheMovie(tour::Driver& tour, HWND sky, const std::string& path) {
    HWND dialog = tour.WaitForWindow("Save the movie as");
    tour.Screenshot("save_dialog");
    tour.Activate(dialog);
    tour.Key('A', tour::kControl);
    tour.Type(path);
    tour.Key(VK_RETURN);
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 10000),
               "the save dialog stayed open");
    HWND compression = nullptr;
    tour.WaitUntil([&] { return (compression = tour.FindWindowTitled("Compression")) != nullptr || Look(tour, sky).Found(); },
                   10000);
    if (compression != nullptr) {
        tour.Screenshot("compression");
        tour.Activate(compression);
        tour.Key(VK_RETURN);
        tour.WaitUntil([&] { return !IsWindow(compression) || !IsWindowVisible(compression); }, 10000);
    }
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
}

inline std::string FreshMovieFolder(tour::Driver& tour) {
    const std::string folder = tour.OutputFolder() + "\\movie";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    return folder;
}

inline std::string FileStart(const std::string& path, size_t bytes) {
    std::ifstream in(path, std::ios::binary);
    std::string start(bytes, '\0');
    in.read(start.data(), std::streamsize(bytes));
    start.resize(size_t(in.gcount()));
    return start;
}

}  // namespace movie_recorder
