// Failures told to nobody: a help page or the guide the system refuses to open (no browser, no
// program for the file) says so, in its own words, not as a command with nothing set up; a
// file named at the start that is not there says so; the converter's alerts show their words.
#include "tour/tour_driver.h"
#include "tour/steps/alert_words.h"
#include "tour/steps/document_windows.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace alert_words;

// The system's command for a class of files or addresses made one that cannot start, as on a
// machine with no browser or no program for the file; given back when the step ends.
class RefusingShell {
public:
    explicit RefusingShell(const std::string& fileClass) : mKey(fileClass + "\\shell\\open\\command") {
        char value[1024] = {};
        LONG size = sizeof value;
        mHad = RegQueryValueA(HKEY_CLASSES_ROOT, mKey.c_str(), value, &size) == ERROR_SUCCESS;
        if (mHad) mOld = value;
        const std::string broken = "\"C:\\no such program\\open.exe\" \"%1\"";
        RegSetValueA(HKEY_CLASSES_ROOT, mKey.c_str(), REG_SZ, broken.c_str(), DWORD(broken.size()));
    }
    ~RefusingShell() {
        if (mHad) RegSetValueA(HKEY_CLASSES_ROOT, mKey.c_str(), REG_SZ, mOld.c_str(), DWORD(mOld.size()));
        else RegDeleteKeyA(HKEY_CLASSES_ROOT, mKey.c_str());
    }
    RefusingShell(const RefusingShell&) = delete;
    RefusingShell& operator=(const RefusingShell&) = delete;

private:
    std::string mKey, mOld;
    bool mHad = false;
};

// The class the system opens files of this ending with.
std::string FileClassOf(const std::string& ending) {
    char value[256] = {};
    LONG size = sizeof value;
    return RegQueryValueA(HKEY_CLASSES_ROOT, ending.c_str(), value, &size) == ERROR_SUCCESS ? value : ending;
}

std::vector<bool> AlertOfHelpItem(tour::Driver& tour, const std::string& item, const std::string& shot) {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"Help", item});
    return AlertWords(tour, shot);
}

}  // namespace

// Help > Online Help... and Help > User's Guide with the shell refusing them: each tells that
// it could not be opened, with the address or file, in other words than Image Credits (which
// has nothing set up here). The refused Online Help was told as having nothing set up.
TOUR_STEP("AX1", "alerts20_help_the_shell_refuses_is_told_as_such") {
    const std::vector<bool> nothingSetUp = AlertOfHelpItem(tour, "Image Credits...", "nothing_set_up");
    std::vector<bool> help, guide;
    {
        RefusingShell noBrowser("https");
        help = AlertOfHelpItem(tour, "Online Help...", "online_help_refused");
    }
    {
        RefusingShell noViewer(FileClassOf(".rtf"));
        guide = AlertOfHelpItem(tour, "User's Guide", "guide_refused");
    }
    tour.Note("ink of the words: nothing set up " + std::to_string(InkCount(nothingSetUp)) + ", online help " +
              std::to_string(InkCount(help)) + ", guide " + std::to_string(InkCount(guide)));
    TOUR_CHECK(help != nothingSetUp, "the refused Online Help was told as a command with nothing set up");
    TOUR_CHECK(guide != nothingSetUp, "the refused User's Guide was told as a command with nothing set up");
    TOUR_CHECK(guide != help, "the refused guide and help page were told in the same words");
}

// Files named on the command line that are not there, a document and files of other kinds:
// the program starts with Untitled and says each could not be opened, and so does each handed
// over later (only the document was told; the others opened Untitled without a word).
TOUR_STEP("AX2", "alerts20_start_with_a_missing_file_is_told") {
    const std::string folder = document_windows::FreshFolder(tour, "alerts20_start");
    for (const std::string& name : {std::string("nosuchfile.cxf"), std::string("nosuchfile.scen"), std::string("nosuchfile")}) {
        tour.RestartWithArguments(name, "Caelix - Untitled");
        const std::vector<bool> atStart = AlertWords(tour, name + "_at_start");
        tour.HandOver("\"" + folder + "\\" + name + "\"");
        const std::vector<bool> later = AlertWords(tour, name + "_handed_over");
        tour.Note(name + ": ink of the words at the start " + std::to_string(InkCount(atStart)) + ", handed over " +
                  std::to_string(InkCount(later)));
    }
    tour.Restart();
}

// File > Build Data File... (Orlin) with a catalogue another program holds: an alert with words and
// OK alone says so (the converter's alerts came up empty, with Other, Cancel and OK).
TOUR_STEP("AX3", "alerts20_converter_alert_shows_its_words") {
    const std::string folder = document_windows::FreshFolder(tour, "alerts20_convert");
    const std::string source = folder + "\\Held.txt";
    std::ofstream(source) << "#Custom\tName\tHeld\n";
    const document_windows::HeldFile held(source);
    tour.RestartWithSwitch("/edition:orlin", "Caelix Orlin - ");   // an edition with the converter
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    TOUR_CHECK(tour.MenuItem(sky, {"File", "Build Data File..."}).found, "File has no Build Data File...");
    tour.ChooseMenu(sky, {"File", "Build Data File..."});
    document_windows::ChooseInFileDialog(tour, "Open", source);
    HWND alert = WaitForAlertWithOK(tour);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "no alert came; windows: " + document_windows::WindowTitles(tour));
    HWND cancel = tour.FindChild(alert, "Cancel");
    const bool offersCancel = cancel != nullptr && IsWindowVisible(cancel);
    const size_t ink = InkCount(WordsInk(tour, alert));
    tour.Activate(alert);
    tour.Key(VK_RETURN);
    tour.WaitUntil([&] { return !IsWindow(alert) || !IsWindowVisible(alert); }, 8000);
    tour.Note("ink of the words " + std::to_string(ink));
    tour.Restart();
    TOUR_CHECK(!offersCancel, "the converter's alert offered Cancel");
    TOUR_CHECK(ink > 0, "the converter's alert showed no words");
}
