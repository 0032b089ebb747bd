// The menu bar's access keys: Alt with a menu title's underlined letter opens that menu and
// does nothing else; the sky view, whose single letters turn it, zoom it and move its clock,
// leaves such a key alone.
#include "tour/tour_driver.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

struct BarTitle {
    std::string text;   // as shown, without '&'
    char letter = 0;    // the access letter, upper case
};

// The titles of the edition's bar, read from the program file's menu resource: the bar
// whose titles are as many as the screen shows (the editions' bars differ in that).
std::vector<BarTitle> ResourceBarTitles(tour::Driver& tour, size_t shown) {
    char path[MAX_PATH] = {0};
    DWORD size = MAX_PATH;
    if (HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, tour.ProcessId())) {
        QueryFullProcessImageNameA(process, 0, path, &size);
        CloseHandle(process);
    }
    HMODULE program = LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (program == nullptr) tour::Fail(std::string("the program file could not be read: ") + path);
    std::vector<BarTitle> titles;
    for (int id : {128, 129, 130, 131, 133}) {
        HMENU menu = LoadMenuA(program, MAKEINTRESOURCEA(id));
        if (menu == nullptr) continue;
        std::vector<BarTitle> candidate;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            char raw[256] = {0};
            GetMenuStringA(menu, UINT(i), raw, sizeof raw - 1, MF_BYPOSITION);
            BarTitle title;
            for (const char* c = raw; *c != 0; ++c) {
                if (*c == '&' && c[1] != 0 && c[1] != '&') title.letter = char(std::toupper(static_cast<unsigned char>(c[1])));
                else title.text += *c;
            }
            candidate.push_back(title);
        }
        DestroyMenu(menu);
        if (candidate.size() == shown) {
            titles = candidate;
            break;
        }
    }
    FreeLibrary(program);
    return titles;
}

// The popup menus open now.
std::vector<HWND> OpenPopups(tour::Driver& tour) {
    std::vector<HWND> popups;
    for (HWND w : tour.TopWindows())
        if (tour.ClassName(w) == "#32768") popups.push_back(w);
    return popups;
}

void CloseMenus(tour::Driver& tour) {
    for (int i = 0; i < 3 && !OpenPopups(tour).empty(); ++i) {
        tour.Key(VK_ESCAPE);
        tour.WaitUntil([&] { return OpenPopups(tour).empty(); }, 1000);
    }
    // The bar itself may still hold the keyboard after its menu closed.
    tour.Key(VK_ESCAPE);
}

// Each menu of the bar opens with Alt and its access letter and shows its own items; after it,
// and after Alt with the first letter of a title that has no access letter, the sky window
// (its view, its field of view, its clock) looks as it did before.
void CheckAccessKeys(tour::Driver& tour) {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    const std::vector<std::string> shown = tour.MenuItems(sky, {});
    const std::vector<BarTitle> titles = ResourceBarTitles(tour, shown.size());
    TOUR_CHECK(!titles.empty(), "no menu bar of the program file has the " + std::to_string(shown.size()) +
                                    " titles the window shows");
    for (const BarTitle& title : titles) {
        const char letter = title.letter != 0 ? title.letter : char(std::toupper(static_cast<unsigned char>(title.text[0])));
        const std::vector<std::string> expected = tour.MenuItems(sky, {title.text});
        tour.Activate(sky);
        tour.Settle();
        const tour::Picture before = tour.Grab(sky);
        tour.Key(WORD(letter), tour::kAlt);
        const std::string key = std::string("Alt+") + letter;
        if (title.letter != 0) {
            std::vector<std::string> opened;
            tour.WaitUntil([&] { return !(opened = tour.MenuItems(sky, {tour::kShownPopup})).empty(); }, 5000);
            tour.Screenshot(std::string("alt-") + letter);
            TOUR_CHECK(!opened.empty(), key + " opened no menu (" + title.text + " expected)");
            TOUR_CHECK(opened == expected, key + " opened a menu of " + std::to_string(opened.size()) +
                                               " items beginning \"" + opened.front() + "\", not " + title.text);
        }
        CloseMenus(tour);
        tour.WaitUntil([&] { return OpenPopups(tour).empty(); }, 3000);
        tour.Settle();
        const int changed = tour::DifferentPixels(before, tour.Grab(sky));
        TOUR_CHECK(changed == 0, key + " also changed the sky window: " + std::to_string(changed) +
                                     " of its pixels differ after the menu closed");
    }
}

}  // namespace

TOUR_STEP("S1", "access_keys_open_each_menu_and_leave_the_sky") { CheckAccessKeys(tour); }

// The other editions' bars, with their own menus, answer their access keys as well.
TOUR_STEP("S2", "access_keys_of_the_other_editions") {
    const struct {
        const char* commandSwitch;
        const char* skyTitle;
    } editions[] = {{"/edition:tavisk", "Caelix Tavisk - "},
                    {"/edition:zentor", "Caelix Zentor - "},
                    {"/edition:orlin", "Caelix Orlin - "},
                    {"/edition:nembra", "Nembra - "}};
    for (const auto& edition : editions) {
        tour.Note(std::string("edition ") + edition.commandSwitch);
        tour.RestartWithSwitch(edition.commandSwitch, edition.skyTitle);
        CheckAccessKeys(tour);
    }
    tour.Restart();
}
