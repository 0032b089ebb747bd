// Documents coming in and going out as other programs and the system hand them over: files
// dragged onto the sky window as a file manager drags them (the drag source has its answer at
// once, and what the drop then asks is answered by mouse and by keyboard), DDE requests, a
// start that prints, refused hand-overs, a document saved with a found image and opened
// again, a plain click that changes nothing, and the system's end of the program with two
// windows open.
#include "tour/tour_driver.h"
#include "tour/steps/document_windows.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <ole2.h>
#include <ddeml.h>
#include <shlobj.h>

namespace {

using namespace document_windows;

// ---- a file manager's drag ----

// The dragged files as a shell file list (CF_HDROP) on global memory.
HGLOBAL MakeFileList(const std::vector<std::string>& paths) {
    size_t bytes = sizeof(DROPFILES) + 1;
    for (const std::string& path : paths) bytes += path.size() + 1;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    auto* head = static_cast<DROPFILES*>(GlobalLock(block));
    head->pFiles = sizeof(DROPFILES);
    char* text = reinterpret_cast<char*>(head) + sizeof(DROPFILES);
    for (const std::string& path : paths) {
        std::memcpy(text, path.c_str(), path.size() + 1);
        text += path.size() + 1;
    }
    GlobalUnlock(block);
    return block;
}

class FileListData final : public IDataObject {
public:
    explicit FileListData(std::vector<std::string> paths) : mPaths(std::move(paths)) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDataObject)) {
            *out = static_cast<IDataObject*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++mReferences; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --mReferences;
        if (left == 0) delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
        if (QueryGetData(format) != S_OK) return DV_E_FORMATETC;
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = MakeFileList(mPaths);
        medium->pUnkForRelease = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
        return format != nullptr && format->cfFormat == CF_HDROP && (format->tymed & TYMED_HGLOBAL) ? S_OK
                                                                                                 : DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
        out->ptd = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) override {
        if (direction != DATADIR_GET) return E_NOTIMPL;
        FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        return SHCreateStdEnumFmtEtc(1, &format, out);
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    std::vector<std::string> mPaths;
    std::atomic<ULONG> mReferences{1};
};

// Drops when the button is up, gives up on Escape.
class ButtonSource : public IDropSource {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropSource)) {
            *out = static_cast<IDropSource*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
        if (escape) return DRAGDROP_S_CANCEL;
        return (keys & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

// One drag in a thread of its own, as another program's: it ends when the program answers the
// drop. A drag that never gets its answer is left to the system when the program goes.
struct Drag {
    std::atomic<bool> done{false};
    std::atomic<DWORD> effect{DROPEFFECT_NONE};
    std::atomic<HRESULT> result{E_PENDING};
};

void SendPointer(DWORD flags, POINT screen) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = LONG(screen.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1));
    input.mi.dy = LONG(screen.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1));
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
    Sleep(40);
}

// A small window of the drag's own thread at the screen's corner: the drag starts with the
// button pressed on it, as a file manager's does on its own window, so that its tracker
// holds the pointer. The drag then moves onto the point of the window and lets go there.
// True when the drag source had its answer within the bound.
bool DropFiles(tour::Driver& tour, HWND window, POINT client, const std::vector<std::string>& paths,
               DWORD* effect = nullptr) {
    auto drag = std::make_shared<Drag>();
    auto ready = std::make_shared<std::atomic<bool>>(false);
    const POINT from{10, 10};
    const POINT to = tour.ClientToScreenPoint(window, client);
    std::thread([drag, ready, paths] {
        OleInitialize(nullptr);
        HWND handle = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 24,
                                      24, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        *ready = true;
        // Until the button is down on it, or a bound.
        for (int i = 0; i < 150 && (GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; ++i) {
            MSG message;
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
            Sleep(20);
        }
        auto* data = new FileListData(paths);
        ButtonSource source;
        DWORD answered = DROPEFFECT_NONE;
        drag->result = DoDragDrop(data, &source, DROPEFFECT_COPY, &answered);
        drag->effect = answered;
        data->Release();
        DestroyWindow(handle);
        OleUninitialize();
        drag->done = true;
    }).detach();
    tour.WaitUntil([&] { return ready->load(); }, 3000);
    Sleep(200);
    SendPointer(0, from);
    SendPointer(MOUSEEVENTF_LEFTDOWN, from);
    Sleep(300);
    for (int i = 1; i <= 12; ++i) SendPointer(0, POINT{from.x + (to.x - from.x) * i / 12, from.y + (to.y - from.y) * i / 12});
    // The target is asked over its own pixels.
    for (int i = 0; i < 4; ++i) SendPointer(0, POINT{to.x + (i % 2), to.y});
    Sleep(300);
    SendPointer(MOUSEEVENTF_LEFTUP, to);
    const bool answered = tour.WaitUntil([&] { return drag->done.load(); }, 10000);
    char result[16];
    std::snprintf(result, sizeof result, "0x%lX", static_cast<unsigned long>(drag->result.load()));
    tour.Note(std::string("the drag ") +
              (answered ? "ended with effect " + std::to_string(drag->effect.load()) + ", result " + result
                        : "got no answer"));
    if (effect != nullptr) *effect = drag->effect;
    tour.ParkPointer();
    return answered;
}

POINT MiddleOf(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return POINT{r.right / 2, r.bottom / 2};
}

// A copy of the tour's own document under another name.
std::string CopyTourDocument(tour::Driver& tour, const std::string& path) {
    std::filesystem::copy_file(tour.OutputFolder() + "\\Tour.cxf", path, std::filesystem::copy_options::overwrite_existing);
    return path;
}

// Answers the alert and waits until it is gone.
void Answer(tour::Driver& tour, HWND alert, const char* button, WORD key) {
    if (button != nullptr) {
        tour.PressButton(alert, button);
    } else {
        tour.Activate(alert);
        tour.Key(key);
    }
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(alert) || !IsWindowVisible(alert); }, 8000),
               std::string("the alert stayed open after ") + (button != nullptr ? button : "a key"));
    tour.Settle();
}

}  // namespace

TOUR_STEP("A1", "docflow_drops_are_answered_then_asked") {
    const std::string folder = FreshFolder(tour, "drops");
    const std::string dropped = CopyTourDocument(tour, folder + "\\Dropped.cxf");
    const std::string damaged = folder + "\\Damaged.cxf";
    std::ofstream(damaged, std::ios::binary) << "This is not a sky at all.\r\n";
    HWND sky = tour.SkyWindow();
    HWND pane = tour.SkyPane();
    tour.Activate(sky);

    // A damaged file: the drag ends, then the program says it cannot read it; OK by mouse.
    TOUR_CHECK(DropFiles(tour, pane, MiddleOf(pane), {damaged}), "the drag of a damaged file got no answer");
    HWND alert = WaitForAlert(tour);
    tour.Screenshot("damaged");
    TOUR_CHECK(alert != nullptr, "the damaged file was not told; windows: " + WindowTitles(tour));
    Answer(tour, alert, "OK", 0);
    // Again, answered by Return.
    TOUR_CHECK(DropFiles(tour, pane, MiddleOf(pane), {damaged}), "the second drag of a damaged file got no answer");
    alert = WaitForAlert(tour);
    TOUR_CHECK(alert != nullptr, "the damaged file was not told the second time");
    Answer(tour, alert, nullptr, VK_RETURN);
    TOUR_CHECK(tour.Text(sky) == "Caelix - Tour", "the window is titled \"" + tour.Text(sky) + "\"");

    // A changed document asks to save first: Escape keeps it, "Don't Save" by mouse opens the
    // dropped one in its place.
    ChangeView(tour, pane);
    TOUR_CHECK(DropFiles(tour, pane, MiddleOf(pane), {dropped}), "the drag of a document got no answer");
    alert = WaitForAlert(tour);
    tour.Screenshot("save_question");
    TOUR_CHECK(alert != nullptr && tour.FindChild(alert, "Don't Save") != nullptr,
               "no save question for the changed document; windows: " + WindowTitles(tour));
    Answer(tour, alert, nullptr, VK_ESCAPE);
    TOUR_CHECK(tour.Text(sky) == "Caelix - Tour", "after Escape the window is titled \"" + tour.Text(sky) + "\"");
    TOUR_CHECK(DropFiles(tour, pane, MiddleOf(pane), {dropped}), "the second drag of a document got no answer");
    alert = WaitForAlert(tour);
    TOUR_CHECK(alert != nullptr && tour.FindChild(alert, "Don't Save") != nullptr, "no save question the second time");
    Answer(tour, alert, "Don't Save", 0);
    TOUR_CHECK(tour.WaitUntil([&] { return tour.Text(sky) == "Caelix - Dropped"; }, 8000),
               "after Don't Save the window is titled \"" + tour.Text(sky) + "\"");
    // The document opened into the window that took it: no other window came.
    int skies = 0;
    for (HWND window : tour.TopWindows())
        if (tour.Text(window).rfind("Caelix - ", 0) == 0) ++skies;
    TOUR_CHECK(skies == 1, "sky windows after the drop: " + WindowTitles(tour));
    tour.Restart();
}

namespace {

// Every top-level window of a process whose title begins so, hidden ones too.
std::vector<HWND> ProgramWindowsTitled(DWORD processId, const std::string& start) {
    struct Search {
        DWORD process;
        std::string start;
        std::vector<HWND> found;
    } search{processId, start, {}};
    EnumWindows(
        [](HWND window, LPARAM data) {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            char title[256] = {0};
            GetWindowTextA(window, title, sizeof title);
            if (process == s->process && std::string(title).rfind(s->start, 0) == 0) s->found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// One DDE conversation with the running program, as the shell holds it: the execute's
// answer (true when acknowledged); `answered` is false when none came within the bound.
bool DdeExecute(tour::Driver& tour, const std::string& command, bool& answered) {
    DWORD instance = 0;
    DdeInitializeA(
        &instance, [](UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) -> HDDEDATA { return nullptr; },
        APPCMD_CLIENTONLY, 0);
    HSZ service = DdeCreateStringHandleA(instance, "Caelix", CP_WINANSI);
    HSZ topic = DdeCreateStringHandleA(instance, "System", CP_WINANSI);
    bool acknowledged = false;
    answered = false;
    if (HCONV conversation = DdeConnect(instance, service, topic, nullptr)) {
        DWORD status = 0;
        HDDEDATA result = DdeClientTransaction(reinterpret_cast<LPBYTE>(const_cast<char*>(command.c_str())),
                                               DWORD(command.size() + 1), conversation, nullptr, 0, XTYP_EXECUTE, 8000,
                                               &status);
        acknowledged = result != nullptr;
        answered = acknowledged || DdeGetLastError(instance) != DMLERR_EXECACKTIMEOUT;
        DdeDisconnect(conversation);
    } else {
        tour.Note("no DDE conversation with the program");
    }
    DdeFreeStringHandle(instance, service);
    DdeFreeStringHandle(instance, topic);
    DdeUninitialize(instance);
    tour.Note(command + (answered ? (acknowledged ? ": acknowledged" : ": refused") : ": no answer"));
    return acknowledged;
}

void ExpectNoUntitledWindows(tour::Driver& tour, const std::string& after) {
    const std::vector<HWND> left = ProgramWindowsTitled(tour.ProcessId(), "Caelix - Untitled");
    TOUR_CHECK(left.empty(), after + ": " + std::to_string(left.size()) + " window(s) titled \"" +
                                 (left.empty() ? std::string() : tour.Text(left[0])) + "\" were left");
}

}  // namespace

TOUR_STEP("A3", "docflow_dde_answers_first_and_refuses_cleanly") {
    const std::string folder = FreshFolder(tour, "dde");
    const std::string noise = folder + "\\Noise.cxf";
    std::ofstream(noise, std::ios::binary) << "\x01\x02\x03\x04 random bytes";
    const std::string opened = CopyTourDocument(tour, folder + "\\Opened.cxf");
    const std::string printed = CopyTourDocument(tour, folder + "\\Printed.cxf");

    // A file the program refuses: the client has its answer while the refusal is told.
    bool answered = false;
    TOUR_CHECK(!DdeExecute(tour, "Open(\"" + noise + "\")", answered), "the damaged document was acknowledged");
    TOUR_CHECK(answered, "the execute got no answer while the program told of the damaged file");
    HWND alert = WaitForAlert(tour);
    TOUR_CHECK(alert != nullptr, "the damaged file was not told; windows: " + WindowTitles(tour));
    Answer(tour, alert, nullptr, VK_RETURN);
    ExpectNoUntitledWindows(tour, "after the refused document");

    // A device is no file.
    TOUR_CHECK(!DdeExecute(tour, "Open(\"C:\\windows\\NUL.cxf\")", answered), "a device was taken for a document");
    TOUR_CHECK(answered, "the execute of a device got no answer");
    ExpectNoUntitledWindows(tour, "after the device");

    // A print: answered at once, then the printer (or that there is none) is asked about; the
    // document opened for it goes afterwards.
    const bool printAcknowledged = DdeExecute(tour, "Print(\"" + printed + "\")", answered);
    TOUR_CHECK(answered, "the print got no answer while its dialog or alert showed");
    HWND shown = nullptr;
    tour.WaitUntil([&] {
        shown = AlertWindow(tour);
        if (shown == nullptr) shown = tour.FindWindowTitled("Print");
        return shown != nullptr;
    }, 15000);
    tour.Screenshot("print");
    TOUR_CHECK(shown != nullptr, "the print showed nothing; windows: " + WindowTitles(tour));
    const bool noPrinter = tour.Text(shown) == "Caelix";
    TOUR_CHECK(!(noPrinter && printAcknowledged), "the print was acknowledged though there is no printer");
    tour.CloseDialogs();
    tour.Settle();
    TOUR_CHECK(tour.WaitUntil([&] { return ProgramWindowsTitled(tour.ProcessId(), "Caelix - Printed").empty(); }, 8000),
               "the document opened for the print stayed open");

    // The next conversation is served.
    TOUR_CHECK(DdeExecute(tour, "Open(\"" + opened + "\")", answered), "the next open was not acknowledged");
    HWND window = tour.WaitForWindow("Caelix - Opened");
    tour.CloseWindow(window);
    TOUR_CHECK(tour.WaitUntil([&] { return ProgramWindowsTitled(tour.ProcessId(), "Caelix - Opened").empty(); }, 8000),
               "the opened document did not close");

    // And the program ends cleanly when asked.
    tour.AskToEnd();
    const DWORD code = tour.WaitForEnd(45000);
    TOUR_CHECK(code == 0, "the program ended with code " + std::to_string(code) + " after the DDE conversations");
    tour.Restart();
}

TOUR_STEP("A4", "docflow_print_switch_at_the_start_prints") {
    const std::string folder = FreshFolder(tour, "printed");
    const std::string path = CopyTourDocument(tour, folder + "\\Printed.cxf");
    tour.AskToEnd();
    TOUR_CHECK(tour.WaitForEnd(45000) == 0, "the program did not end before the start with /p");
    // Started as tools/start.sh starts it with a file and /p under wine: a path without blanks
    // comes unquoted.
    std::string line = "\"" + tour.ProgramFolder() + "\\Caelix.exe\" " + path + " /p";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    TOUR_CHECK(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, tour.ProgramFolder().c_str(),
                              &startup, &process) != FALSE,
               "cannot start " + line);
    tour.Note("started " + line);
    HWND shown = nullptr;
    HWND opened = nullptr;
    tour.WaitUntil([&] {
        opened = nullptr;
        shown = nullptr;
        for (HWND window : ProgramWindowsTitled(process.dwProcessId, "")) {
            if (!IsWindowVisible(window)) continue;
            const std::string title = tour.Text(window);
            if (title == "Caelix" || title == "Print") shown = window;
            if (title == "Caelix - Printed") opened = window;
        }
        return shown != nullptr && opened != nullptr;
    }, 30000);
    tour.Screenshot("asked");
    std::string titles;
    for (HWND window : ProgramWindowsTitled(process.dwProcessId, ""))
        if (IsWindowVisible(window)) titles += "\"" + tour.Text(window) + "\" ";
    tour.Note("the started program shows " + titles);
    const bool printed = shown != nullptr && opened != nullptr;
    std::string seen = shown != nullptr ? "\"" + tour.Text(shown) + "\"" : std::string("nothing");
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    tour.Restart();
    TOUR_CHECK(printed, "the start with \"" + path + " /p\" showed " + seen +
                            (opened != nullptr ? "" : " and did not open the document"));
}

TOUR_STEP("A5", "docflow_handed_over_refusals_say_why_and_leave_no_window") {
    const std::string folder = FreshFolder(tour, "handed");
    const std::string noise = folder + "\\Noise.cxf";
    std::ofstream(noise, std::ios::binary) << "\x01\x02\x03\x04 random bytes";
    // A missing file is named.
    tour.HandOver("\"" + folder + "\\Gone.cxf\"");
    HWND alert = WaitForAlert(tour);
    tour.Screenshot("missing");
    TOUR_CHECK(alert != nullptr, "the missing file was not told; windows: " + WindowTitles(tour));
    std::string texts;
    for (HWND child : tour.Children(alert)) texts += tour.Text(child) + " ";
    tour.Note("told: " + texts);
    Answer(tour, alert, "OK", 0);
    ExpectNoUntitledWindows(tour, "after the missing file");
    // A damaged one leaves no hidden window either.
    tour.HandOver("\"" + noise + "\"");
    alert = WaitForAlert(tour);
    TOUR_CHECK(alert != nullptr, "the damaged file was not told");
    Answer(tour, alert, nullptr, VK_RETURN);
    ExpectNoUntitledWindows(tour, "after the damaged file");
}

TOUR_STEP("A6", "docflow_a_found_image_stays_selected_in_its_document") {
    const std::string folder = FreshFolder(tour, "selected");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.Key('F', tour::kControl);
    tour.Settle();
    tour.Type("M31");
    tour.Key(VK_RETURN);
    tour.Settle();
    tour.Screenshot("found");
    tour.Key('F', tour::kControl);   // the panel goes again
    tour.Settle();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"File", "Save A Copy As..."});
    ChooseInFileDialog(tour, "Save", folder + "\\Andromeda.cxf");
    tour.Settle();
    std::ifstream in(folder + "\\Andromeda.cxf", std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TOUR_CHECK(saved.find("M31") != std::string::npos, "the saved document names no M31: nothing was selected");

    tour.HandOver("\"" + folder + "\\Andromeda.cxf\"");
    HWND opened = tour.WaitForWindow("Caelix - Andromeda", 15000);
    tour.Settle();
    HWND alert = AlertWindow(tour);
    tour.Screenshot("reopened");
    TOUR_CHECK(alert == nullptr, "reopening the document said something: the selection was dropped");
    tour.CloseWindow(opened);
    tour.WaitUntil([&] { return tour.FindWindowTitled("Caelix - Andromeda") == nullptr; }, 8000);
    tour.Restart();
}

TOUR_STEP("A7", "docflow_a_plain_click_on_the_sky_changes_nothing") {
    HWND sky = tour.SkyWindow();
    HWND pane = tour.SkyPane();
    tour.Activate(sky);
    RECT r{};
    GetClientRect(pane, &r);
    // A step to undo, undone: Redo stands ready.
    ChangeView(tour, pane);
    tour.ChooseMenu(sky, {"Edit", "Undo Scroll"});
    tour.Settle();
    const tour::MenuItemState redo = tour.MenuItem(sky, {"Edit", "Redo Scroll"});
    TOUR_CHECK(redo.found && redo.enabled, "no Redo Scroll after undoing the drag");
    // Saved: nothing is left to ask about.
    tour.ChooseMenu(sky, {"File", "Save"});
    tour.Settle();
    const std::vector<std::string> before = tour.MenuItems(sky, {"Edit"});
    // A click low in the sky, on the ground where no object is picked, without moving.
    tour.Click(pane, POINT{r.right / 2, r.bottom - 40});
    tour.Settle();
    const std::vector<std::string> after = tour.MenuItems(sky, {"Edit"});
    std::string items;
    for (const std::string& item : after) items += "\"" + item + "\" ";
    TOUR_CHECK(after == before, "the Edit menu changed with the click: " + items);
    TOUR_CHECK(tour.MenuItem(sky, {"Edit", "Redo Scroll"}).enabled, "the click dropped the Redo step: " + items);
    // Nothing to save: the program ends without a question, as it would before the click.
    tour.AskToEnd();
    const DWORD code = tour.WaitForEnd(20000);
    if (code == STILL_ACTIVE) tour.Screenshot("asked");
    TOUR_CHECK(code == 0, "the program did not end at once after the click (it asked to save?)");
    tour.Restart();
}

TOUR_STEP("A8", "docflow_asked_to_end_with_two_windows_it_ends") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"File", "New"});
    tour.Settle();
    // The tour's window changed, the new one not.
    tour.Activate(sky);
    ChangeView(tour, tour.SkyPane());
    tour.AskToEnd();
    HWND alert = nullptr;
    tour.WaitUntil([&] {
        for (HWND window : tour.TopWindows())
            if (tour.FindChild(window, "Don't Save") != nullptr) alert = window;
        return alert != nullptr;
    }, 15000);
    tour.Screenshot("asked");
    TOUR_CHECK(alert != nullptr, "no save question for the changed window; windows: " + WindowTitles(tour));
    tour.PressButton(alert, "Don't Save");
    const DWORD code = tour.WaitForEnd(45000);
    if (code == STILL_ACTIVE) tour.Screenshot("still_running");
    TOUR_CHECK(code == 0, "after Don't Save the program still ran with " + WindowTitles(tour));
    tour.Restart();
}
