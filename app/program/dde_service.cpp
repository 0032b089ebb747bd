#include "app/program/dde_service.h"

#include <algorithm>
#include <windows.h>
#include <ddeml.h>

#include "app/documents/caelix_doc.h"
#include "app/documents/document_texts.h"
#include "app/program/run_program.h"
#include "framework/app/exception_report.h"
#include "framework/app/main_loop_work.h"
#include "foundation/io/device_names.h"
#include "framework/printing/print_dialog.h"
#include "framework/app/program_entry.h"
#include "framework/app/single_instance.h"

namespace {

TXApplication* gDdeApplication = nullptr;
DWORD gDdeInstance = 0;
HSZ gDdeServiceName = nullptr;
HSZ gDdeTopicName = nullptr;
DdeTexts gTexts;

constexpr size_t kMostCommandBytes = 255;

// A file on a disk: not a folder, and not a device that a name opens in any folder.
bool IsExistingFile(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    if (IsDeviceFileName(slash == std::string::npos ? path : path.substr(slash + 1))) return false;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

// What can be known before the command is carried out: the file has a document's form, and
// a printer is there to print it on.
bool LooksDoable(DdeVerb verb, const FSSpec& spec) {
    try {
        TCaelixDoc::CheckDocumentForm(ReadWholeFile(spec), spec);
    } catch (...) {
        return false;
    }
    return verb != DdeVerb::print || HasPrinterToOffer();
}

void CarryOut(DdeVerb verb, const FSSpec& spec) {
    if (gDdeApplication == nullptr || !gDdeApplication->IsRunning() || gDdeApplication->IsQuitting()) return;
    if (verb == DdeVerb::print) gDdeApplication->PrintAndCloseDocumentFile(spec);
    else gDdeApplication->OpenDocumentFile(spec, false);
}

HDDEDATA Execute(HDDEDATA data) {
    // While the program starts or quits a request waits for a better moment.
    if (gDdeApplication == nullptr || !gDdeApplication->IsRunning() || gDdeApplication->IsQuitting())
        return reinterpret_cast<HDDEDATA>(DDE_FBUSY);
    uint8_t buffer[kMostCommandBytes + 1] = {0};
    const DWORD size = DdeGetData(data, buffer, sizeof buffer, 0);
    const DdeCommand command =
        ParseDdeCommand(std::span<const uint8_t>(buffer, std::min<size_t>(size, sizeof buffer)), gTexts);
    if (command.verb == DdeVerb::none || !IsExistingFile(command.path)) return reinterpret_cast<HDDEDATA>(DDE_FNOTPROCESSED);
    FSSpec spec;
    if (MakeFileSpecFromPath(command.path.c_str(), &spec) != noErr) return reinterpret_cast<HDDEDATA>(DDE_FNOTPROCESSED);
    if (!IsPeerDocumentFile(spec)) return reinterpret_cast<HDDEDATA>(DDE_FNOTPROCESSED);
    // The client has its answer at once; the command is carried out from the main loop, where
    // its questions, its print dialog and what it tells can be answered. A document that will
    // not open or print is still tried there, so that the user hears why.
    const bool doable = LooksDoable(command.verb, spec);
    const DdeVerb verb = command.verb;
    PostMainLoopWork([verb, spec] { CarryOut(verb, spec); });
    return reinterpret_cast<HDDEDATA>(doable ? DDE_FACK : DDE_FNOTPROCESSED);
}

HDDEDATA Serve(UINT type, HSZ topic, HSZ service, HDDEDATA data) {
    switch (type) {
    case XTYP_CONNECT:
        return reinterpret_cast<HDDEDATA>(DdeCmpStringHandles(service, gDdeServiceName) == 0 &&
                                          DdeCmpStringHandles(topic, gDdeTopicName) == 0);
    case XTYP_EXECUTE:
        if (DdeCmpStringHandles(topic, gDdeTopicName) != 0) return reinterpret_cast<HDDEDATA>(DDE_FNOTPROCESSED);
        return Execute(data);
    default:
        return nullptr;
    }
}

// The system calls this from its own frames: nothing may be thrown through them.
HDDEDATA CALLBACK DdeCallback(UINT type, UINT, HCONV, HSZ topic, HSZ service, HDDEDATA data, ULONG_PTR, ULONG_PTR) {
    if (gDdeInstance == 0) return nullptr;
    const HDDEDATA failed = type == XTYP_EXECUTE ? reinterpret_cast<HDDEDATA>(DDE_FNOTPROCESSED) : nullptr;
    return CallGuarded("DDE request", failed, [&] { return Serve(type, topic, service, data); });
}

}  // namespace

DdeTexts LoadDdeTexts() {
    DdeTexts texts;
    auto take = [](UINT id, std::string& into) {
        std::string text = LoadProgramString(id);
        if (!text.empty()) into = text;
    };
    take(9, texts.service);
    take(10, texts.topic);
    take(11, texts.openVerb);
    take(12, texts.printVerb);
    take(13, texts.end);
    return texts;
}

void RegisterDdeService(TXApplication* application) {
    if (gDdeApplication != nullptr) return;
    gDdeApplication = application;
    gTexts = LoadDdeTexts();
    DWORD instance = 0;
    DdeInitializeA(&instance, DdeCallback,
                   APPCLASS_STANDARD | CBF_SKIP_ALLNOTIFICATIONS | CBF_FAIL_POKES | CBF_FAIL_REQUESTS |
                       CBF_FAIL_SELFCONNECTIONS,
                   0);
    gDdeInstance = instance;
    if (gDdeInstance == 0) return;
    gDdeServiceName = DdeCreateStringHandleA(gDdeInstance, gTexts.service.c_str(), CP_WINANSI);
    gDdeTopicName = DdeCreateStringHandleA(gDdeInstance, gTexts.topic.c_str(), CP_WINANSI);
    DdeNameService(gDdeInstance, gDdeServiceName, nullptr, DNS_REGISTER);
}

void RemoveDdeService() {
    if (gDdeInstance == 0) return;
    DdeNameService(gDdeInstance, nullptr, nullptr, DNS_UNREGISTER);
    DdeFreeStringHandle(gDdeInstance, gDdeServiceName);
    DdeFreeStringHandle(gDdeInstance, gDdeTopicName);
    DdeUninitialize(gDdeInstance);
    gDdeInstance = 0;
    gDdeServiceName = nullptr;
    gDdeTopicName = nullptr;
    // A later application (tests make several) registers afresh.
    gDdeApplication = nullptr;
}

bool IsDdeServiceRegistered() { return gDdeInstance != 0; }
