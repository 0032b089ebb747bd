#pragma once
// Movies for the steps: one put into the program's movies folder for a step and taken away
// after it, a movie of one bright colour made as any program makes one through the system's
// movie files, and the pixels of a kind of colour in a picture.
#include "tour/tour_driver.h"

#include <vfw.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

namespace tour_movies {

// A file of the program's movies folder while the object lives (the folder too, when it made it).
struct MovieInFolder {
    std::string folder, file;
    bool madeFolder = false;
    MovieInFolder(tour::Driver& tour, const std::string& name)
        : folder(tour.ProgramFolder() + "\\Data\\Movies"), file(folder + "\\" + name) {
        madeFolder = !std::filesystem::exists(folder);
        std::filesystem::create_directories(folder);
    }
    ~MovieInFolder() {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        if (madeFolder) std::filesystem::remove_all(folder, ignored);
    }
    MovieInFolder(const MovieInFolder&) = delete;
    MovieInFolder& operator=(const MovieInFolder&) = delete;
};

constexpr COLORREF kColour = RGB(0xFF, 0x00, 0xFF);

inline bool IsColour(COLORREF c) { return tour::NearColour(kColour, 40)(c); }

// `seconds` long at two frames a second, 160 x 120.
inline bool Write(const std::string& path, int seconds) {
    constexpr int kWidth = 160, kHeight = 120;
    AVIFileInit();
    PAVIFILE file = nullptr;
    bool written = false;
    if (AVIFileOpenA(&file, path.c_str(), OF_WRITE | OF_CREATE, nullptr) == 0) {
        AVISTREAMINFOA info{};
        info.fccType = streamtypeVIDEO;
        info.dwScale = 1;
        info.dwRate = 2;
        info.dwSuggestedBufferSize = kWidth * kHeight * 3;
        SetRect(&info.rcFrame, 0, 0, kWidth, kHeight);
        PAVISTREAM stream = nullptr;
        if (AVIFileCreateStreamA(file, &stream, &info) == 0) {
            BITMAPINFOHEADER format{};
            format.biSize = sizeof format;
            format.biWidth = kWidth;
            format.biHeight = kHeight;
            format.biPlanes = 1;
            format.biBitCount = 24;
            format.biCompression = BI_RGB;
            format.biSizeImage = kWidth * kHeight * 3;
            std::string pixels;
            for (int i = 0; i < kWidth * kHeight; ++i)
                pixels += {char(GetBValue(kColour)), char(GetGValue(kColour)), char(GetRValue(kColour))};
            written = AVIStreamSetFormat(stream, 0, &format, sizeof format) == 0;
            for (int frame = 0; written && frame < seconds * 2; ++frame)
                written = AVIStreamWrite(stream, frame, 1, pixels.data(), LONG(pixels.size()), AVIIF_KEYFRAME, nullptr,
                                         nullptr) == 0;
            AVIStreamRelease(stream);
        }
        AVIFileRelease(file);
    }
    AVIFileExit();
    return written;
}

// The pixels an ink test takes in an area of a picture, and the box around them.
struct Ink {
    long count = 0;
    RECT box{LONG_MAX, LONG_MAX, -1, -1};
    POINT Middle() const { return POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }
};
inline Ink FindInk(const tour::Picture& p, RECT area, const tour::InkTest& test) {
    Ink ink;
    for (int y = std::max<int>(area.top, 0); y < std::min<int>(area.bottom, p.height); ++y)
        for (int x = std::max<int>(area.left, 0); x < std::min<int>(area.right, p.width); ++x) {
            if (!test(p.At(x, y))) continue;
            ++ink.count;
            ink.box.left = std::min<LONG>(ink.box.left, x);
            ink.box.top = std::min<LONG>(ink.box.top, y);
            ink.box.right = std::max<LONG>(ink.box.right, x + 1);
            ink.box.bottom = std::max<LONG>(ink.box.bottom, y + 1);
        }
    return ink;
}
// The pixels of the one-colour movie.
inline Ink Find(const tour::Picture& p, RECT area) { return FindInk(p, area, IsColour); }

// The program's visible top-level windows that `before` did not have (the window a movie
// opens in).
inline std::vector<HWND> NewWindows(tour::Driver& tour, const std::vector<HWND>& before) {
    std::vector<HWND> added;
    for (HWND window : tour.TopWindows())
        if (std::find(before.begin(), before.end(), window) == before.end()) added.push_back(window);
    return added;
}

// The program's movie list keeps its files open for the whole run: a fresh start lets the
// step's movie go again, also when the step fails.
struct FreshStartAfter {
    tour::Driver& tour;
    ~FreshStartAfter() { tour.Restart(); }
};

}  // namespace tour_movies
