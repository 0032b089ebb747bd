// Documents as a person opens, saves, exports and prints them: a file the program refuses opens
// no window, whether it comes through a second start or File > Open, and a document cut short
// is refused as a damaged one is; a save and an export leave nothing beside the file they
// write, and the exported picture carries the logo; Print says so when there is no printer.
#include "tour/tour_driver.h"
#include "tour/steps/document_windows.h"
#include "tour/steps/typed_fields.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <wincodec.h>

namespace {

using namespace document_windows;

// Answers the alert with Return and waits until it is gone.
void DismissAlert(tour::Driver& tour, HWND alert) {
    tour.Activate(alert);
    tour.Key(VK_RETURN);
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(alert) || !IsWindowVisible(alert); }, 8000), "the alert stayed open");
}

// Types over a field's whole text, as a person does after selecting it.
void TypeOver(tour::Driver& tour, HWND field, const std::string& text) {
    tour.Activate(field);
    RECT r{};
    GetClientRect(field, &r);
    tour.Click(field, POINT{r.right / 2, r.bottom / 2});
    // The click's own handling may move the caret after it: select until the whole text stays
    // selected.
    const int length = int(tour.Text(field).size());
    const bool selected = tour.WaitUntil(
        [&] {
            DWORD_PTR ignored = 0, range = 0;
            SendMessageTimeoutA(field, EM_SETSEL, 0, -1, SMTO_ABORTIFHUNG, 2000, &ignored);
            Sleep(100);
            SendMessageTimeoutA(field, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 2000, &range);
            return LOWORD(range) == 0 && int(HIWORD(range)) == length;
        },
        3000);
    TOUR_CHECK(selected, "the field's text \"" + tour.Text(field) + "\" could not be selected");
    tour.Type(text);
}

std::set<std::string> FolderNames(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

std::string Join(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += "\"" + name + "\" ";
    return text.empty() ? "nothing" : text;
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// After the refusal is told and dismissed, no window comes up under the file's name.
void ExpectRefusedWithoutWindow(tour::Driver& tour, const std::string& title, const char* how) {
    HWND alert = WaitForAlert(tour);
    tour.Screenshot(how);
    TOUR_CHECK(alert != nullptr, std::string(how) + ": no refusal was told; windows: " + WindowTitles(tour));
    DismissAlert(tour, alert);
    tour.Settle();
    TOUR_CHECK(tour.FindWindowTitled(title) == nullptr,
               std::string(how) + ": a window opened for the refused file; windows: " + WindowTitles(tour));
}

}  // namespace

TOUR_STEP("90", "documents_refused_file_opens_no_window") {
    const std::string folder = FreshFolder(tour, "refused");
    const std::string path = folder + "\\Garbage.cxf";
    const std::string garbage = "This is not a sky at all.\r\n";
    std::ofstream(path, std::ios::binary) << garbage;

    // Handed over by a second start, as a double click on the file does.
    tour.HandOver("\"" + path + "\"");
    ExpectRefusedWithoutWindow(tour, "Caelix - Garbage", "handed_over");

    // Through File > Open.
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"File", "Open..."});
    ChooseInFileDialog(tour, "Open", path);
    ExpectRefusedWithoutWindow(tour, "Caelix - Garbage", "file_open");
    TOUR_CHECK(FileBytes(path) == garbage, "the refused file was changed");
}

TOUR_STEP("91", "documents_cut_document_is_refused") {
    const std::string folder = FreshFolder(tour, "cut");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"File", "Save A Copy As..."});
    ChooseInFileDialog(tour, "Save", folder + "\\Whole.cxf");
    tour.Settle();
    const std::string whole = FileBytes(folder + "\\Whole.cxf");
    tour.Note("the saved document has " + std::to_string(whole.size()) + " bytes");
    TOUR_CHECK(whole.size() > 3000, "the saved copy has " + std::to_string(whole.size()) + " bytes");
    std::ofstream(folder + "\\Cut.cxf", std::ios::binary) << whole.substr(0, 3000);

    tour.Activate(sky);
    tour.ChooseMenu(sky, {"File", "Open..."});
    ChooseInFileDialog(tour, "Open", folder + "\\Cut.cxf");
    ExpectRefusedWithoutWindow(tour, "Caelix - Cut", "cut");
}

TOUR_STEP("92", "documents_save_and_export_leave_only_their_files") {
    const std::string folder = FreshFolder(tour, "stray");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"File", "Save A Copy As..."});
    ChooseInFileDialog(tour, "Save", folder + "\\Night.cxf");
    tour.Settle();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"File", "Export As Image..."});
    ChooseInFileDialog(tour, "Save", folder + "\\Sky.bmp");
    tour.Settle();
    const std::set<std::string> names = FolderNames(folder);
    TOUR_CHECK(names == (std::set<std::string>{"Night.cxf", "Sky.bmp"}), "the folder holds " + Join(names));
}

namespace {

// The yellow pixels of the logo's star (a yellow star on a dark blue plate, 96 x 32) in the
// bottom-right corner of a picture file, decoded by the system's codecs; -1 when it cannot be
// read.
int LogoStarPixels(const std::string& path, std::string& size) {
    IWICImagingFactory* factory = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    const std::wstring wide(path.begin(), path.end());
    int yellow = -1;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                   reinterpret_cast<void**>(&factory))) &&
        SUCCEEDED(factory->CreateDecoderFromFilename(wide.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand,
                                                     &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
        SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                        WICBitmapPaletteTypeCustom))) {
        UINT width = 0, height = 0;
        converter->GetSize(&width, &height);
        size = std::to_string(width) + " x " + std::to_string(height);
        std::vector<BYTE> pixels(size_t(width) * height * 4);
        if (SUCCEEDED(converter->CopyPixels(nullptr, width * 4, UINT(pixels.size()), pixels.data()))) {
            yellow = 0;
            for (UINT y = height > 80 ? height - 80 : 0; y < height; ++y)
                for (UINT x = width > 160 ? width - 160 : 0; x < width; ++x) {
                    const BYTE* p = &pixels[(size_t(y) * width + x) * 4];   // blue, green, red
                    if (p[2] > 200 && p[1] > 160 && p[0] < 110) ++yellow;
                }
        }
    }
    for (IUnknown* object : {static_cast<IUnknown*>(converter), static_cast<IUnknown*>(frame),
                             static_cast<IUnknown*>(decoder), static_cast<IUnknown*>(factory)})
        if (object != nullptr) object->Release();
    return yellow;
}

}  // namespace

TOUR_STEP("92a", "documents_exported_picture_has_the_logo") {
    const std::string folder = FreshFolder(tour, "logo");
    HWND sky = tour.SkyWindow();
    for (const char* name : {"Sky.png", "Sky.jpg", "Sky.bmp"}) {
        const std::string path = folder + "\\" + name;
        tour.Activate(sky);
        tour.ParkPointer();
        tour.ChooseMenu(sky, {"File", "Export As Image..."});
        ChooseInFileDialog(tour, "Save", path);
        tour.Settle();
        std::string size = "?";
        const int yellow = LogoStarPixels(path, size);
        tour.Note(std::string(name) + " is " + size + ", with " + std::to_string(yellow) +
                  " yellow pixels in its bottom-right corner");
        TOUR_CHECK(yellow >= 20, std::string(name) + ": yellow pixels of the logo's star in the corner: " +
                                     std::to_string(yellow));
    }
}

TOUR_STEP("94", "documents_print_without_a_printer_says_so") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"File", "Print..."});
    // Either the print dialog offers a printer (a print-to-file or PDF printer where the system
    // has no default one), or the program says that there is none (where the system's own
    // dialog says so too, its message, titled "Print", counts).
    HWND shown = nullptr;
    tour.WaitUntil(
        [&] {
            shown = AlertWindow(tour);
            if (shown == nullptr) shown = tour.FindWindowTitled("Print");
            return shown != nullptr;
        },
        15000);
    tour.Settle();
    tour.Screenshot("asked");
    TOUR_CHECK(shown != nullptr, "Print showed nothing; windows: " + WindowTitles(tour));
    tour.Note("Print showed \"" + tour.Text(shown) + "\"");
    tour.CloseDialogs();
    tour.Settle();
}

TOUR_STEP("93", "documents_unreadable_latitude_is_refused") {
    HWND dialog = typed_fields::OpenViewingLocation(tour);
    // The latitude field: the edit field at the dialog's top left.
    HWND latitude = typed_fields::FieldAt(tour, dialog, POINT{100, 85});
    TOUR_CHECK(latitude != nullptr, "no latitude field in " + AllTexts(tour, dialog));
    const std::string before = tour.Text(latitude);
    TypeOver(tour, latitude, "0 abc nonsense");
    tour.Note("the latitude field reads \"" + tour.Text(latitude) + "\"");
    tour.PressButton(dialog, "OK");
    HWND alert = WaitForAlert(tour, 8000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "OK took \"0 abc nonsense\" without a word; the dialog is " +
                                     std::string(IsWindow(dialog) && IsWindowVisible(dialog) ? "open" : "closed"));
    DismissAlert(tour, alert);
    TOUR_CHECK(IsWindow(dialog) && IsWindowVisible(dialog), "the dialog closed after the refusal");
    TOUR_CHECK(tour.Text(latitude) == before,
               "the latitude reads \"" + tour.Text(latitude) + "\", not \"" + before + "\" as before");
    tour.PressButton(dialog, "Cancel");
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 8000),
               "the dialog stayed open after Cancel");
    tour.Settle();
}

TOUR_STEP("93a", "documents_node_beyond_a_turn_is_refused") {
    HWND window = typed_fields::OpenNewBody(tour, "New Comet Orbiting Sun...");
    // The comet form's number fields stand in one column: eccentricity (6 decimals) at the
    // top, the node two rows (56 pixels) below it.
    HWND eccentricity = nullptr;
    for (HWND child : tour.Children(window))
        if (tour.ClassName(child) == "Edit" && tour.Text(child) == "0.000000") eccentricity = child;
    TOUR_CHECK(eccentricity != nullptr, "no eccentricity field in " + AllTexts(tour, window));
    RECT top{};
    GetWindowRect(eccentricity, &top);
    HWND node = nullptr;
    for (HWND child : tour.Children(window)) {
        RECT r{};
        GetWindowRect(child, &r);
        if (tour.ClassName(child) == "Edit" && r.left == top.left && std::abs(r.top - (top.top + 56)) <= 3) node = child;
    }
    TOUR_CHECK(node != nullptr, "no node field below the eccentricity");
    const std::string before = tour.Text(node);
    TypeOver(tour, node, "400");
    HWND alert = WaitForAlert(tour, 8000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "a node of 400 was taken without a word; the field reads \"" + tour.Text(node) + "\"");
    DismissAlert(tour, alert);
    tour.Settle();
    TOUR_CHECK(tour.Text(node) == before, "the node reads \"" + tour.Text(node) + "\", not \"" + before + "\" as before");
    // The new comet would ask to be kept: the program starts afresh for the next step.
    tour.Restart();
}
