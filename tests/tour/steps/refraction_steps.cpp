// The setting Sun as the air shows it: at the sunset time the program reports from London in
// December, the Sun's centre stands on the ground's edge and the air squeezes the half of the
// disc that is still up (its upper limb 13.5' above the ground for a disc 32.5' across, where
// an unrefracted drawing shows a half disc 16' high).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tour/tour_driver.h"

namespace {

// The Sun's pale yellow above the ground (the sky around it is pink, its green the lowest),
// and the olive of its lower half seen through the translucent ground.
bool IsSunInk(COLORREF c) { return GetRValue(c) >= 240 && GetGValue(c) >= 240 && GetBValue(c) <= 240; }
bool IsSunUnderGround(COLORREF c) {
    return GetRValue(c) >= 150 && std::abs(int(GetRValue(c)) - int(GetGValue(c))) <= 20 && GetGValue(c) - GetBValue(c) >= 40;
}

// London on 2026 December 18 at 15:50:00 UT, the sunset the program reports for the day (its
// date popup's "Sunset" and the planner say so), the clock stopped, looking level towards the
// Sun's azimuth of 231.27 degrees (a view's longitude is 360 less the azimuth) at a 3 degree field.
std::string WriteSunsetDocument(tour::Driver& tour) {
    const std::string folder = tour.OutputFolder() + "\\refraction";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = folder + "\\Sunset.cxf";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "<!-- Caelix value list -->\r\n<values>\r\n"
        << "<entry key=\"Time_RunMode\" value=\"2\">\r\n<entry key=\"Time_StartMode\" value=\"2\">\r\n"
        << "<entry key=\"Time_JulianDay\" value=\"2461393.159723\">\r\n"
        << "<entry key=\"Location_Kind\" value=\"Surface\">\r\n<entry key=\"Location_Name\" value=\"London\">\r\n"
        << "<entry key=\"Body_Code\" value=\"4\">\r\n<entry key=\"Elevation\" value=\"11\">\r\n"
        << "<entry key=\"Latitude\" value=\"51.5074\">\r\n<entry key=\"Longitude\" value=\"-0.1278\">\r\n"
        << "<entry key=\"Time_Zone_Seconds\" value=\"0\">\r\n<entry key=\"Daylight_Saving\" value=\"No\">\r\n"
        << "<entry key=\"Scene_Gaze_Latitude\" value=\"0.00\">\r\n<entry key=\"Scene_Gaze_Longitude\" value=\"128.73\">\r\n"
        << "<entry key=\"Scene_Field_Of_View\" value=\"3.0\">\r\n</values>\r\n";
    return path;
}

std::string Box(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

// The largest group of the Sun's light in the sky area.
RECT SunBox(const tour::Picture& picture, const tour::InkTest& ink) {
    const RECT sky{40, 45, picture.width, picture.height};
    RECT best{0, 0, 0, 0};
    for (const RECT& box : tour::FindInk(picture, sky, ink, 2))
        if ((box.right - box.left) * (box.bottom - box.top) > (best.right - best.left) * (best.bottom - best.top)) best = box;
    return best;
}

}  // namespace

TOUR_STEP("Q1", "refraction_setting_sun_is_squeezed_on_the_ground") {
    const std::string path = WriteSunsetDocument(tour);
    tour.HandOver("\"" + path + "\"");
    HWND window = tour.WaitForWindow("Caelix - Sunset", 20000);
    TOUR_CHECK(window != nullptr, "no window for the sunset document");
    tour.Activate(window);
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture zoomed = tour.Grab(window);
    tour.SavePicture(zoomed, "sun");
    const RECT sun = SunBox(zoomed, IsSunInk);
    const RECT under = SunBox(zoomed, IsSunUnderGround);
    // The disc is widest at its middle, on the ground's edge: the wider of the two halves.
    const int width = std::max(sun.right - sun.left, under.right - under.left), height = sun.bottom - sun.top;
    tour.Note("Sun above the ground " + Box(sun) + ", under it " + Box(under));
    tour.CloseWindow(window);
    tour.WaitUntil([&] { return !IsWindow(window); }, 8000);
    TOUR_CHECK(width >= 150, "the Sun is " + std::to_string(width) + " px across");
    // The reported sunset is the centre's: the disc's middle on the ground's edge (1' is 7 px).
    const int middle = (sun.top + under.bottom) / 2;
    TOUR_CHECK(under.bottom > sun.bottom && std::abs(middle - sun.bottom) <= 4,
               "the disc spans rows " + std::to_string(sun.top) + "-" + std::to_string(under.bottom) +
                   ", the ground's edge is at " + std::to_string(sun.bottom));
    // Up to a pixel of edge either way: 0.415 of the width with the air, 0.5 without it.
    const double ratio = double(height) / width;
    char seen[96];
    std::snprintf(seen, sizeof seen, "the Sun above the ground is %d px high for %d px across (%.3f)", height, width, ratio);
    TOUR_CHECK(ratio > 0.37 && ratio < 0.46, seen);
}
