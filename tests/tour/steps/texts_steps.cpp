// Texts and pictures a person reads whole: the graph window's step buttons show their arrows,
// the pages of Preferences hide each other (no page's drawing stays under the next one, no
// black band across a page), and an exported picture's logo shows letters.
#include "tour/tour_driver.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tour/steps/control_overlap.h"

namespace {

bool Black(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 60; }

}  // namespace

// Every page of Preferences shows its own controls only: stepping through all of them with
// ">" leaves no control of another page over them (the OpenGL page's "Draw with OpenGL" stood
// over the Motion page's "Zoom step (%)"), and no page is crossed by a black band.
TOUR_STEP("F2", "texts_preferences_pages_hide_each_other") {
    HWND sky = tour.SkyWindow();
    tour.ChooseMenu(sky, {"File", "Preferences..."});
    HWND preferences = tour.WaitForWindow("Preferences");
    tour.Settle(2000);
    for (const char* page : {"General", "View", "Stars", "Solar System", "Heads-Up Display", "Online", "OpenGL",
                             "Motion"}) {
        const std::string problems = control_overlap::ControlsClippedOrOverlapping(tour, preferences);
        tour.Screenshot(page);
        TOUR_CHECK(problems.empty(), std::string("on the ") + page + " page:" + problems);
        // A band: rows black across the page (a text or a preview picture is narrower).
        const tour::Picture p = tour.Grab(preferences);
        int band = 0;
        for (int y = 40; y < p.height; ++y) {
            int black = 0;
            for (int x = 0; x < p.width; ++x) black += Black(p.At(x, y)) ? 1 : 0;
            band += black * 10 > p.width * 9 ? 1 : 0;
        }
        TOUR_CHECK(band == 0, std::string("on the ") + page + " page " + std::to_string(band) + " rows are black");
        tour.PressButton(preferences, ">");
        tour.Settle(2000);
    }
    // The Motion page looks the same whichever page came before it: reached from the OpenGL
    // page, and again from the General page, nothing of either stays under it.
    tour.PressButton(preferences, "<");   // back from General to Motion
    tour.Settle(2000);
    const tour::Picture fromGeneral = tour.Grab(preferences);
    tour.PressButton(preferences, "<");   // to OpenGL
    tour.Settle(1500);
    tour.PressButton(preferences, ">");   // from OpenGL to Motion
    tour.Settle(2000);
    const tour::Picture fromOpenGL = tour.Grab(preferences);
    tour.Screenshot("motion");
    TOUR_CHECK(fromGeneral.width == fromOpenGL.width && fromGeneral.height == fromOpenGL.height,
               "the Motion page changed its size");
    int differing = 0;
    for (int y = 40; y < fromOpenGL.height; ++y)
        for (int x = 0; x < fromOpenGL.width; ++x) differing += fromGeneral.At(x, y) != fromOpenGL.At(x, y) ? 1 : 0;
    TOUR_CHECK(differing < 20, "the Motion page differs in " + std::to_string(differing) +
                                   " pixels after the OpenGL page from after the General page");
    tour.CloseWindow(preferences);
}

// The graph window's Earlier and Later buttons each show an arrow: dark ink inside the button
// (they were blank faces).
TOUR_STEP("F1", "texts_graph_window_step_buttons_show_arrows") {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"View", "Graph Options..."});
    HWND graph = tour.WaitForWindow("Graph");
    tour.Settle(2000);
    tour.Screenshot("graph");
    const tour::Picture p = tour.Grab(graph);
    // The buttons' faces in the window's layout: 50 x 22 at (340, 290) and (396, 290).
    for (const int left : {340, 396}) {
        int ink = 0;
        for (int y = 293; y < 309 && y < p.height; ++y)
            for (int x = left + 8; x < left + 42 && x < p.width; ++x)
                ink += GetRValue(p.At(x, y)) + GetGValue(p.At(x, y)) + GetBValue(p.At(x, y)) < 240 ? 1 : 0;
        TOUR_CHECK(ink >= 20, "the button at x " + std::to_string(left) + " shows " + std::to_string(ink) +
                                  " dark pixels: no arrow");
    }
    tour.CloseWindow(graph);
    tour.Restart();
}

namespace {

// A 24- or 32-bit BMP file's pixels (rows top down); empty when it is not one.
tour::Picture ReadBitmapFile(const std::string& path) {
    tour::Picture picture;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto number = [&](size_t at, size_t size) {
        uint32_t value = 0;
        for (size_t i = 0; i < size && at + i < bytes.size(); ++i) value |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
        return value;
    };
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return picture;
    const uint32_t offset = number(10, 4), bits = number(28, 2);
    const int width = int(number(18, 4)), rawHeight = int(int32_t(number(22, 4)));
    const int height = rawHeight < 0 ? -rawHeight : rawHeight;
    if ((bits != 24 && bits != 32) || width <= 0 || height <= 0) return picture;
    const size_t stride = (size_t(width) * bits / 8 + 3) & ~size_t(3);
    if (offset + stride * size_t(height) > bytes.size()) return picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const size_t row = offset + stride * size_t(rawHeight < 0 ? y : height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const size_t at = row + size_t(x) * bits / 8;   // blue, green, red
            picture.pixels[size_t(y) * size_t(width) + size_t(x)] =
                RGB(uint8_t(bytes[at + 2]), uint8_t(bytes[at + 1]), uint8_t(bytes[at]));
        }
    }
    return picture;
}

}  // namespace

// The logo in an exported picture names the program: right of its yellow star stand letters of
// differing widths ("Caelix"), not a row of equal boxes.
TOUR_STEP("F3", "texts_exported_logo_shows_letters") {
    const std::string folder = tour.OutputFolder() + "\\logo-letters";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    const std::string path = folder + "\\Sky.bmp";
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.ChooseMenu(sky, {"File", "Export As Image..."});
    HWND dialog = tour.WaitForWindow("Save");
    tour.Activate(dialog);
    tour.Key('A', tour::kControl);
    tour.Type(path);
    tour.Key(VK_RETURN);
    TOUR_CHECK(tour.WaitUntil([&] { return std::filesystem::exists(path) && !IsWindowVisible(dialog); }, 10000),
               "no picture was exported to " + path);
    tour.Settle();
    const tour::Picture p = ReadBitmapFile(path);
    TOUR_CHECK(p.width > 200 && p.height > 100, "the exported picture could not be read");
    // The star: the yellow pixels of the picture's bottom-right corner.
    RECT star{p.width, p.height, 0, 0};
    for (int y = std::max(0, p.height - 160); y < p.height; ++y)
        for (int x = std::max(0, p.width - 240); x < p.width; ++x) {
            const COLORREF c = p.At(x, y);
            if (GetRValue(c) > 200 && GetGValue(c) > 160 && GetBValue(c) < 110) {
                star.left = std::min<LONG>(star.left, x), star.right = std::max<LONG>(star.right, x + 1);
                star.top = std::min<LONG>(star.top, y), star.bottom = std::max<LONG>(star.bottom, y + 1);
            }
        }
    TOUR_CHECK(star.right > star.left, "no logo star in the picture's bottom-right corner");
    // The name stands right of the star, within the star's rows, inside the plate's border.
    const RECT text{star.right + 2, star.top, std::min<LONG>(star.right + 62, p.width), star.bottom};
    const std::vector<RECT> glyphs = tour::FindInk(
        p, text, [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) > 450; }, 1);
    std::string widths;
    int narrowest = 1000, widest = 0;
    for (const RECT& g : glyphs) {
        const int w = g.right - g.left;
        widths += " " + std::to_string(w);
        narrowest = std::min(narrowest, w), widest = std::max(widest, w);
    }
    tour.Note("the logo's glyphs are" + widths + " pixels wide");
    TOUR_CHECK(glyphs.size() >= 5, std::to_string(glyphs.size()) + " glyphs right of the logo's star:" + widths);
    TOUR_CHECK(widest >= narrowest * 2, "the logo's glyphs are all alike (widths" + widths + "): boxes, not letters");
}
