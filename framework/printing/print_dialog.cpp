/*
 * Runs the print dialog as a modal phase and makes sure beforehand that there is a printer to open
 * it on. The printer list comes from the system profile or from an installed lister, and
 * PrinterToOffer picks one entry from it. That entry is put into the dialog record when neither
 * the system nor the caller names a printer. The runner and lister are static pointers, and a
 * runner without a lister skips the printer check.
 */
#include "framework/printing/print_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "framework/app/fpu_control.h"
#include "framework/files/file_dialog.h"
#include "framework/windows/alert.h"
#include "framework/windows/window_layering.h"

namespace {

constexpr int16_t kNoPrinterItem = 7;
constexpr int16_t kNoPrinterMoreItem = 8;
constexpr DWORD kProfileBytes = 32768;

PrintDialogRunner gRunner = nullptr;
PrinterLister gLister = nullptr;

// The system keeps its printers as "name=driver,port" in the devices section, and its
// default as "name,driver,port".
PrinterChoice SystemPrinters() {
    PrinterChoice choice;
    std::vector<char> names(kProfileBytes, 0);
    // A null key asks for all key names, each ended by a zero and the list by one more, as in
    // "A\0B\0\0". The loop steps from name to name and stops at the empty one.
    const DWORD length = GetProfileStringA("devices", nullptr, "", names.data(), DWORD(names.size()));
    for (const char* name = names.data(); name < names.data() + length && *name != 0; name += std::strlen(name) + 1) {
        char value[512] = {0};
        GetProfileStringA("devices", name, "", value, sizeof value);
        const char* comma = std::strchr(value, ',');
        // The text after the first comma is the port: "winspool,LPT1:" gives "LPT1:". A value
        // without a comma gives an empty port.
        choice.printers.push_back({name, comma != nullptr ? std::string(comma + 1) : std::string()});
    }
    char device[512] = {0};
    GetProfileStringA("windows", "device", "", device, sizeof device);
    // Without a comma find returns npos and the whole text is kept; an empty entry leaves the
    // default name empty.
    choice.defaultName = std::string(device).substr(0, std::string(device).find(','));
    return choice;
}

bool PrintsToFile(const PrinterInfo& printer) {
    std::string name = printer.name;
    // The character goes through unsigned char because toupper is undefined for negative values,
    // which bytes above 127 can be.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return printer.port.rfind("FILE:", 0) == 0 || name.find("PDF") != std::string::npos;
}

// A DEVNAMES block naming the printer, for the dialog to open on; null when out of memory.
HGLOBAL DeviceNames(const PrinterInfo& printer) {
    const std::string driver = "winspool";
    // The 3 makes room for the terminating zeros of the three strings.
    const size_t bytes = sizeof(DEVNAMES) + driver.size() + printer.name.size() + printer.port.size() + 3;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    if (block == nullptr) return nullptr;
    auto* names = static_cast<DEVNAMES*>(GlobalLock(block));
    char* text = reinterpret_cast<char*>(names);
    // Offsets count from the start of the block. With an 8-byte header the driver lies at 8, the
    // printer name at 17 and, for a name of three letters, the port at 21.
    WORD at = sizeof(DEVNAMES);
    for (auto [offset, value] : {std::pair{&names->wDriverOffset, &driver}, std::pair{&names->wDeviceOffset, &printer.name},
                                 std::pair{&names->wOutputOffset, &printer.port}}) {
        *offset = at;
        std::memcpy(text + at, value->c_str(), value->size() + 1);
        at = WORD(at + value->size() + 1);
    }
    GlobalUnlock(block);
    return block;
}

}  // namespace

void SetPrintDialogRunner(PrintDialogRunner runner) { gRunner = runner; }
void SetPrinterListerForTesting(PrinterLister lister) { gLister = lister; }

// The result points into the given choice and is valid only while that list lives unchanged.
const PrinterInfo* PrinterToOffer(const PrinterChoice& choice) {
    if (choice.printers.empty()) return nullptr;
    const auto toFile = std::find_if(choice.printers.begin(), choice.printers.end(), PrintsToFile);
    return toFile != choice.printers.end() ? &*toFile : &choice.printers.front();
}

bool HasPrinterToOffer() {
    // A dialog runner that stands in for the system answers for its printers too.
    if (gLister == nullptr && gRunner != nullptr) return true;
    // The choice is a temporary here, so the pointer is compared with null at once and not kept.
    return PrinterToOffer(gLister != nullptr ? gLister() : SystemPrinters()) != nullptr;
}

bool RunSystemPrintDialog(PRINTDLGA& record) {
    // The system's dialog shows nothing at all when no printer is installed: that is said.
    if (gLister != nullptr || gRunner == nullptr) {
        // Held in a local because the offered printer points into it until DeviceNames has copied
        // the strings.
        const PrinterChoice choice = gLister != nullptr ? gLister() : SystemPrinters();
        const PrinterInfo* offered = PrinterToOffer(choice);
        if (offered == nullptr) {
            ShowListNoteAlert(kFileAlertTexts, kNoPrinterItem, kNoPrinterMoreItem);
            return false;
        }
        // A caller's own device names win over the offer. If the block cannot be allocated, the
        // handle stays null and the dialog still opens.
        if (choice.defaultName.empty() && record.hDevNames == nullptr) record.hDevNames = DeviceNames(*offered);
    }
    // Suspending and resuming are a pair around the dialog, and a cancel also passes through both.
    SuspendWindowsForModal(nullptr);
    const bool confirmed = gRunner != nullptr ? gRunner(record) : PrintDlgA(&record) != FALSE;
    // Printer drivers may leave the floating-point unit as they like it.
    RestoreFPUControlWord();
    ResumeWindowsAfterModal();
    return confirmed;
}
