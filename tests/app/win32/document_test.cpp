// The program's documents in real windows: the first sky window, titles, the file
// commands through the dialog seam, the round trip of a saved document, failed saves,
// damaged files and a file opened twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <shlobj.h>
#include <set>
#include <sstream>

#include "app/windows/sky_window.h"
#include "foundation/io/file_replace.h"
#include "foundation/io/memory_streams.h"
#include "foundation/messaging/command_status.h"
#include "foundation/time/flowing_time.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "framework/files/file_dialog.h"
#include "layers/info/info_layer.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_scroller.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

// Two of these texts are compared as plain strings to show that a document's values are the same
// or have moved. Writing leaves the stream at its end, so it is rewound before the reading. The
// text holds time-dependent values, so tests that compare it stop the clock first.
std::string SituationText(TCaelixDoc* doc) {
    TValueList list(nullptr);
    doc->WriteSituationValues(list);
    TFastHandleStream stream(2000);
    TValueListText::WriteText(list, stream, 32767, 0);
    std::string text(size_t(stream.Size()), '\0');
    stream.Seek(0, kStreamFromStart);
    int32_t count = stream.Size();
    stream.ReadRaw(text.data(), count);
    return text;
}

// Binary mode keeps the CR LF pairs as they are on disk, so the result can be compared byte for
// byte with what a test wrote. A file that can't be opened gives an empty string, not an error.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A still instant: a running clock would move on between the save and the reading.
void Change(TCaelixDoc* doc, double julianDay) {
    doc->GetSituation()->GetTime()->SetRunning(kStopped);
    doc->GetSituation()->GetTime()->SetJulianDay(julianDay, false);
    // The mark is set by hand on the situation, and the tests read it back through the document's
    // IsModified.
    doc->GetSituation()->SetModified(true);
}

// Overlay notes of the document's own: only empty notes take the name of the file read.
void GiveNotes(TCaelixDoc* doc) {
    // Without an info layer this does nothing and reports nothing.
    if (auto* info = dynamic_cast<TInfoLayer*>(doc->GetSituation()->FindLayer(kInfoLayerKind)))
        info->Options().SetNotes("Observing log");
}

// Adds nothing to its base but the suite name. The parameterized suite below is instantiated under
// the same prefix, so the filter ProgramDocuments* runs both.
class ProgramDocuments : public ProgramRun {};

TEST_F(ProgramDocuments, TheStartOpensOneSkyWindowWithItsScene) {
    Start();
    ASSERT_EQ(Docs().size(), 1u);
    TCaelixDoc* doc = Docs()[0];
    auto* window = dynamic_cast<TSkyWindow*>(doc->GetWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_EQ(Title(doc), "Caelix - Untitled");
    TScene* scene = window->GetScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GetSituation(), doc->GetSituation());
    // The chain: scene, its scroller, situation, window, document, application.
    LCommander* scroller = scene->GetSuperCommander();
    ASSERT_NE(scroller, nullptr);
    // A commander and a pane are different bases of one object and may lie at different addresses,
    // so the scroller is cast across to LPane before the pointers are compared.
    EXPECT_EQ(dynamic_cast<LPane*>(scroller), window->FindPaneWithId(kSceneScrollerPaneID));
    EXPECT_EQ(scroller->GetSuperCommander(), doc->GetSituation());
    EXPECT_EQ(doc->GetSituation()->GetSuperCommander(), static_cast<LCommander*>(window));
    EXPECT_EQ(static_cast<LCommander*>(window)->GetSuperCommander(), doc);
    EXPECT_EQ(doc->GetSuperCommander(), application.get());
    EXPECT_NE(doc->GetSituation()->FindLayer(kStarKindId), nullptr);
    EXPECT_FALSE(doc->IsModified());
    // Drawn at once, so the frame count doesn't wait for a paint message.
    scene->DrawNow();
    EXPECT_GT(scene->GetFramesDrawn(), 0);
    EXPECT_TRUE(gSeams.alerts.empty());
}

// The first window's title has no number, and counting starts with the second: Untitled, Untitled
// 1, Untitled 2.
TEST_F(ProgramDocuments, NewWindowsGetTitlesNoOtherWindowHas) {
    Start();
    application->HandleCommand(cmd_New, nullptr);
    application->HandleCommand(cmd_New, nullptr);
    ASSERT_EQ(Docs().size(), 3u);
    EXPECT_EQ(Title(Docs()[1]), "Caelix - Untitled 1");
    EXPECT_EQ(Title(Docs()[2]), "Caelix - Untitled 2");
    // A freed title is given again.
    Docs()[1]->HandleCommand(cmd_Close, nullptr);
    // Untitled and Untitled 2 are still open, so the new window takes the free 1 and not 3.
    application->HandleCommand(cmd_New, nullptr);
    EXPECT_EQ(Title(Docs().back()), "Caelix - Untitled 1");
}

TEST_F(ProgramDocuments, SavedClosedAndOpenedAgainHoldsTheSameValues) {
    Start();
    TCaelixDoc* doc = Docs()[0];
    GiveNotes(doc);
    Change(doc, 2460000.25);
    // Taken after the notes and the date are set and before the save, so it is the state the file
    // must give back.
    const std::string before = SituationText(doc);
    gSeams.chosenPaths.push_back(DocPath("night.cxf"));
    doc->HandleCommand(cmd_Save, nullptr);   // untitled: Save asks for a name
    // Exactly one request, of the save kind: an untitled document's Save goes the way of Save As.
    ASSERT_EQ(gSeams.chooserRequests, std::vector<std::string>{"save"});
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Title(doc), "Caelix - night");
    EXPECT_NE(FileText(DocPath("night.cxf")).find("<!-- Written by Caelix -->"), std::string::npos);

    application->HandleCommand(cmd_New, nullptr);   // keeps the program open
    // The save has cleared the modified mark, so this close asks nothing. From here on doc must
    // not be used; the file comes back as a new document at index 1, behind the window just made.
    doc->HandleCommand(cmd_Close, nullptr);
    ASSERT_EQ(Docs().size(), 1u);
    gSeams.chosenPaths.push_back(DocPath("night.cxf"));
    application->HandleCommand(cmd_Open, nullptr);
    ASSERT_EQ(Docs().size(), 2u);
    TCaelixDoc* opened = Docs()[1];
    EXPECT_TRUE(opened->HasFile());
    EXPECT_FALSE(opened->IsModified());
    EXPECT_EQ(Title(opened), "Caelix - night");
    // The tolerance of a millionth of a day is just under a tenth of a second. The text comparison
    // that follows is exact.
    EXPECT_NEAR(opened->GetSituation()->GetTime()->GetJulianDay(), 2460000.25, 1e-6);
    EXPECT_EQ(SituationText(opened), before);
    EXPECT_TRUE(gSeams.alerts.empty());
}

// The folder Save As opens in: a new document's first in the user's documents (it opened in
// the program's own folder), a document read from a file beside that file, even after the
// user chose a file elsewhere.
TEST_F(ProgramDocuments, SaveAsOpensInTheDocumentsFolderOrBesideTheDocumentsFile) {
    // Set before the start and again at the end, so that a folder remembered from another test
    // doesn't decide this one, nor this one's folder a later one.
    SetRememberedFolder("");
    char documents[MAX_PATH] = {0};
    ASSERT_TRUE(SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, documents)));
    Start();
    TCaelixDoc* doc = Docs()[0];
    // With no path waiting in chosenPaths the dialog seam acts as if the user cancelled. The
    // folder it was asked to open in is recorded all the same.
    doc->HandleCommand(cmd_SaveAs, nullptr);   // cancelled
    ASSERT_EQ(gSeams.chooserFolders.size(), 1u);
    EXPECT_EQ(gSeams.chooserFolders[0], documents);

    std::filesystem::create_directories(DocPath("trip"));
    gSeams.chosenPaths.push_back(DocPath("trip/night.cxf"));
    doc->HandleCommand(cmd_SaveAs, nullptr);
    ASSERT_TRUE(doc->HasFile());
    // This path is for the new document's Save As, which moves the last used folder away from
    // trip. Without that step the final check would pass even if the dialog just reopened where it
    // was last.
    gSeams.chosenPaths.push_back(DocPath("elsewhere.cxf"));
    application->HandleCommand(cmd_New, nullptr);
    Docs().back()->HandleCommand(cmd_SaveAs, nullptr);
    doc->HandleCommand(cmd_SaveAs, nullptr);   // cancelled
    ASSERT_EQ(gSeams.chooserFolders.size(), 4u);
    // Index 3 is the fourth request: cancelled, trip/night, elsewhere, then this one. Path
    // comparison tells "trip/" from "trip", so the expected folder must end in a separator.
    EXPECT_EQ(std::filesystem::path(gSeams.chooserFolders[3]), std::filesystem::path(DocPath("trip/")).make_preferred());
    SetRememberedFolder("");
}

TEST_F(ProgramDocuments, AFailedSaveKeepsTheOldFileAndTheChanges) {
    Start();
    TCaelixDoc* doc = Docs()[0];
    // SaveAs is called directly with a file, so no dialog takes part and chosenPaths stays
    // untouched.
    doc->SaveAs(Spec(DocPath("kept.cxf")), FourCC("****"));
    const std::string saved = FileText(DocPath("kept.cxf"));
    // The document must differ from its file here; otherwise a save that did go through could
    // leave the same bytes and the comparison below would prove nothing.
    Change(doc, 2451545.0);
    // The failure is switched on just before the save and off with 0 right after it, so that no
    // later write is caught by it.
    caelix_io::FailNthReplaceForTesting(1, 1000);
    doc->HandleCommand(cmd_Save, nullptr);
    caelix_io::FailNthReplaceForTesting(0);
    EXPECT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(FileText(DocPath("kept.cxf")), saved);

    // Closing with Save: the save fails again, so the document stays open and modified.
    caelix_io::FailNthReplaceForTesting(1, 1000);
    // OK is the Save answer to the question at closing. The second window opened next keeps the
    // program running whatever becomes of doc.
    gSeams.answers = {kAlertAnswerOK};
    application->HandleCommand(cmd_New, nullptr);
    doc->HandleCommand(cmd_Close, nullptr);
    caelix_io::FailNthReplaceForTesting(0);
    ASSERT_EQ(Docs().size(), 2u);
    EXPECT_EQ(Docs()[0], doc);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(FileText(DocPath("kept.cxf")), saved);
}

TEST_F(ProgramDocuments, SaveAsSwitchesToTheNewFileOnlyWhenItIsWritten) {
    Start();
    TCaelixDoc* doc = Docs()[0];
    doc->SaveAs(Spec(DocPath("first.cxf")), FourCC("****"));
    Change(doc, 2440000.5);
    caelix_io::FailNthReplaceForTesting(1, 1000);
    gSeams.chosenPaths.push_back(DocPath("second.cxf"));
    doc->HandleCommand(cmd_SaveAs, nullptr);
    caelix_io::FailNthReplaceForTesting(0);
    // A failed Save As must leave no trace: no file under the new name, and the document keeps its
    // old file, title and modified mark.
    EXPECT_FALSE(std::filesystem::exists(DocPath("second.cxf")));
    EXPECT_TRUE(doc->UsesFileSpec(Spec(DocPath("first.cxf"))));
    EXPECT_EQ(Title(doc), "Caelix - first");
    EXPECT_TRUE(doc->IsModified());

    // Save A Copy As writes the copy and leaves the document as it was.
    gSeams.chosenPaths.push_back(DocPath("copy.cxf"));
    doc->HandleCommand(cmd_SaveACopy, nullptr);
    EXPECT_TRUE(std::filesystem::exists(DocPath("copy.cxf")));
    EXPECT_TRUE(doc->UsesFileSpec(Spec(DocPath("first.cxf"))));
    // Still modified, because first.cxf, the file the document belongs to, doesn't have the
    // change; only the copy does.
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(ProgramDocuments, ADamagedFileIsRefusedWithNothingChanged) {
    Start();
    TCaelixDoc* doc = Docs()[0];
    // The document gets a good file and then an unsaved change, so a refused read that altered the
    // values, the file or the modified mark would show.
    doc->SaveAs(Spec(DocPath("good.cxf")), FourCC("****"));
    Change(doc, 2455000.5);
    const std::string before = SituationText(doc);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The old.cxf bytes are built with an explicit length of 4, since a plain C string would end
    // at the first zero. The word cut is added as a separate literal because a hex escape takes in
    // every hex digit after it: joined up, \x09cut would swallow the c.
    const Case cases[] = {
        {"words.cxf", "This is not a sky.\r\n"},
        {"short.cxf", "ab"},
        {"old.cxf", std::string("\0\0\0\x09", 4) + "cut"},   // a legacy version whose body is cut short
    };
    for (const Case& c : cases) {
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the document reads them.
        std::ofstream(DocPath(c.name), std::ios::binary) << c.bytes;
        gSeams.chosenPaths.push_back(DocPath(c.name));
        doc->HandleCommand(cmd_OpenIntoDocument, nullptr);
        EXPECT_EQ(SituationText(doc), before) << c.name;
        EXPECT_TRUE(doc->UsesFileSpec(Spec(DocPath("good.cxf")))) << c.name;
        EXPECT_TRUE(doc->IsModified()) << c.name;
    }
    // One alert for each refused file, three in all. The unsaved change raises no further
    // question.
    EXPECT_EQ(gSeams.alerts.size(), std::size(cases));
}

TEST_F(ProgramDocuments, ACutDocumentIsRefusedWhole) {
    Start();
    TCaelixDoc* doc = Docs()[0];
    doc->SaveAs(Spec(DocPath("whole.cxf")), FourCC("****"));
    const std::string whole = FileText(DocPath("whole.cxf"));
    // Makes sure that the cut at 3000 bytes really removes something.
    ASSERT_GT(whole.size(), 3000u);
    Change(doc, 2455000.5);
    const std::string before = SituationText(doc);
    // The last closing tag is the one that matters, hence the search from the end. It has 9
    // characters: closing + 5 leaves "</val", and closing + 9 ends right behind the ">".
    const size_t closing = whole.rfind("</values>");
    ASSERT_NE(closing, std::string::npos);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"first3000.cxf", whole.substr(0, 3000)},
        {"noclosing.cxf", whole.substr(0, closing)},
        {"halfclosing.cxf", whole.substr(0, closing + 5)},
    };
    for (const Case& c : cases) {
        std::ofstream(DocPath(c.name), std::ios::binary) << c.bytes;
        gSeams.chosenPaths.push_back(DocPath(c.name));
        doc->HandleCommand(cmd_OpenIntoDocument, nullptr);
        EXPECT_EQ(SituationText(doc), before) << c.name;
        EXPECT_TRUE(doc->UsesFileSpec(Spec(DocPath("whole.cxf")))) << c.name;
    }
    EXPECT_EQ(gSeams.alerts.size(), std::size(cases));

    // The whole text still opens, also without its last line end.
    std::ofstream(DocPath("bare.cxf"), std::ios::binary) << whole.substr(0, closing + 9);
    gSeams.chosenPaths.push_back(DocPath("bare.cxf"));
    doc->HandleCommand(cmd_OpenIntoDocument, nullptr);
    // The count still stands at the three refusals, so this file was read without an alert.
    EXPECT_EQ(gSeams.alerts.size(), std::size(cases));
    EXPECT_TRUE(doc->UsesFileSpec(Spec(DocPath("bare.cxf"))));
    // The file was saved before Change set the date to 2455000.5, so reading it must replace the
    // values held in before.
    EXPECT_NE(SituationText(doc), before);
}

TEST_F(ProgramDocuments, ARefusedFileOpensNoWindowAndIsNeverWritten) {
    Start();
    ASSERT_EQ(Docs().size(), 1u);
    const std::string garbage = "This is not a sky.\r\n";
    std::ofstream(DocPath("garbage.cxf"), std::ios::binary) << garbage;
    std::ofstream(DocPath("ancient.cxf"), std::ios::binary) << std::string("\0\0\0\x01", 4);
    // missing.cxf is not written above, so the list covers a file of words, a legacy version 1 and
    // no file at all.
    for (const char* name : {"garbage.cxf", "ancient.cxf", "missing.cxf"}) {
        EXPECT_EQ(application->OpenDocumentFile(Spec(DocPath(name))), nullptr) << name;
        EXPECT_EQ(application->PrintDocumentFile(Spec(DocPath(name))), nullptr) << name;
        EXPECT_EQ(Docs().size(), 1u) << name;
    }
    // Three names, each opened and printed, give six alerts. The print dialog count of 0 shows
    // that printing stops at the refusal.
    EXPECT_EQ(gSeams.alerts.size(), 6u);
    EXPECT_EQ(gSeams.printDialogs, 0);

    // Opened through the dialog: nothing opens, and quitting asks nothing and writes nothing.
    gSeams.chosenPaths.push_back(DocPath("garbage.cxf"));
    application->HandleCommand(cmd_Open, nullptr);
    EXPECT_EQ(Docs().size(), 1u);
    EXPECT_EQ(gSeams.alerts.size(), 7u);
    // The one document left is the unchanged untitled one, so closing it raises no question and
    // the count stays at 7.
    Docs()[0]->HandleCommand(cmd_Close, nullptr);
    EXPECT_EQ(gSeams.alerts.size(), 7u);
    EXPECT_EQ(FileText(DocPath("garbage.cxf")), garbage);
}

TEST_F(ProgramDocuments, ARefusedFileAtTheStartLeavesAnUntitledWindow) {
    const std::string path = DocPath("garbage.cxf");
    std::ofstream(path, std::ios::binary) << "not a sky";
    // The path goes on the command line in quotes, because a folder name may hold spaces.
    Start("\"" + path + "\"");
    ASSERT_EQ(Docs().size(), 1u);
    EXPECT_FALSE(Docs()[0]->HasFile());
    EXPECT_EQ(Title(Docs()[0]), "Caelix - Untitled");
    EXPECT_EQ(gSeams.alerts.size(), 1u);
}

// A file refused at the start is told with the words of the same file refused while the
// program runs: missing, held by another program, or no document (the start said "damaged"
// of each).
struct StartRefusal {
    const char* name;
    const char* bytes;   // null: no such file
    bool held;           // open in another program that shares it with nobody
    // Adds /p to the command line, so the start is asked to print the file instead of opening it.
    bool print;
};

// ProgramRun already brings in the gtest Test class, so only the parameter interface is added.
// TestWithParam would bring in Test a second time and make it ambiguous.
class StartRefusals : public ProgramRun, public ::testing::WithParamInterface<StartRefusal> {};

TEST_P(StartRefusals, AreToldAsTheSameFileOpenedLater) {
    const StartRefusal& c = GetParam();
    const std::string path = DocPath(c.name);
    if (c.bytes != nullptr) std::ofstream(path, std::ios::binary) << c.bytes;
    HANDLE held = INVALID_HANDLE_VALUE;
    if (c.held) {
        // Share mode 0 makes other opens fail while this handle lives, even those from this same
        // process, so the test can play the other program. OPEN_EXISTING needs the file to be
        // there, so a held case must also have bytes.
        held = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
    }
    // Closes the handle on every way out, an early return from an ASSERT included, and before the
    // fixture's TearDown runs.
    struct Release {
        HANDLE handle;
        ~Release() {
            if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
        }
    } release{held};
    Start("\"" + path + "\"" + (c.print ? " /p" : ""));
    ASSERT_EQ(Docs().size(), 1u);
    EXPECT_FALSE(Docs()[0]->HasFile());
    ASSERT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_NE(gSeams.alerts[0].find(c.name), std::string::npos) << gSeams.alerts[0];

    // The print case is also compared with a plain open: both must use the same words.
    EXPECT_EQ(application->OpenDocumentFile(Spec(path)), nullptr);
    ASSERT_EQ(gSeams.alerts.size(), 2u);
    EXPECT_EQ(gSeams.alerts[0], gSeams.alerts[1]);
    EXPECT_EQ(gSeams.explanations[0], gSeams.explanations[1]);
    const bool damaged = gSeams.alerts[0].find("damaged") != std::string::npos;
    // Damaged is said just of a file that exists and can be read. Of the four cases that is
    // words.cxf; the two gone files have null bytes and held.cxf can't be opened.
    EXPECT_EQ(damaged, c.bytes != nullptr && !c.held) << gSeams.alerts[0];
}

// Test names may hold only letters, digits and underscores, so the cases are named Case0 to Case3
// and not after their files, which have dots and spaces.
INSTANTIATE_TEST_SUITE_P(ProgramDocuments, StartRefusals,
                         ::testing::Values(StartRefusal{"words.cxf", "not a sky", false, false},
                                           StartRefusal{"gone.cxf", nullptr, false, false},
                                           StartRefusal{"gone to print.cxf", nullptr, false, true},
                                           StartRefusal{"held.cxf", "not a sky", true, false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(ProgramDocuments, SavesAndCopiesLeaveNothingBesideTheFile) {
    Start();
    TCaelixDoc* doc = Docs()[0];
    doc->SaveAs(Spec(DocPath("alone.cxf")), FourCC("****"));
    Change(doc, 2451000.5);
    doc->HandleCommand(cmd_Save, nullptr);
    gSeams.chosenPaths.push_back(DocPath("copy.cxf"));
    doc->HandleCommand(cmd_SaveACopy, nullptr);
    std::set<std::string> names;
    // The listing is compared as a whole set, so a temporary or backup file left by Save As, Save
    // or Save A Copy would fail the test whatever its name.
    for (const auto& entry : std::filesystem::directory_iterator(mDocs)) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"alone.cxf", "copy.cxf"}));
    EXPECT_TRUE(gSeams.alerts.empty());
}

TEST_F(ProgramDocuments, RevertReadsTheFileAgainAsOneUndoableStep) {
    Start();
    TCaelixDoc* doc = Docs()[0];
    // With notes of its own the document doesn't take the file's name into them on reading, which
    // would make the reverted text differ from saved.
    GiveNotes(doc);
    Change(doc, 2451545.0);
    doc->SaveAs(Spec(DocPath("revert.cxf")), FourCC("****"));
    const std::string saved = SituationText(doc);
    Change(doc, 2440000.5);
    const std::string changed = SituationText(doc);
    // If the two texts were equal, the checks after Revert, Undo and Redo would pass without
    // proving anything.
    ASSERT_NE(changed, saved);

    // The Edit menu's texts of the step (lists 11001 and 11000, item 59).
    auto menuText = [&](CommandT command) {
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        unsigned char text[256] = {};
        doc->GetSituation()->QueryCommandStatus(command, enabled, usesMark, mark, text);
        // The text comes as a Pascal string: byte 0 holds the length and the characters start at
        // byte 1, so 256 bytes hold at most 255 characters.
        return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
    };
    doc->HandleCommand(cmd_Revert, nullptr);
    EXPECT_EQ(SituationText(doc), saved);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(menuText(cmd_Undo), "&Undo Revert\tCtrl+Z");
    doc->GetSituation()->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_EQ(SituationText(doc), changed);
    EXPECT_EQ(menuText(cmd_Redo), "&Redo Revert\tCtrl+Shift+Z");
    // After one Undo the item must not name Revert again; a revert recorded as two steps would
    // still show it.
    EXPECT_NE(menuText(cmd_Undo), "&Undo Revert\tCtrl+Z") << "one revert, one step";
    doc->GetSituation()->DispatchCommand(cmd_Redo, nullptr);
    EXPECT_EQ(SituationText(doc), saved);
    EXPECT_TRUE(gSeams.alerts.empty());
}

TEST_F(ProgramDocuments, ALegacyVersionBelowTwoIsRefusedAndTold) {
    Start();
    std::ofstream(DocPath("ancient.cxf"), std::ios::binary) << std::string("\0\0\0\x01", 4);
    std::vector<uint8_t> bytes(4, 0);
    // The version's last byte is its lowest, so 0 0 0 1 is version 1, the same bytes as in the
    // file written above.
    bytes[3] = 1;
    EXPECT_FALSE(Docs()[0]->ReadFile(bytes, Spec(DocPath("ancient.cxf")), true, false));
    EXPECT_EQ(gSeams.alerts.size(), 1u);
}

TEST_F(ProgramDocuments, OpeningAnOpenFileBringsItForwardAndRevertsOnlyWhenAsked) {
    Start();
    TCaelixDoc* doc = Docs()[0];
    // A still clock: the texts name where the graphed bodies are, which a running clock moves.
    doc->GetSituation()->GetTime()->SetRunning(kStopped);
    doc->GetSituation()->GetTime()->SetJulianDay(2460000.5, false);
    GiveNotes(doc);
    // Saved with a capital T, so that the lower-case names used below test the matching of names.
    doc->SaveAs(Spec(DocPath("Twice.cxf")), FourCC("****"));
    const std::string saved = SituationText(doc);
    Change(doc, 2450000.5);
    const std::string changed = SituationText(doc);

    // The same file named in other letter case and through a dotted path.
    gSeams.answers = {kAlertAnswerCancel};
    // Cancel declines the revert: the document already open is returned with its unsaved change,
    // and no second window appears.
    EXPECT_EQ(application->OpenDocumentFile(Spec(mDocs + "sub\\..\\twice.CXF")), doc);
    EXPECT_EQ(Docs().size(), 1u);
    EXPECT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_EQ(SituationText(doc), changed);
    EXPECT_TRUE(doc->IsModified());

    gSeams.answers = {kAlertAnswerOK};
    // OK agrees to the revert, so the same document comes back with the values of the file and
    // unmodified.
    EXPECT_EQ(application->OpenDocumentFile(Spec(DocPath("twice.cxf"))), doc);
    EXPECT_EQ(SituationText(doc), saved);
    EXPECT_FALSE(doc->IsModified());

    // A file of the same name in another folder is another document.
    std::filesystem::create_directories(mDocs + "other");
    std::filesystem::copy_file(DocPath("Twice.cxf"), mDocs + "other/Twice.cxf");
    EXPECT_NE(application->OpenDocumentFile(Spec(mDocs + "other/Twice.cxf")), doc);
    EXPECT_EQ(Docs().size(), 2u);
}

TEST_F(ProgramDocuments, TheSaveQuestionAtCloseTakesEachAnswer) {
    Start();
    application->HandleCommand(cmd_New, nullptr);   // the program stays open throughout
    struct Case {
        uint32_t answer;
        bool chooses;          // a file is chosen in the save dialog
        bool closes;
        bool fileWritten;
    };
    // The third case shows that Save with the file dialog cancelled must call off the closing too;
    // otherwise the change would be lost.
    const Case cases[] = {
        {kAlertAnswerCancel, false, false, false},
        {kAlertAnswerOther, false, true, false},   // Don't Save
        {kAlertAnswerOK, false, false, false},     // Save, then the dialog cancelled
        {kAlertAnswerOK, true, true, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        application->HandleCommand(cmd_New, nullptr);
        TCaelixDoc* doc = Docs().back();
        Change(doc, 2451000.5 + n);
        // n goes up here, after Change has used it. The first case therefore writes closed0.cxf,
        // while its failure messages say 1.
        const std::string path = DocPath(("closed" + std::to_string(n++) + ".cxf").c_str());
        gSeams.answers = {c.answer};
        if (c.chooses) gSeams.chosenPaths.push_back(path);
        doc->HandleCommand(cmd_Close, nullptr);
        // The pointer is only compared, not followed, since the document may be gone after the
        // close.
        const bool open = std::find(Docs().begin(), Docs().end(), doc) != Docs().end();
        EXPECT_EQ(open, !c.closes) << n;
        EXPECT_EQ(std::filesystem::exists(path), c.fileWritten) << n;
        if (open) {
            EXPECT_TRUE(doc->IsModified()) << n;
        }
    }
}

TEST_F(ProgramDocuments, ClosingTheLastDocumentQuits) {
    Start();
    application->HandleCommand(cmd_New, nullptr);
    // The second window then moves to index 0, which is why the same expression closes it below.
    // Neither document is modified, so no answers are needed.
    Docs()[0]->HandleCommand(cmd_Close, nullptr);
    EXPECT_EQ(application->GetRunState(), kRunRunning);
    Docs()[0]->HandleCommand(cmd_Close, nullptr);
    EXPECT_TRUE(Docs().empty());
    EXPECT_EQ(application->GetRunState(), kRunQuitting);
}

}  // namespace
