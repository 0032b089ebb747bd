// The driver's windows, keys, pointer, menus and dialogs: all through the window system.
#include "tour/tour_internal.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tour {
namespace {

// Time the program gets to take one input before the next (the system's queue is asynchronous).
constexpr DWORD kInputGap = 30;

// Runs a command line that the tour does not follow further, waiting at most `waitMilliseconds`
// for it to end; false when it cannot start.
bool RunCommand(std::string line, const char* folder, DWORD flags, DWORD waitMilliseconds) {
    // Returns true once the process has started, even if the wait runs out or the command itself
    // fails. With a wait of 0 it returns right after the start.
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessA takes its command line as a writable buffer, so `line` is passed by value and
    // handed over through data().
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, flags, nullptr, folder, &startup, &process))
        return false;
    if (waitMilliseconds > 0) WaitForSingleObject(process.hProcess, waitMilliseconds);
    // Closing the handles does not end the process; it just gives up this side's hold on it.
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return true;
}

// The system's one-character ellipsis (Windows-1252) as the three dots a step writes.
std::string Dotted(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Where char is signed, the byte 0x85 reads as -123 and would not equal 0x85, hence the
        // cast.
        if (static_cast<unsigned char>(c) == 0x85) out += "...";
        else out.push_back(c);
    }
    return out;
}

std::string WindowText(HWND window) {
    // The zeroed buffer makes the result an empty string when both ways of reading fail. A window
    // that hangs costs at most about two seconds here, and text beyond 1023 bytes is cut off.
    char text[1024] = {0};
    // A window of another process answers WM_GETTEXT through GetWindowText for its title, and
    // a control's text through the message.
    if (SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                            nullptr) == 0)
        GetWindowTextA(window, text, sizeof text);
    return Dotted(text);
}

void SendKey(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = WORD(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    // These keys share their scan codes with the numeric keypad; without the extended flag they
    // would arrive as the keypad's keys.
    if (key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN || key == VK_HOME || key == VK_END ||
        key == VK_PRIOR || key == VK_NEXT || key == VK_DELETE || key == VK_INSERT)
        input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    SendInput(1, &input, sizeof input);
}

// Called in pairs around an input, first with `up` false and then with true and the same
// modifiers. A missing second call would leave the key held for the whole system and change the
// input that follows.
void PressModifiers(unsigned modifiers, bool up) {
    if (modifiers & kControl) SendKey(VK_CONTROL, up);
    if (modifiers & kShift) SendKey(VK_SHIFT, up);
    if (modifiers & kAlt) SendKey(VK_MENU, up);
}

void SendMouse(DWORD flags, POINT screen, DWORD data = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    // Absolute pointer positions run over 0..65535 across the primary screen, whatever its
    // resolution. On a screen 1920 wide, x = 960 gives (960 * 65536 + 960) / 1920 = 32768, the
    // middle.
    input.mi.dx = LONG((screen.x * 65536 + width / 2) / width);
    input.mi.dy = LONG((screen.y * 65536 + height / 2) / height);
    input.mi.mouseData = data;
    // Button and wheel events carry their position too, so they take place at `screen` even if the
    // pointer was moved in between. Flags of 0 give a plain move.
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    SendInput(1, &input, sizeof input);
}

DWORD DownFlag(Button button) {
    return button == Button::kLeft ? MOUSEEVENTF_LEFTDOWN
                                   : button == Button::kRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_MIDDLEDOWN;
}
DWORD UpFlag(Button button) {
    return button == Button::kLeft ? MOUSEEVENTF_LEFTUP
                                   : button == Button::kRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_MIDDLEUP;
}

}  // namespace

// A menu text as a person reads it: without '&' and without the shortcut after the tab; the
// shortcut without the blanks that keep it apart from the label.
void SplitMenuText(const std::string& rawText, std::string& text, std::string& shortcut) {
    // For example "&Open...\tCtrl+O" gives the text "Open..." and the shortcut "Ctrl+O". Without a
    // tab, `tab` is npos, substr takes the whole string and the shortcut stays empty.
    const std::string raw = Dotted(rawText);
    const size_t tab = raw.find('\t');
    const std::string shown = raw.substr(0, tab);
    shortcut.clear();
    if (tab != std::string::npos) {
        const size_t key = raw.find_first_not_of(' ', tab + 1);
        if (key != std::string::npos) shortcut = raw.substr(key);
    }
    text.clear();
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == '&') {
            // A doubled '&' stands for one real '&', and the extra step over the second keeps it
            // from being read as a new mark: "Save && E&xit" becomes "Save & Exit". A lone '&' is
            // dropped, also at the end.
            if (i + 1 < shown.size() && shown[i + 1] == '&') text.push_back('&'), ++i;
            continue;
        }
        text.push_back(shown[i]);
    }
}

std::string PathText(const std::vector<std::string>& path) {
    std::string out;
    for (const std::string& part : path) out += (out.empty() ? "" : " > ") + part;
    return out;
}

// ---- windows ----

std::vector<HWND> Driver::TopWindows() {
    // The callback must be a plain function, so its lambda captures nothing and gets the process
    // id and the list through the LPARAM. EnumWindows returns after its last callback, so the
    // address of this local stays valid throughout.
    struct Search {
        DWORD process;
        std::vector<HWND> found;
    } search{ProcessId(), {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s->process && IsWindowVisible(window)) s->found.push_back(window);
            // TRUE keeps the enumeration going; FALSE would end it at this window.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND Driver::FindWindowTitled(const std::string& part) {
    for (HWND window : TopWindows())
        if (Text(window).find(part) != std::string::npos) return window;
    return nullptr;
}

HWND Driver::WaitForWindow(const std::string& part, int milliseconds) {
    HWND found = nullptr;
    // The condition stores the window it finds, so the one returned is the one that ended the
    // wait, without a second search. After a timeout `found` is null and Fail throws, so callers
    // need no null check.
    WaitUntil([&] { return (found = FindWindowTitled(part)) != nullptr; }, milliseconds);
    if (found == nullptr) {
        std::string titles;
        for (HWND window : TopWindows()) titles += "\"" + Text(window) + "\" ";
        Fail("no window titled \"" + part + "\" came; the program's windows: " + titles);
    }
    return found;
}

HWND Driver::SkyWindow() {
    // rfind with position 0 can match at the start and nowhere else, so this is a prefix test.
    // RestartWithLine replaces `skyTitle`, which changes the windows that count as sky.
    for (HWND window : TopWindows())
        if (Text(window).rfind(mState->skyTitle, 0) == 0) return window;
    Fail("no sky window (a window titled \"" + mState->skyTitle + "...\") is shown");
}

HWND Driver::SkyPane() {
    HWND sky = SkyWindow();
    HWND best = sky;
    long bestArea = 0;
    for (HWND child : Children(sky)) {
        RECT r;
        GetClientRect(child, &r);
        const long area = long(r.right - r.left) * long(r.bottom - r.top);
        // The strict comparison keeps the first of several children of equal size.
        if (area > bestArea) best = child, bestArea = area;
    }
    RECT whole;
    GetClientRect(sky, &whole);
    // A child that covers less than half the window is a control, not the sky.
    if (bestArea * 2 < long(whole.right - whole.left) * long(whole.bottom - whole.top)) return sky;
    return best;
}

std::vector<HWND> Driver::Children(HWND parent) {
    std::vector<HWND> found;
    EnumChildWindows(
        parent,
        [](HWND window, LPARAM data) -> BOOL {
            // IsWindowVisible is also false for a child whose parent is hidden, so the controls of
            // a hidden page are left out.
            if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

HWND Driver::FindChild(HWND parent, const std::string& text) {
    for (HWND child : Children(parent)) {
        std::string shown, ignored;
        SplitMenuText(Text(child), shown, ignored);   // a button's text may hold '&'
        // Both forms are accepted: a button whose raw text is "&Close" is found by "&Close" and by
        // "Close".
        if (Text(child) == text || shown == text) return child;
    }
    return nullptr;
}

std::string Driver::Text(HWND window) { return WindowText(window); }

std::string Driver::ClassName(HWND window) {
    char name[256] = {0};
    GetClassNameA(window, name, sizeof name);
    return name;
}

RECT Driver::ClientRectOnScreen(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    // GetClientRect has its top left at 0,0, so shifting by the corner's screen position is
    // enough: a client area of 800 x 600 at 100,50 becomes 100,50,900,650.
    POINT corner{0, 0};
    ClientToScreen(window, &corner);
    OffsetRect(&r, corner.x, corner.y);
    return r;
}

POINT Driver::ClientToScreenPoint(HWND window, POINT client) {
    ClientToScreen(window, &client);
    return client;
}

void Driver::Activate(HWND window) {
    // The root is looked up so that callers may pass a control, as TypeInto does.
    HWND top = GetAncestor(window, GA_ROOT);
    if (GetForegroundWindow() == top) return;
    // Windows may refuse this call when it comes from a process that is not in the foreground, so
    // the result is judged by what GetForegroundWindow reports, with the click below as the second
    // way.
    SetForegroundWindow(top);
    if (!WaitUntil([&] { return GetForegroundWindow() == top; }, 2000)) {
        // A click on the title bar, as a person brings a window forward.
        RECT r;
        GetWindowRect(top, &r);
        SendMouse(MOUSEEVENTF_LEFTDOWN, POINT{(r.left + r.right) / 2, r.top + 8});
        SendMouse(MOUSEEVENTF_LEFTUP, POINT{(r.left + r.right) / 2, r.top + 8});
        WaitUntil([&] { return GetForegroundWindow() == top; }, 2000);
    }
}

// ---- keys ----

void Driver::Key(WORD virtualKey, unsigned modifiers) {
    // The modifiers go down before the key and come up after it, so the program sees them held at
    // the key's press and its release.
    PressModifiers(modifiers, false);
    SendKey(virtualKey, false);
    SendKey(virtualKey, true);
    PressModifiers(modifiers, true);
    Sleep(kInputGap);
}

void Driver::Type(const std::string& text) {
    for (char c : text) {
        INPUT input[2]{};
        for (int i = 0; i < 2; ++i) {
            input[i].type = INPUT_KEYBOARD;
            // With KEYEVENTF_UNICODE the scan field holds a character code and wVk stays 0, so the
            // text does not depend on the keyboard layout. The unsigned cast keeps the byte 0xE9
            // as 0x00E9; sign extension would make it 0xFFE9.
            input[i].ki.wScan = WORD(static_cast<unsigned char>(c));
            input[i].ki.dwFlags = KEYEVENTF_UNICODE | (i == 1 ? KEYEVENTF_KEYUP : 0);
        }
        SendInput(2, input, sizeof input[0]);
        Sleep(kInputGap);
    }
}

// ---- the pointer ----

void Driver::MoveTo(HWND window, POINT client) {
    SendMouse(0, ClientToScreenPoint(window, client));
    Sleep(kInputGap);
}

void Driver::Click(HWND window, POINT client, Button button, unsigned modifiers) {
    const POINT at = ClientToScreenPoint(window, client);
    // The modifiers are down before the move, so hovering over the point already happens with them
    // held. The pause after the move lets the program react to the pointer before the press.
    PressModifiers(modifiers, false);
    SendMouse(0, at);
    Sleep(kInputGap);
    SendMouse(DownFlag(button), at);
    SendMouse(UpFlag(button), at);
    PressModifiers(modifiers, true);
    Sleep(kInputGap);
}

void Driver::DoubleClick(HWND window, POINT client) {
    const POINT at = ClientToScreenPoint(window, client);
    SendMouse(0, at);
    Sleep(kInputGap);
    // No pause separates the two clicks: they must fall within the system's double-click time and
    // at the same place to count as one double click.
    for (int i = 0; i < 2; ++i) {
        SendMouse(MOUSEEVENTF_LEFTDOWN, at);
        SendMouse(MOUSEEVENTF_LEFTUP, at);
    }
    Sleep(kInputGap);
}

void Driver::Drag(HWND window, POINT from, POINT to, unsigned modifiers, int steps,
                  const std::function<void()>& whileHeld) {
    // At least one step avoids a division by zero below and makes sure that the pointer reaches
    // `to` before the release.
    steps = std::max(steps, 1);
    const POINT a = ClientToScreenPoint(window, from), b = ClientToScreenPoint(window, to);
    PressModifiers(modifiers, false);
    SendMouse(0, a);
    Sleep(kInputGap);
    SendMouse(MOUSEEVENTF_LEFTDOWN, a);
    Sleep(kInputGap);
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps rounding errors from adding up: 100 pixels in 3 steps
        // gives offsets of 33, 66 and 100, so the last move ends exactly at `b`.
        const POINT p{a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps};
        SendMouse(0, p);
        Sleep(kInputGap);
    }
    if (whileHeld) whileHeld();
    SendMouse(MOUSEEVENTF_LEFTUP, b);
    PressModifiers(modifiers, true);
    Sleep(kInputGap);
}

void Driver::Wheel(HWND window, POINT client, int notches, unsigned modifiers) {
    const POINT at = ClientToScreenPoint(window, client);
    PressModifiers(modifiers, false);
    SendMouse(0, at);
    Sleep(kInputGap);
    for (int i = 0; i < std::abs(notches); ++i) {
        // Notches are sent one by one rather than as one large turn: 3 sends three events of +120,
        // -2 sends two of -120. With 0 the pointer is moved and the wheel stays still.
        SendMouse(MOUSEEVENTF_WHEEL, at, DWORD(notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA));
        Sleep(kInputGap);
    }
    PressModifiers(modifiers, true);
}

void Driver::ParkPointer() {
    SendMouse(0, POINT{GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1});
    Sleep(kInputGap);
}

// ---- dialogs ----

void Driver::PressButton(HWND dialog, const std::string& text) {
    // An unknown text fails the step with a list of what the dialog does hold, so the log shows a
    // renamed button at once.
    HWND button = FindChild(dialog, text);
    if (button == nullptr) {
        std::string texts;
        for (HWND child : Children(dialog)) texts += "\"" + Text(child) + "\" ";
        Fail("no button \"" + text + "\" in \"" + Text(dialog) + "\"; it holds " + texts);
    }
    // A greyed button would swallow the click silently, and the step would fail later at a less
    // telling place.
    if (!IsWindowEnabled(button)) Fail("button \"" + text + "\" of \"" + Text(dialog) + "\" is greyed");
    // The click goes to whatever the screen shows at that point, so the dialog has to be in front
    // first.
    Activate(dialog);
    RECT r;
    GetClientRect(button, &r);
    Click(button, POINT{r.right / 2, r.bottom / 2});
}

void Driver::TypeInto(HWND control, const std::string& text) {
    Activate(control);
    RECT r;
    GetClientRect(control, &r);
    // The click gives the control the focus, which Ctrl+A and the typed characters then follow. An
    // empty `text` types nothing and leaves the old contents selected.
    Click(control, POINT{r.right / 2, r.bottom / 2});
    Key('A', kControl);
    Type(text);
}

bool Driver::IsChecked(HWND button) {
    // A button that does not answer within two seconds leaves this at 0 and reads as not checked,
    // as does the third, indeterminate state.
    DWORD_PTR state = 0;
    SendMessageTimeoutA(button, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &state);
    return state == BST_CHECKED;
}

void Driver::CloseWindow(HWND window) {
    Note("close \"" + Text(window) + "\"");
    // Posted, not sent, so a question the program asks before closing cannot hold up the tour. The
    // window may still be there on return; a step that needs it gone has to wait for that.
    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    Sleep(kInputGap);
}

void Driver::CloseDialogs() {
    // Closing one dialog may bring up another, so the windows are listed afresh in each round; the
    // limit of three keeps a dialog that will not close from holding the tour forever.
    for (int round = 0; round < 3; ++round) {
        bool any = false;
        for (HWND window : TopWindows()) {
            if (Text(window).rfind(mState->skyTitle, 0) == 0) continue;
            any = true;
            Activate(window);
            Key(VK_ESCAPE);
            // Escape gets a second to work; a window that is still visible then is asked by
            // message.
            if (!WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, 1000))
                PostMessageA(window, WM_CLOSE, 0, 0);
        }
        if (!any) return;
        Sleep(200);
    }
}

// ---- time ----

bool Driver::WaitUntil(const std::function<bool()>& condition, int milliseconds) {
    const DWORD start = GetTickCount();
    for (;;) {
        // The condition is tested before the clock, so even a wait of 0 looks once.
        if (condition()) return true;
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // gives 32 ms.
        if (GetTickCount() - start >= DWORD(milliseconds)) return false;
        Sleep(50);
    }
}

namespace {

// A text caret blinking in a field is a line a pixel or two wide: its blink is no change of
// the sky (a focused field had kept every wait going to its end).
bool OnlyACaretBlinked(const Picture& before, const Picture& now) {
    // A change of size is a real change, and At could not read both pictures with the same
    // coordinates.
    if (now.width != before.width || now.height != before.height) return false;
    // The box starts inside out, so the first differing pixel sets all four sides; `right` still
    // at -1 means that nothing differed.
    int left = now.width, top = now.height, right = -1, bottom = -1;
    for (int y = 0; y < now.height; ++y)
        for (int x = 0; x < now.width; ++x)
            if (now.At(x, y) != before.At(x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // One box spans all differences, so a second change elsewhere widens it and counts as a change
    // of the sky. Changes in columns 200 to 201 and rows 50 to 65 pass (1 < 3, 15 < 40); columns
    // 200 to 203 do not.
    return right >= 0 && right - left < 3 && bottom - top < 40;
}

}  // namespace

void Driver::Settle(int milliseconds) {
    // Still for 600 ms: a frame drawn slowly under load is not taken for the end of a glide.
    constexpr DWORD kStill = 600;
    // Taken before the idle wait, so the time spent there counts towards the limit.
    const DWORD start = GetTickCount();
    WaitForInputIdle(mState->process.hProcess, DWORD(milliseconds));
    HWND pane = SkyPane();
    Picture before = Grab(pane);
    DWORD stillSince = GetTickCount();
    while (GetTickCount() - start < DWORD(milliseconds)) {
        Sleep(150);
        Picture now = Grab(pane);
        if (now.pixels != before.pixels && !OnlyACaretBlinked(before, now)) {
            // The reference picture moves on at real changes and stays put during a caret's blink,
            // so small changes add up against it instead of slipping by one at a time.
            before = std::move(now);
            stillSince = GetTickCount();
        } else if (GetTickCount() - stillSince >= kStill) {
            return;
        }
    }
    // Running out of time is noted in the log and does not fail the step.
    Note("the sky did not settle within the wait");
}

// ---- records ----

std::string Driver::OutputFolder() { return mState->output; }

void Driver::Note(const std::string& line) { Log(*mState, "  " + line); }

std::string Driver::Screenshot(const std::string& suffix) {
    return SavePicture(GrabScreen(RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}), suffix);
}

std::string Driver::SavePicture(const Picture& picture, const std::string& suffix) {
    // Order "20", name "compass_north" and suffix "held" give "20-compass_north-held.png". Two
    // pictures with the same suffix in one step share one path, so a step that saves several needs
    // different suffixes.
    std::string name = mState->stepOrder + "-" + mState->stepName;
    if (!suffix.empty()) name += "-" + suffix;
    const std::string path = mState->output + "\\" + name + ".png";
    // A failed write returns this text in place of a path and is not counted in `shots`; the step
    // goes on.
    if (!WritePng(picture, path)) return "(the screenshot could not be written)";
    ++mState->shots;
    return path;
}

// ---- the program ----

void Driver::Restart() {
    EndProgram(*mState);
    // Must come before StartProgram, which would otherwise be given the switch of an earlier
    // RestartWithLine.
    ForgetStartSwitch(*mState);
    StartProgram(*mState);
}

DWORD Driver::ProcessId() { return mState->process.dwProcessId; }

// Cuts at the last backslash, without keeping it; a path that has none comes back whole.
std::string Driver::ProgramFolder() { return mState->program.substr(0, mState->program.find_last_of('\\')); }

void Driver::HandOver(const std::string& arguments) {
    // The quotes keep a program path with blanks in it together as one argument.
    const std::string line = "\"" + mState->program + "\" " + arguments;
    // The second process is not kept in `mState`, so ProcessId, TopWindows and WaitForEnd still
    // refer to the first one.
    if (!RunCommand(line, ProgramFolder().c_str(), 0, 0)) Fail("cannot start " + line);
    Note("handed over: " + line);
}

void Driver::RestartWithSwitch(const std::string& commandSwitch, const std::string& skyTitle) {
    RestartWithLine(commandSwitch, false, skyTitle);
}

void Driver::RestartWithArguments(const std::string& arguments, const std::string& skyTitle) {
    RestartWithLine(arguments, true, skyTitle);
}

void Driver::RestartWithLine(const std::string& arguments, bool withoutDocument, const std::string& skyTitle) {
    EndProgram(*mState);
    // The new values are in place before StartProgram gets the state, and they stay there until
    // ForgetStartSwitch or another call of this method.
    mState->startSwitch = arguments;
    mState->startWithoutDocument = withoutDocument;
    mState->skyTitle = skyTitle;
    StartProgram(*mState);
}

void Driver::StartWithQuestions() {
    // Unlike Restart, this makes no EndProgram call of its own and goes to LaunchProgram directly,
    // without StartProgram.
    ForgetStartSwitch(*mState);
    LaunchProgram(*mState, false);
}

void Driver::AskToEnd() {
    // The system's own request, as `tools/run.sh --stop` makes it: taskkill without /f sends a
    // close to each of the program's top-level windows.
    const std::string line = "taskkill.exe /pid " + std::to_string(ProcessId());
    // The 20 seconds are for taskkill itself, not for the program's end, which WaitForEnd waits
    // for. True means that taskkill started, not that it succeeded. CREATE_NO_WINDOW keeps its
    // console off the screen that the tour grabs.
    if (!RunCommand(line, nullptr, CREATE_NO_WINDOW, 20000)) Fail("cannot run " + line);
}

DWORD Driver::WaitForEnd(int milliseconds) {
    // Stays STILL_ACTIVE when there is no process handle or the time runs out, so callers can tell
    // a program that runs on from one that ended with code 0.
    DWORD code = STILL_ACTIVE;
    if (mState->process.hProcess == nullptr) return code;
    if (WaitForSingleObject(mState->process.hProcess, DWORD(milliseconds)) == WAIT_OBJECT_0)
        GetExitCodeProcess(mState->process.hProcess, &code);
    return code;
}

void Driver::RestartWatching(const std::function<void()>& watch) {
    // The same order as in Restart, with `watch` handed to StartProgram.
    EndProgram(*mState);
    ForgetStartSwitch(*mState);
    StartProgram(*mState, watch);
}

}  // namespace tour
