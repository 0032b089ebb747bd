#pragma once
// The program's alerts, windows and file dialogs as the document steps meet them, and a
// fresh folder of the tour's output for a step's files.
#include "tour/tour_driver.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace document_windows {

// The texts of a window and of its children, joined.
inline std::string AllTexts(tour::Driver& tour, HWND window) {
    std::string texts = tour.Text(window);
    for (HWND child : tour.Children(window)) texts += " | " + tour.Text(child);
    return texts;
}

// A drag across the sky: the document has a change to ask about.
inline void ChangeView(tour::Driver& tour, HWND pane) {
    RECT r{};
    GetClientRect(pane, &r);
    const POINT middle{r.right / 2, r.bottom / 2};
    tour.Drag(pane, POINT{middle.x - 60, middle.y}, POINT{middle.x + 60, middle.y + 20});
    tour.Settle();
}

// The program's alert: a top-level window titled with the program's name alone (its texts
// are drawn, not windows of their own). Null when none shows.
inline HWND AlertWindow(tour::Driver& tour) {
    for (HWND window : tour.TopWindows())
        if (tour.Text(window) == "Caelix") return window;
    return nullptr;
}

inline HWND WaitForAlert(tour::Driver& tour, int milliseconds = 15000) {
    HWND found = nullptr;
    tour.WaitUntil([&] { return (found = AlertWindow(tour)) != nullptr; }, milliseconds);
    if (found != nullptr) tour.Settle();   // laid out and drawn for the picture
    return found;
}

// The alert that asks whether to save, when one comes within the time.
inline HWND WaitForSaveQuestion(tour::Driver& tour, int milliseconds = 15000) {
    HWND alert = nullptr;
    tour.WaitUntil([&] {
        for (HWND window : tour.TopWindows())
            if (tour.FindChild(window, "Don't Save") != nullptr) alert = window;
        return alert != nullptr;
    }, milliseconds);
    return alert;
}

// File > Revert can be chosen: the program counts the document as changed.
inline bool RevertOffered(tour::Driver& tour, HWND sky) {
    const tour::MenuItemState revert = tour.MenuItem(sky, {"File", "Revert"});
    return revert.found && revert.enabled;
}

// The titles of the program's top-level windows, for what was seen.
inline std::string WindowTitles(tour::Driver& tour) {
    std::string titles;
    for (HWND window : tour.TopWindows()) titles += "\"" + tour.Text(window) + "\" ";
    return titles;
}

// The system's file dialog that the menu item opened: the name typed over the proposed one,
// then Return.
inline void ChooseInFileDialog(tour::Driver& tour, const std::string& title, const std::string& path) {
    HWND dialog = tour.WaitForWindow(title);
    tour.Activate(dialog);
    tour.Key('A', tour::kControl);
    tour.Type(path);
    tour.Key(VK_RETURN);
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 10000),
               "the file dialog stayed open: " + AllTexts(tour, dialog));
}

// The document at the path opened as a double click on it does, in a window of its own with
// this title; the window once it is up and drawn.
inline HWND OpenHandedOver(tour::Driver& tour, const std::string& path, const std::string& title) {
    tour.HandOver("\"" + path + "\"");
    HWND window = tour.WaitForWindow(title, 20000);
    tour.Activate(window);
    tour.ParkPointer();
    tour.Settle();
    return window;
}

// A file held as another program holds it (no sharing) until this goes.
class HeldFile {
public:
    explicit HeldFile(const std::string& path)
        : mHandle(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {
        TOUR_CHECK(mHandle != INVALID_HANDLE_VALUE, "the tour could not hold " + path);
    }
    ~HeldFile() {
        if (mHandle != INVALID_HANDLE_VALUE) CloseHandle(mHandle);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

private:
    HANDLE mHandle;
};

// A new empty folder of the tour's output for one step's files.
inline std::string FreshFolder(tour::Driver& tour, const std::string& name) {
    const std::string folder = tour.OutputFolder() + "\\" + name;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    return folder;
}

// A document of London with its clock stopped at the Julian day, in a fresh folder of the
// output; its path.
inline std::string WriteLondonDocument(tour::Driver& tour, const std::string& folder, const std::string& name,
                                       const char* julianDay) {
    const std::string path = FreshFolder(tour, folder) + "\\" + name + ".cxf";
    std::ofstream out(path, std::ios::binary);
    out << "<!-- Caelix value list -->\r\n<values>\r\n"
           "<entry key=\"Time_JulianDay\" value=\"" << julianDay << "\">\r\n"
           "<entry key=\"Time_RunMode\" value=\"2\">\r\n"
           "<entry key=\"Location_Kind\" value=\"Surface\">\r\n"
           "<entry key=\"Body_Code\" value=\"4\">\r\n"
           "<entry key=\"Latitude\" value=\"51.5074\">\r\n"
           "<entry key=\"Longitude\" value=\"-0.1278\">\r\n"
           "<entry key=\"Time_Zone_Seconds\" value=\"0\">\r\n"
           "</values>\r\n";
    return path;
}

}  // namespace document_windows
