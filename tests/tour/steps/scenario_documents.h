#pragma once
// Documents a step writes for a scene of its own (a place on a body's surface at a moment,
// looking one way), opened in a window of their own, and the pixel counts that tell what the
// sky shows there.
#include "tour/steps/drawing_preference.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace scenario {

using Entries = std::vector<std::pair<std::string, std::string>>;

inline double JulianDay(int year, int month, int day, double hour) {
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const int a = year / 100;
    const int b = 2 - a + a / 4;
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5 + hour / 24.0;
}

inline std::string Number(double value, int decimals) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

inline int Brightness(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }

// Pixels of a rectangle brighter than a star's faint halo and not part of a star: their
// neighbours four pixels away on every side are lit too (a flare image, not a dot).
inline int GlowPixels(const tour::Picture& picture, const RECT& area) {
    const auto lit = [&](int x, int y) { return picture.Contains(x, y) && Brightness(picture.At(x, y)) > 400; };
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (lit(x, y) && lit(x - 4, y) && lit(x + 4, y) && lit(x, y - 4) && lit(x, y + 4)) ++count;
    return count;
}

inline std::string Count(const std::string& what, int n) { return what + ": " + std::to_string(n); }

// A document as the program saves it: the clock stopped at the moment, the place and the view.
inline std::string WriteScenario(tour::Driver& tour, const std::string& name, const Entries& entries) {
    const std::string folder = tour.OutputFolder() + "\\skydraw";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = folder + "\\" + name + ".cxf";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "<!-- Caelix value list -->\r\n<values>\r\n";
    out << "<entry key=\"Time_RunMode\" value=\"2\">\r\n<entry key=\"Time_StartMode\" value=\"2\">\r\n";
    for (const auto& [key, value] : entries) out << "<entry key=\"" << key << "\" value=\"" << value << "\">\r\n";
    out << "</values>\r\n";
    return path;
}

// Opens the document in a window of its own, as a double click on it does.
inline HWND OpenScenario(tour::Driver& tour, const std::string& name, const Entries& entries) {
    const std::string path = WriteScenario(tour, name, entries);
    tour.HandOver("\"" + path + "\"");
    HWND window = tour.WaitForWindow("Caelix - " + name, 20000);
    tour.Activate(window);
    tour.ParkPointer();
    tour.Settle();
    return window;
}

// Closes a scenario's window; a save question its changes raise is answered "Don't Save".
// True when there was one.
inline bool CloseWithoutSaving(tour::Driver& tour, HWND window) {
    tour.CloseWindow(window);
    HWND alert = nullptr;
    tour.WaitUntil([&] {
        for (HWND top : tour.TopWindows())
            if (tour.FindChild(top, "Don't Save") != nullptr) alert = top;
        return alert != nullptr || !IsWindow(window);
    }, 8000);
    if (alert != nullptr) tour.PressButton(alert, "Don't Save");
    tour.WaitUntil([&] { return !IsWindow(window); }, 8000);
    return alert != nullptr;
}

// The sky of a sky window's picture: below its time controls and the closed graph band's
// divider under them, and right of the closed side strip.
constexpr int kToolbarHeight = 30;
constexpr int kBandDividerHeight = 8;
constexpr int kSkyTop = kToolbarHeight + kBandDividerHeight;
constexpr int kStripWidth = 30;
inline RECT SkyArea(const tour::Picture& picture) { return RECT{kStripWidth, kSkyTop, picture.width, picture.height}; }

// A place on a body's surface, and a view: a document's place and view entries at a moment.
struct Surface {
    const char* name;
    int body;
    double latitude, longitude, elevation;
    int zoneSeconds;
};
struct View {
    double altitude, longitude, field;   // degrees; the longitude is 360° less the azimuth
};
inline Entries Place(double julianDay, const Surface& at, const View& view) {
    return {{"Time_JulianDay", Number(julianDay, 6)},
            {"Location_Kind", "Surface"},
            {"Location_Name", at.name},
            {"Body_Code", std::to_string(at.body)},
            {"Elevation", Number(at.elevation, 0)},
            {"Latitude", Number(at.latitude, 4)},
            {"Longitude", Number(at.longitude, 4)},
            {"Time_Zone_Seconds", std::to_string(at.zoneSeconds)},
            {"Daylight_Saving", "No"},
            {"Scene_Gaze_Latitude", Number(view.altitude, 2)},
            {"Scene_Gaze_Longitude", Number(view.longitude, 2)},
            {"Scene_Field_Of_View", Number(view.field, 1)}};
}

// The Sun at Luxor at 10:05 UT on 2027 August 2 (altitude, and 360° less its azimuth, which is
// how a view direction's longitude is kept).
constexpr double kSunAltitude = 81.79;
constexpr double kSunLongitude = 164.41;

// The brightest pixel of a square of the picture around a point.
inline int BrightestNear(const tour::Picture& picture, int x, int y, int half) {
    int most = 0;
    for (int v = y - half; v <= y + half; ++v)
        for (int h = x - half; h <= x + half; ++h)
            if (picture.Contains(h, v)) most = std::max(most, Brightness(picture.At(h, v)));
    return most;
}

// The Sun's centre near a point: the middle of the bright pixels around it (the corona's ring,
// or a disc drawn over it), or the point itself when none is bright.
inline POINT SunCentreNear(const tour::Picture& picture, POINT around, int half) {
    long sumX = 0, sumY = 0, n = 0;
    for (int y = around.y - half; y <= around.y + half; ++y)
        for (int x = around.x - half; x <= around.x + half; ++x)
            if (picture.Contains(x, y) && Brightness(picture.At(x, y)) > 300) {
                sumX += x;
                sumY += y;
                ++n;
            }
    return n == 0 ? around : POINT{LONG(sumX / n), LONG(sumY / n)};
}

// Luxor during the total eclipse of 2027 August 2, looking `below` degrees under the Sun.
inline Entries Luxor(double field, double below = 0.0) {
    return Place(JulianDay(2027, 8, 2, 10.0 + 5.0 / 60.0), {"Luxor", 4, 25.6872, 32.6396, 80.0, 7200},
                 {kSunAltitude - below, kSunLongitude, field});
}

// Luxor in totality at 21, 86 and 100 degrees: the Sun's centre is dark, and no flare lays its
// images below the view's middle when the Sun stands 30 degrees above it. The pictures' names
// begin with the prefix; each window draws through OpenGL or through GDI as asked.
inline void CheckTheMoonHidesTheSun(tour::Driver& tour, const std::string& prefix, bool openGL) {
    for (double field : {21.0, 86.0, 100.0}) {
        const std::string name = prefix + "Eclipse" + Number(field, 0);
        HWND window = OpenScenario(tour, name, Luxor(field));
        TOUR_CHECK((drawing_preference::SceneOpenGLWindow(window) != nullptr) == openGL,
                   std::string("the window does not draw through ") + (openGL ? "OpenGL" : "GDI"));
        const tour::Picture picture = tour.Grab(window);
        tour.SavePicture(picture, name);
        const RECT sky = SkyArea(picture);
        const POINT sun = SunCentreNear(picture, POINT{(sky.left + sky.right) / 2, (sky.top + sky.bottom) / 2}, 30);
        const int centre = BrightestNear(picture, sun.x, sun.y, 1);
        tour.Note(Count("brightest pixel at the Sun's centre at " + Number(field, 0) + " degrees", centre));
        tour.CloseWindow(window);
        tour.WaitUntil([&] { return !IsWindow(window); }, 8000);
        TOUR_CHECK(centre < 300, Count("the Sun's centre at " + Number(field, 0) + " degrees shines with", centre));
    }
    // The Sun 30 degrees above the view's centre: a flare would lay its images on the line
    // from the Sun through the centre and on beyond it, in the lower half of the view.
    HWND window = OpenScenario(tour, prefix + "EclipseFlare", Luxor(100.0, 30.0));
    const tour::Picture picture = tour.Grab(window);
    tour.SavePicture(picture, prefix + "flare");
    const RECT sky = SkyArea(picture);
    const int glow = GlowPixels(picture, RECT{sky.left, (sky.top + sky.bottom) / 2, sky.right, sky.bottom});
    tour.Note(Count("glowing pixels in the lower half", glow));
    tour.CloseWindow(window);
    tour.WaitUntil([&] { return !IsWindow(window); }, 8000);
    TOUR_CHECK(glow < 50, Count("glowing pixels of a flare in the lower half", glow));
}

}  // namespace scenario
