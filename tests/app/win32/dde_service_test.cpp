// The DDE service: commands read strictly, and a real DDE client in another thread that
// opens and prints documents (answered at once, carried out from the main loop), is refused
// other topics, files that are no documents and prints without a printer, and is told to
// wait while the program is not running.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <windows.h>
#include <ddeml.h>

#include "app/program/dde_service.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(DdeCommands, OnlyOneQuotedAbsolutePathAfterAVerbIsTaken) {
    const DdeTexts texts = LoadDdeTexts();
    EXPECT_EQ(texts.openVerb, "Open(\"");
    EXPECT_EQ(texts.end, "\")");
    const std::string z(1, '\0');
    struct Case {
        std::string data;
        DdeVerb verb;
        const char* path;
    };
    const Case cases[] = {
        {"Open(\"C:\\sky\\night.cxf\")" + z, DdeVerb::open, "C:\\sky\\night.cxf"},
        {"Print(\"C:\\sky\\night.cxf\")" + z, DdeVerb::print, "C:\\sky\\night.cxf"},
        {"Open(\"\\\\server\\share\\n.cxf\")" + z, DdeVerb::open, "\\\\server\\share\\n.cxf"},
        {"Open(\"C:\\sky\\night.cxf\")", DdeVerb::none, ""},                // no NUL inside the data
        {"[Open(\"C:\\sky\\night.cxf\")]" + z, DdeVerb::none, ""},          // text before the verb
        {"Open(\"C:\\sky\\night.cxf\")x" + z, DdeVerb::none, ""},           // text after the end
        {"Open(\"C:\\a.cxf\")Open(\"C:\\b.cxf\")" + z, DdeVerb::none, ""},  // two commands
        {"Open(\"night.cxf\")" + z, DdeVerb::none, ""},                     // a relative path
        {"Open(\"\")" + z, DdeVerb::none, ""},
        {"Open(C:\\sky\\night.cxf)" + z, DdeVerb::none, ""},                // no quotes
        {"open(\"C:\\sky\\night.cxf\")" + z, DdeVerb::none, ""},            // the verb as written
        {"Delete(\"C:\\sky\\night.cxf\")" + z, DdeVerb::none, ""},
        {"Open(\"C:\\a\nb.cxf\")" + z, DdeVerb::none, ""},                  // a control character
        {z + "Open(\"C:\\sky\\night.cxf\")" + z, DdeVerb::none, ""},        // empty text
    };
    for (const Case& c : cases) {
        const DdeCommand command = ParseDdeCommand(Bytes(c.data), texts);
        EXPECT_EQ(command.verb, c.verb) << c.data;
        if (c.verb != DdeVerb::none) {
            EXPECT_EQ(command.path, c.path) << c.data;
        }
    }
}

struct ClientAnswer {
    bool connected = false;
    bool acknowledged = false;
    bool busy = false;
    size_t alertsBeforeWork = 0;   // what was asked before the client had its answer
    int printDialogsBeforeWork = 0;
};

// One conversation from a client thread; the test's thread serves it meanwhile.
ClientAnswer Execute(const std::string& topic, const std::string& command) {
    ClientAnswer answer;
    std::atomic<bool> done = false;
    std::thread client([&] {
        DWORD instance = 0;
        DdeInitializeA(
            &instance, [](UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) -> HDDEDATA { return nullptr; },
            APPCMD_CLIENTONLY, 0);
        HSZ service = DdeCreateStringHandleA(instance, "caelix", CP_WINANSI);   // letter case does not matter
        HSZ subject = DdeCreateStringHandleA(instance, topic.c_str(), CP_WINANSI);
        if (HCONV conversation = DdeConnect(instance, service, subject, nullptr)) {
            answer.connected = true;
            DWORD status = 0;
            HDDEDATA result = DdeClientTransaction(reinterpret_cast<LPBYTE>(const_cast<char*>(command.c_str())),
                                                   DWORD(command.size() + 1), conversation, nullptr, 0, XTYP_EXECUTE,
                                                   30000, &status);
            answer.acknowledged = result != nullptr;
            answer.busy = (status & DDE_FBUSY) != 0;
            DdeDisconnect(conversation);
        }
        DdeFreeStringHandle(instance, service);
        DdeFreeStringHandle(instance, subject);
        DdeUninitialize(instance);
        done = true;
    });
    while (!done) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(2);
    }
    client.join();
    answer.alertsBeforeWork = gSeams.alerts.size();
    answer.printDialogsBeforeWork = gSeams.printDialogs;
    RunMainLoopWork();
    return answer;
}

class DdeService : public ProgramRun {};

TEST_F(DdeService, OpenAndPrintFromAClient) {
    Start();
    ASSERT_TRUE(IsDdeServiceRegistered());
    Docs()[0]->SaveAs(Spec(DocPath("served.cxf")), FourCC("****"));
    std::filesystem::copy_file(DocPath("served.cxf"), DocPath("other.cxf"));

    ClientAnswer open = Execute("System", "Open(\"" + DocPath("other.cxf") + "\")");
    EXPECT_TRUE(open.connected);
    EXPECT_TRUE(open.acknowledged);
    ASSERT_EQ(Docs().size(), 2u);
    EXPECT_TRUE(Docs()[1]->UsesFileSpec(Spec(DocPath("other.cxf"))));

    // The open document of a file comes forward, changes and all: no question, no revert.
    Docs()[0]->GetSituation()->SetModified(true);
    EXPECT_TRUE(Execute("System", "Open(\"" + DocPath("served.cxf") + "\")").acknowledged);
    EXPECT_EQ(Docs().size(), 2u);
    EXPECT_TRUE(Docs()[0]->IsModified());
    EXPECT_TRUE(gSeams.alerts.empty());

    // A print opens a document of its own for the print, which goes afterwards.
    const ClientAnswer print = Execute("System", "Print(\"" + DocPath("served.cxf") + "\")");
    EXPECT_TRUE(print.acknowledged);
    EXPECT_EQ(print.printDialogsBeforeWork, 0);
    EXPECT_EQ(gSeams.printDialogs, 1);
    EXPECT_EQ(Docs().size(), 2u);
}

PrinterChoice NoPrinters() { return {}; }

// What cannot be done is refused to the client; the user still hears why, from the main
// loop, and no window is left over.
TEST_F(DdeService, ADocumentThatCannotOpenOrPrintIsRefusedAndTold) {
    Start();
    Docs()[0]->SaveAs(Spec(DocPath("served.cxf")), FourCC("****"));
    std::ofstream(DocPath("noise.cxf"), std::ios::binary) << "\x01\x02\x03 no sky";
    const ClientAnswer noise = Execute("System", "Open(\"" + DocPath("noise.cxf") + "\")");
    EXPECT_TRUE(noise.connected);
    EXPECT_FALSE(noise.acknowledged);
    EXPECT_EQ(noise.alertsBeforeWork, 0u);
    ASSERT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_NE(gSeams.alerts[0].find("damaged"), std::string::npos) << gSeams.alerts[0];
    EXPECT_EQ(Docs().size(), 1u);

    gSeams.alerts.clear();
    SetPrinterListerForTesting(NoPrinters);
    const ClientAnswer print = Execute("System", "Print(\"" + DocPath("served.cxf") + "\")");
    SetPrinterListerForTesting(nullptr);
    EXPECT_FALSE(print.acknowledged);
    EXPECT_EQ(print.alertsBeforeWork, 0u);
    EXPECT_EQ(gSeams.alerts.size(), 1u);   // there is no printer
    EXPECT_EQ(gSeams.printDialogs, 0);
    EXPECT_EQ(Docs().size(), 1u);
}

TEST_F(DdeService, RefusesWhatItDoesNotServe) {
    Start();
    Docs()[0]->SaveAs(Spec(DocPath("served.cxf")), FourCC("****"));
    std::ofstream(DocPath("options.txt")) << "x";
    EXPECT_FALSE(Execute("Other", "Open(\"" + DocPath("served.cxf") + "\")").connected);
    const std::string refused[] = {
        "[Open(\"" + DocPath("served.cxf") + "\")]",
        "Open(\"" + DocPath("served.cxf") + "\") more",
        "Open(\"" + DocPath("missing.cxf") + "\")",
        "Open(\"" + mDocs + "\")",                       // a folder
        "Open(\"C:\\windows\\NUL.cxf\")",                   // a device, in any folder
        "Open(\"" + DocPath("served.cxf") + "\"",          // unfinished
    };
    for (const std::string& command : refused) {
        const ClientAnswer answer = Execute("System", command);
        EXPECT_TRUE(answer.connected) << command;
        EXPECT_FALSE(answer.acknowledged) << command;
        EXPECT_FALSE(answer.busy) << command;
    }
    EXPECT_EQ(Docs().size(), 1u);
    EXPECT_TRUE(gSeams.alerts.empty());
}

TEST_F(DdeService, WhileTheProgramIsNotRunningItAnswersBusy) {
    Start();
    Docs()[0]->SaveAs(Spec(DocPath("served.cxf")), FourCC("****"));
    application->SetRunState(kRunStarting);
    const ClientAnswer answer = Execute("System", "Open(\"" + DocPath("served.cxf") + "\")");
    EXPECT_TRUE(answer.connected);
    EXPECT_FALSE(answer.acknowledged);
    EXPECT_TRUE(answer.busy);
    EXPECT_EQ(Docs().size(), 1u);
}

class FailingPrintApplication : public TXApplication {
public:
    TCaelixDoc* PrintDocumentFile(const FSSpec&) override { throw std::runtime_error("the printer went away"); }
};

// A failure while the command is carried out stops there and is reported; the service
// still serves.
TEST_F(DdeService, AFailureOfACommandIsReportedAndTheServiceGoesOn) {
    Start();
    Docs()[0]->SaveAs(Spec(DocPath("served.cxf")), FourCC("****"));
    application.reset();
    application = std::make_unique<FailingPrintApplication>();
    application->InitializeProgram();
    application->SetRunState(kRunRunning);
    ASSERT_TRUE(IsDdeServiceRegistered());
    gSeams.alerts.clear();
    const ClientAnswer answer = Execute("System", "Print(\"" + DocPath("served.cxf") + "\")");
    EXPECT_TRUE(answer.connected);
    EXPECT_EQ(answer.alertsBeforeWork, 0u);
    ASSERT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_EQ(gSeams.alerts[0], "the printer went away");
    // The service still serves.
    EXPECT_TRUE(Execute("System", "Open(\"" + DocPath("served.cxf") + "\")").acknowledged);
}

}  // namespace
