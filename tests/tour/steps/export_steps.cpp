// Exporting the sky as a picture with Ctrl held: the save dialog proposes "GraphicsFile.jpg"
// and the file written is a JPEG whose comment carries the trial text.
#include "tour/tour_driver.h"
#include "tour/steps/document_windows.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace document_windows;

namespace {

// Ctrl held down through the window system until the object goes, whatever the step meets.
class HeldControl {
public:
    HeldControl() { Send(0); }
    ~HeldControl() { Release(); }
    void Release() {
        // The flag lets an early call and the destructor's call both happen while only one key-up
        // is sent.
        if (mDown) Send(KEYEVENTF_KEYUP);
    }

private:
    void Send(DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = VK_CONTROL;
        input.ki.wScan = WORD(MapVirtualKeyA(VK_CONTROL, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = flags;
        SendInput(1, &input, sizeof input);
        // Flags 0 (a press) sets this true; KEYEVENTF_KEYUP sets it false.
        mDown = (flags & KEYEVENTF_KEYUP) == 0;
        // SendInput only queues the event, so the pause gives it time to arrive before the next
        // step.
        Sleep(50);
    }
    bool mDown = false;
};

// A file that cannot be opened yet reads as empty, which the export step's wait relies on.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TOUR_STEP("N1", "export_with_ctrl_held_writes_a_jpeg_with_its_text") {
    const std::string folder = FreshFolder(tour, "export-ctrl");
    const std::string path = folder + "\\Held.jpg";
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    HWND dialog = nullptr;
    {
        // The block keeps Ctrl down from the menu choice until the dialog wait ends; its end lets
        // go, so that the later file dialog input is not taken as Ctrl shortcuts.
        HeldControl ctrl;
        tour.ChooseMenu(sky, {"File", "Export As Image..."});
        dialog = tour.WaitForWindow("Save");
    }
    tour.Settle();
    tour.Screenshot("dialog");
    const std::string texts = AllTexts(tour, dialog);
    TOUR_CHECK(texts.find("GraphicsFile.jpg") != std::string::npos, "the save dialog shows: " + texts);
    ChooseInFileDialog(tour, "Save", path);
    // A timeout is not reported here: the bytes stay empty and the next check fails with "0
    // bytes".
    tour.WaitUntil([&] { return !FileText(path).empty(); }, 10000);
    const std::string bytes = FileText(path);
    // A JPEG begins FF D8. Where char is signed, a plain 0xFF byte would compare as -1, hence the
    // casts.
    TOUR_CHECK(bytes.size() > 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                   static_cast<unsigned char>(bytes[1]) == 0xD8,
               "the file holds " + std::to_string(bytes.size()) + " bytes, no JPEG");
    TOUR_CHECK(bytes.find("hello there is this enough room for all of our data.") != std::string::npos &&
                   bytes.find("we can put in here.") != std::string::npos,
               "the JPEG carries no trial text");
}
