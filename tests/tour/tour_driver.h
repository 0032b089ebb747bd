#pragma once
// The tour's driver: starts the built Caelix.exe and works it as a person does, through the
// window system only (keys, clicks, drags, the wheel, menu items, dialog buttons), and reads
// back what a person sees (window texts, control and menu states, pixels of the screen).
// Nothing here calls into the program's own classes.
//
// A step file (tests/tour/steps/<topic>_steps.cpp) holds steps like
//     TOUR_STEP("20", "compass_north") {
//         tour.Key('N');
//         tour.Settle();
//         TOUR_CHECK(tour.MenuItem(tour.SkyWindow(), {"View", "Horizon"}).enabled, "greyed");
//     }
// Steps run in the order of their keys (compared as text), one program for all of them;
// the program is started again after a step that failed, and by Restart().
#include <windows.h>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tour {

// The pinned place and moment every run starts from (a document opened at the start holds
// them, with its clock stopped).
constexpr double kLongitudeDegrees = -0.1278;   // east positive: London
constexpr double kLatitudeDegrees = 51.5074;
constexpr const char* kPlaceName = "London";
constexpr int kYear = 2026, kMonth = 12, kDay = 18, kHour = 3, kMinute = 0;   // UTC

// A step's failure: what was expected and what was seen. TOUR_CHECK and Fail throw it.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
[[noreturn]] void Fail(const std::string& what);
#define TOUR_CHECK(condition, seen)                                                                     \
    do {                                                                                                \
        if (!(condition)) ::tour::Fail(std::string(#condition) + " failed; seen: " + std::string(seen)); \
    } while (0)

// Modifier keys held during a key, click, drag or wheel turn.
enum Modifiers : unsigned { kNone = 0, kShift = 1, kControl = 2, kAlt = 4 };
enum class Button { kLeft, kRight, kMiddle };

// The first part of a menu path that reads the popup menu (e.g. an object menu) shown now.
constexpr const char* kShownPopup = "#popup";

// A menu item as a person sees it (found by the texts of its path).
struct MenuItemState {
    bool found = false;
    bool enabled = false;
    bool checked = false;
    bool submenu = false;
    UINT command = 0;        // the WM_COMMAND identifier (0 for a submenu)
    std::string text;        // as shown, without '&' and without the shortcut after a tab
    std::string shortcut;    // the text after the tab, e.g. "Ctrl+H"
};

// A block of screen pixels, read once (rows top down).
struct Picture {
    int left = 0, top = 0, width = 0, height = 0;   // screen position and size
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }   // picture coordinates
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// ---- finding what is drawn (in a picture grabbed once) ----
using InkTest = std::function<bool(COLORREF)>;
// A colour within `tolerance` of `colour` in each of red, green and blue.
InkTest NearColour(COLORREF colour, int tolerance);
// The side strip's sash in a grabbed sky window: six lines in fixed colours, bright while the
// window is active, grey when not. Its left column in row y, or -1.
constexpr int kStripSashWidth = 6;
int FindStripSash(const Picture& picture, int y);
// How many pixels differ, place by place, between two runs of colours read the same way
// (over the shorter run's length), and between two grabs (of another size: every pixel).
int DifferentPixels(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b);
int DifferentPixels(const Picture& a, const Picture& b);
// The boxes (picture coordinates, right and bottom exclusive) of the groups of ink pixels
// inside `area`: pixels closer than `gap` pixels to each other join one group. Left to right.
std::vector<RECT> FindInk(const Picture& picture, RECT area, const InkTest& ink, int gap);
// The row just under the lowest star of `area` (its top when no star shows): stars are
// small bright dots, labels and letters are taller. The ground, flat or a photograph, hides
// every star, so at night it begins about here.
int BelowLowestStar(const Picture& picture, RECT area);
// Which of the candidate capital letters the ink in `box` shows, as drawn in a plain sans-serif
// face: each candidate is drawn to the box's size and the best overlap wins. `score` gets the
// winner's overlap (0..1) and `margin` how far ahead of the second it is. A reading of a few
// known letters, not text recognition: give only letters that may be there.
char ReadLetter(const Picture& picture, RECT box, const InkTest& ink, const std::string& candidates,
                double* score = nullptr, double* margin = nullptr);
// The boxes of the letters of one label (a group from FindInk): its columns split where no
// ink is, left to right.
std::vector<RECT> SplitLetters(const Picture& picture, RECT label, const InkTest& ink);

class Driver {
public:
    // ---- windows ----
    // The top-level window of the document opened at the start (or the first sky window).
    HWND SkyWindow();
    // The child window the sky is drawn in: the largest visible child of the sky window.
    HWND SkyPane();
    // The visible child windows of a window (all depths), in the order the system lists them.
    std::vector<HWND> Children(HWND parent);
    // The first visible child whose text is exactly `text` (null when none).
    HWND FindChild(HWND parent, const std::string& text);
    // The visible top-level windows of the program's process.
    std::vector<HWND> TopWindows();
    // The first visible top-level window of the program whose title contains `part`.
    HWND FindWindowTitled(const std::string& part);
    // Waits (bounded) for such a window; fails the step when none comes.
    HWND WaitForWindow(const std::string& part, int milliseconds = 10000);
    // A window's title or a control's text (an ellipsis character reads as "...").
    std::string Text(HWND window);
    std::string ClassName(HWND window);
    RECT ClientRectOnScreen(HWND window);
    POINT ClientToScreenPoint(HWND window, POINT client);
    // Brings a top-level window to the front and gives it the focus, as a click on it does.
    void Activate(HWND window);

    // ---- keys (to the focused window, through SendInput) ----
    // A virtual key ('A'..'Z', '0'..'9' or VK_*) pressed and released with modifiers held.
    void Key(WORD virtualKey, unsigned modifiers = kNone);
    // Types text as characters (each as a key press of its own).
    void Type(const std::string& text);

    // ---- the pointer (client coordinates of `window`) ----
    void MoveTo(HWND window, POINT client);
    void Click(HWND window, POINT client, Button button = Button::kLeft, unsigned modifiers = kNone);
    void DoubleClick(HWND window, POINT client);
    // Presses at `from`, moves in `steps` even moves to `to`, releases there; `whileHeld`,
    // when given, runs at `to` before the release (to look at what a drag shows).
    void Drag(HWND window, POINT from, POINT to, unsigned modifiers = kNone, int steps = 12,
              const std::function<void()>& whileHeld = {});
    // Turns the wheel over a point: positive notches away from the user (zoom in).
    void Wheel(HWND window, POINT client, int notches, unsigned modifiers = kNone);
    // Moves the pointer to the screen's corner, where it covers nothing.
    void ParkPointer();

    // ---- menus of a top-level window's menu bar ----
    // The item reached by its path of texts, e.g. {"View", "Horizon"} ('&' and the shortcut
    // are ignored, an ellipsis character reads as "..."; case matters).
    MenuItemState MenuItem(HWND window, const std::vector<std::string>& path);
    // The texts of the items of a menu (the bar when path is empty); separators are "-".
    // A path that begins with kShownPopup reads the popup menu the program shows.
    std::vector<std::string> MenuItems(HWND window, const std::vector<std::string>& path);
    // Chooses the item as a click on it does: the menu is opened first (WM_INITMENUPOPUP, so
    // the program sets its states), then the item's command is posted. Fails the step when
    // the item is missing or greyed.
    void ChooseMenu(HWND window, const std::vector<std::string>& path);

    // ---- dialogs ----
    // Presses the button of `dialog` whose text is `text` ('&' ignored) as a click does.
    void PressButton(HWND dialog, const std::string& text);
    // Clicks a control and types `text` over its contents (Ctrl+A first).
    void TypeInto(HWND control, const std::string& text);
    // A check box's or radio button's state as shown.
    bool IsChecked(HWND button);
    // Closes a window as its close box does (WM_SYSCOMMAND SC_CLOSE).
    void CloseWindow(HWND window);
    // Closes every top-level window of the program but the sky windows and the frame
    // (Escape, then WM_CLOSE): dialogs a failed step left open.
    void CloseDialogs();

    // ---- pixels ----
    COLORREF ScreenPixel(POINT screen);
    COLORREF Pixel(HWND window, POINT client);   // as the screen shows it
    Picture Grab(HWND window);                   // the window's client area as on the screen
    Picture GrabScreen(RECT screen);

    // ---- time ----
    // Waits until `condition` holds, looking every 50 ms, for at most `milliseconds`; false
    // when it never did. Never sleeps longer than asked.
    bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 5000);
    // Waits for the program to finish what the last input started: its queue is idle and
    // the sky window's pixels stay the same for 600 ms (at most `milliseconds`).
    void Settle(int milliseconds = 8000);

    // ---- records ----
    // Saves the screen as <output folder>/<step order>-<step name>[-<suffix>].png (the
    // runner saves one after every step by itself); the path is returned.
    std::string Screenshot(const std::string& suffix = "");
    // Saves a picture grabbed earlier under the same name: a step that samples quickly keeps
    // its pictures and writes them when it is done.
    std::string SavePicture(const Picture& picture, const std::string& suffix);
    // A line in the tour's log under the running step.
    void Note(const std::string& line);
    // The folder of the screenshots and the log (build/win/tests/tour).
    std::string OutputFolder();

    // ---- the program ----
    // Ends the program (Quit; killed when it does not end) and starts it again afresh: a new
    // user data folder and the pinned document.
    void Restart();
    DWORD ProcessId();
    // The folder the program is started from (its data folder is "Data" in it).
    std::string ProgramFolder();
    // Restart, calling `watch` again and again while the program starts and until its sky
    // window is up (each call should look once and return; the start's own limit bounds it).
    void RestartWatching(const std::function<void()>& watch);

    // Starts the program afresh as a new user meets it, with the first start's questions
    // (every other start is quiet), and returns at once.
    void StartWithQuestions();
    // Asks the program to end as the system does when it is told to end (taskkill without
    // /f): a close to each of its top-level windows.
    void AskToEnd();
    // Waits (at most `milliseconds`) for the program to end; its exit code, or STILL_ACTIVE.
    DWORD WaitForEnd(int milliseconds);

    // Starts the program a second time with these arguments, as the shell does when a file
    // is opened: the running program takes them over and the second start ends. Returns at
    // once; what the running program shows is for the step to wait for.
    void HandOver(const std::string& arguments);

    // ---- starting with a switch ----
    // As Restart, with a switch on the command line before the document (e.g.
    // "/edition:nembra"); the sky windows are then those whose title starts with `skyTitle`
    // (e.g. "Nembra - "). Restart, and the restart after a failed step, start plainly again.
    void RestartWithSwitch(const std::string& commandSwitch, const std::string& skyTitle);
    // As RestartWithSwitch, with these arguments the whole command line (no pinned document).
    void RestartWithArguments(const std::string& arguments, const std::string& skyTitle);

    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    struct State;   // the runner's own

private:
    friend class Runner;
    Driver() = default;
    void RestartWithLine(const std::string& arguments, bool withoutDocument, const std::string& skyTitle);
    State* mState = nullptr;
};

// ---- registering steps ----
using StepFunction = void (*)(Driver& tour);
struct StepRegistration {
    StepRegistration(const char* order, const char* name, StepFunction function);
};

#define TOUR_STEP_JOIN2(a, b) a##b
#define TOUR_STEP_JOIN(a, b) TOUR_STEP_JOIN2(a, b)
#define TOUR_STEP_DEFINE(order, name, id)                                                                   \
    static void TOUR_STEP_JOIN(TourStep_, id)(::tour::Driver & tour);                                       \
    static const ::tour::StepRegistration TOUR_STEP_JOIN(tourStepRegistration_, id)(order, name,           \
                                                                                     &TOUR_STEP_JOIN(TourStep_, id)); \
    static void TOUR_STEP_JOIN(TourStep_, id)([[maybe_unused]] ::tour::Driver & tour)
// Declares a step: an order key and a name, both texts ("20", "compass_letters"); the name
// (letters, digits and '_') names the step's screenshot and its line in the log.
#define TOUR_STEP(order, name) TOUR_STEP_DEFINE(order, name, __COUNTER__)

}  // namespace tour
