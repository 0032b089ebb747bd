// Documents: the file commands' status, save, save as, revert, the close and quit questions
// with every answer, and saves that fail part-way keeping the old file and the document.
#include "foundation/io/file_replace.h"
#include "foundation/io/file_stream.h"
#include "framework/documents/single_doc.h"
#include "framework/files/file_dialog.h"
#include "framework/windows/alert.h"
#include "tests/framework/win32/window_test_fixture.h"
#include "tests/support/test_environment.h"
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "foundation/core/lstring_test_support.h"

namespace {

// Puts documents through the file commands, the window's close box and the quit question, with a
// scratch folder for the files and two callbacks answering for the file dialog and the alert. The
// globals carry data both ways: a test sets the path and the answers before it acts, and the
// callbacks count dialogs and record alerts for the checks that follow. They outlive a test, so
// the fixture's SetUp resets them. TextDoc saves through WriteFileSafely, whose swap step can be
// made to fail on request. The tests then compare the bytes on disk, the modified flag and whether
// the document still lives.
std::string gChosenPath;
bool gConfirmDialog = true;
int gDialogs = 0;
std::vector<AlertRequest> gAlerts;
uint32_t gAlertAnswer = kAlertAnswerOK;

// The path is filled in and the call counted even when the answer is a cancel, so the caller has
// to go by the return value.
bool Chooser(const FileDialogRequest&, std::string& chosen) {
    ++gDialogs;
    chosen = gChosenPath;
    return gConfirmDialog;
}

// Stores a copy, so a test can read the texts after the alert has returned. One answer serves all
// alerts until the test changes it.
uint32_t Answer(const AlertRequest& request) {
    gAlerts.push_back(request);
    return gAlertAnswer;
}

// Binary mode keeps line endings as they are, so comparisons are byte for byte. A file that cannot
// be opened gives an empty string, just like an empty file.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

using caelix_test::Text;

// A document whose content is a text, saved whole through the framework's safe write.
class TextDoc : public LSingleDoc {
public:
    // The flag belongs to the test and must outlive the document, because the destructor writes
    // through it. A close or a quit deletes the document, and after that the flag is all a test
    // may still look at.
    explicit TextDoc(LCommander* super, bool* deleted = nullptr) : LSingleDoc(super), mDeleted(deleted) {}
    ~TextDoc() override {
        if (mDeleted != nullptr) *mDeleted = true;
    }
    std::string content = "first";
    int16_t saveChangesAnswer = kSaveChangesCancel;

    // Changes memory only. The file keeps its old bytes until a save, which is how the tests tell
    // the two apart.
    void Edit(const std::string& text) {
        content = text;
        SetModified(true);
    }
    void Open(const std::string& path) {
        FSSpec spec;
        MakeFileSpecFromPath(path.c_str(), &spec);
        SetFile(new LFile(spec));
        content = ReadFile(path);
        // Having a file is a flag of its own beside the LFile; the command status test sets it
        // with no LFile at all.
        SetHasFile(true);
        SetModified(false);
    }
    void SaveFile() override {
        WriteFileSafely(GetFile()->Spec(), content.data(), int32_t(content.size()), FourCC("CXlx"), FourCC("xDOC"));
        // A failed write leaves WriteFileSafely by an exception and skips this line, so the
        // document stays modified. Clearing the flag before the write would lose that.
        SetModified(false);
    }
    void SaveAs(const FSSpec& spec, OSType) override {
        WriteFileSafely(spec, content.data(), int32_t(content.size()), FourCC("CXlx"), FourCC("xDOC"));
        // The new file is adopted only after its bytes are written; a Save As that fails leaves
        // the document with the file it had.
        SetFile(new LFile(spec));
        SetHasFile(true);
        SetModified(false);
    }
    void Revert() override {
        content = ReadFile(FileSpecPath(GetFile()->Spec()));
        SetModified(false);
    }
    // The base version still runs, but its answer is dropped for the one the test chose. The close
    // cases count alerts and expect none unless a save fails, so the base call must raise none
    // here.
    int16_t AskSaveChanges(bool quitting) override {
        LSingleDoc::AskSaveChanges(quitting);
        return saveChangesAnswer;
    }
    // Revert is caught here and runs without a question. Save and Save As go on to LSingleDoc,
    // which comes back through the SaveFile and SaveAs overrides above.
    bool HandleCommand(CommandT command, void* parameter) override {
        if (command == cmd_Revert) {
            Revert();
            return true;
        }
        return LSingleDoc::HandleCommand(command, parameter);
    }

private:
    bool* mDeleted;
};

class Documents : public window_test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Installed before a test makes its first document, so that no command opens a real dialog
        // or alert and waits for a user.
        SetFileChooser(Chooser);
        SetAlertAnswerer(Answer);
        gAlerts.clear();
        gDialogs = 0;
        gConfirmDialog = true;
        gAlertAnswer = kAlertAnswerOK;
        // File names are appended directly, so the returned folder has to end in a separator.
        folder = caelix_test::MakeScratchFolder("documents");
        gChosenPath = folder + "chosen.cxf";
        LCommander::SetDefaultCommander(&root);
    }
    void TearDown() override {
        // Zero disarms the failure. One that a test armed but did not use up would otherwise
        // strike a save in a later test.
        caelix_io::FailNthReplaceForTesting(0);
        SetFileChooser(nullptr);
        SetAlertAnswerer(nullptr);
        WindowFixture::TearDown();
        // The root commander dies with the fixture, so the default must not go on pointing at it.
        LCommander::SetDefaultCommander(nullptr);
    }
    bool Status(LDocument& doc, CommandT command) {
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        unsigned char text[256] = {0};
        doc.GetCommandStatus(command, enabled, usesMark, mark, text);
        return enabled;
    }
    // The test owns the result and deletes it, unless a close or quit has already done so.
    TextDoc* WithFile(const std::string& name, const std::string& content, bool* deleted = nullptr) {
        // The stream is a temporary that ends with this statement, which flushes and closes the
        // file before Open reads it.
        std::ofstream(folder + name, std::ios::binary) << content;
        auto* doc = new TextDoc(&root, deleted);
        doc->Open(folder + name);
        return doc;
    }
    LCommander root{nullptr};
    std::string folder;
};

TEST_F(Documents, SaveAndRevertAreEnabledOnlyWhenTheyCanDoSomething) {
    struct Case {
        bool modified;
        bool hasFile;
        bool save;
        bool revert;
    };
    // The rows are the four combinations of the two flags. Save is enabled when there are changes
    // or no file yet, so an untouched new document can be saved. Revert needs both changes and a
    // file to go back to. With a file and no changes, neither is enabled.
    for (const Case& c : {Case{false, false, true, false}, Case{true, false, true, false},
                          Case{false, true, false, false}, Case{true, true, true, true}}) {
        TextDoc doc(&root);
        doc.SetModified(c.modified);
        doc.SetHasFile(c.hasFile);
        EXPECT_EQ(Status(doc, cmd_Save), c.save) << c.modified << c.hasFile;
        EXPECT_EQ(Status(doc, cmd_Revert), c.revert) << c.modified << c.hasFile;
        EXPECT_TRUE(Status(doc, cmd_Close));
        EXPECT_TRUE(Status(doc, cmd_SaveAs));
        EXPECT_TRUE(Status(doc, cmd_Print));
    }
}

TEST_F(Documents, TheListHoldsTheLivingDocumentsInOrderAndModifiedFlagsARefreshOnce) {
    auto* a = new TextDoc(&root);
    auto* b = new TextDoc(&root);
    // A reference to the live list, so the count below drops from 2 to 1 without fetching it
    // again.
    const TArray<LDocument*>& list = LDocument::GetDocumentList();
    ASSERT_EQ(list.GetCount(), 2u);
    delete a;
    ASSERT_EQ(list.GetCount(), 1u);
    LDocument* only = nullptr;
    // Positions start at 1. With the first document gone, the second has moved up from position 2.
    ASSERT_TRUE(list.FetchItemAt(1, only));
    EXPECT_EQ(only, b);
    // Making and deleting documents may have raised the flag; it is cleared so that the next check
    // sees the effect of SetModified alone.
    FlagCommandStatusRefresh(false);
    b->SetModified(true);
    EXPECT_TRUE(gCommandStatusRefreshFlagged);
    FlagCommandStatusRefresh(false);
    // The document is modified already, so setting it again is no change and must not ask for
    // another refresh.
    b->SetModified(true);
    EXPECT_FALSE(gCommandStatusRefreshFlagged);
    delete b;
}

TEST_F(Documents, SaveWritesTheFileAndRevertReadsItBack) {
    TextDoc* doc = WithFile("night.cxf", "old");
    doc->Edit("new sky");
    EXPECT_TRUE(doc->HandleCommand(cmd_Save, nullptr));
    EXPECT_EQ(ReadFile(folder + "night.cxf"), "new sky");
    EXPECT_FALSE(doc->IsModified());
    // Revert has to bring back the text just saved, not the "old" that the document was opened
    // with.
    doc->Edit("scribble");
    doc->HandleCommand(cmd_Revert, nullptr);
    EXPECT_EQ(doc->content, "new sky");
    EXPECT_EQ(gDialogs, 0);
    delete doc;
}

// The save alert says what went wrong, from the error: a read-only file is no full disk.
TEST_F(Documents, ASaveThatFailsSaysWhyFromTheError) {
    const std::string readOnly = "Access was denied: the file or its folder is read-only, or you may not use it. "
                                 "Choose another file or folder.";
    const std::string general = "The file on disk is unchanged. Check that the disk has enough free space and that "
                                "the file is not in use, then try again.";
    // Each kind breaks the save in a different way: by a file attribute, by a handle held
    // elsewhere, by a path without a folder, or by a forced failure of the swap. The first three
    // get a text of their own, the last the general one.
    enum class Kind { readOnly, held, noFolder, swapFails };
    const struct {
        Kind kind;
        CommandT command;
        std::string explanation;
    } cases[] = {
        {Kind::readOnly, cmd_Save, readOnly},
        {Kind::readOnly, cmd_SaveAs, readOnly},
        {Kind::held, cmd_Save, "Another program is using the file. Close it there, then try again."},
        {Kind::noFolder, cmd_SaveAs, "Its folder or disk is not there."},
        {Kind::swapFails, cmd_Save, general},
    };
    for (const auto& c : cases) {
        gAlerts.clear();
        TextDoc* doc = WithFile("kept.cxf", "old");
        doc->Edit("new");
        const std::string path = folder + "kept.cxf";
        HANDLE held = INVALID_HANDLE_VALUE;
        // Save As is aimed at the document's own file, so the read-only case meets the same
        // obstacle by both commands.
        gChosenPath = path;
        if (c.kind == Kind::readOnly) SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
        // Share mode 0 keeps other opens out while the handle is held, so the save meets a sharing
        // violation.
        if (c.kind == Kind::held)
            held = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (c.kind == Kind::noFolder) gChosenPath = folder + "gone\\kept.cxf";
        if (c.kind == Kind::swapFails) caelix_io::FailNthReplaceForTesting(1);
        doc->HandleCommand(c.command, nullptr);
        // The obstacles go before the checks. With the exclusive handle still open, ReadFile would
        // return an empty string instead of "old", and a file left read-only could not be deleted
        // at the end of the round.
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        caelix_io::FailNthReplaceForTesting(0);
        EXPECT_EQ(ReadFile(path), "old") << int(c.kind);
        ASSERT_EQ(gAlerts.size(), 1u) << int(c.kind);
        EXPECT_EQ(Text(gAlerts[0].message), "The document could not be saved.") << int(c.kind);
        EXPECT_EQ(Text(gAlerts[0].explanation), c.explanation) << int(c.kind) << " " << c.command;
        delete doc;
        DeleteFileA(path.c_str());
    }
}

TEST_F(Documents, ASaveThatFailsAtTheSwapKeepsTheOldFileAndTheModifiedDocument) {
    TextDoc* doc = WithFile("night.cxf", "old and whole");
    doc->Edit("new");
    // The argument counts replaces from here on, so 1 fails the very next one.
    caelix_io::FailNthReplaceForTesting(1);
    // True means the command was handled, not that the save succeeded; the failure is reported by
    // the alert.
    EXPECT_TRUE(doc->HandleCommand(cmd_Save, nullptr));
    EXPECT_EQ(ReadFile(folder + "night.cxf"), "old and whole");
    EXPECT_TRUE(doc->IsModified());
    ASSERT_EQ(gAlerts.size(), 1u);
    EXPECT_EQ(Text(gAlerts[0].message), "The document could not be saved.");
    // No temporary file is left beside it.
    WIN32_FIND_DATAA entry{};
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &entry);
    int files = 0;
    do {
        // The folder's own "." and ".." entries are directories and are skipped. Only night.cxf
        // remains, while a leftover temporary file would make the count 2.
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++files;
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    EXPECT_EQ(files, 1);
    delete doc;
}

TEST_F(Documents, SaveWithoutAFileGoesThroughSaveAsAndACancelChangesNothing) {
    TextDoc doc(&root);
    doc.Edit("fresh");
    // The chooser still supplies a path here, so this also shows that a path that came with a
    // cancel is not used.
    gConfirmDialog = false;
    doc.HandleCommand(cmd_Save, nullptr);
    EXPECT_EQ(gDialogs, 1);
    EXPECT_FALSE(doc.HasFile());
    EXPECT_TRUE(doc.IsModified());
    gConfirmDialog = true;
    doc.HandleCommand(cmd_Save, nullptr);
    // The cancelled dialog counted too, so the second attempt brings the total to 2.
    EXPECT_EQ(gDialogs, 2);
    EXPECT_TRUE(doc.HasFile());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(ReadFile(gChosenPath), "fresh");
    unsigned char descriptor[256];
    doc.GetDescriptor(descriptor);
    // The first byte is the length and the text starts after it: 10 for "chosen.cxf".
    EXPECT_EQ(std::string(reinterpret_cast<char*>(descriptor + 1), descriptor[0]), "chosen.cxf");
}

// The document and its window are expected to share one fate, so one field covers both.
struct CloseCase {
    int16_t answer;
    bool failSave;
    bool closes;
    const char* fileAfter;
};

// The fixture is already a gtest test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class CloseQuestion : public Documents, public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuestion, TheCloseBoxAsksTheDocumentAndKeepsItUnlessItMayGo) {
    const CloseCase& c = GetParam();
    bool deleted = false;
    TextDoc* doc = WithFile("close.cxf", "on disk", &deleted);
    LWindow* window = LWindow::CreateFromLayout(window_test::kRegular, doc);
    doc->SetWindow(window);
    // Taken now because the window object may be gone after the close, while IsWindow can still be
    // asked about the handle.
    HWND native = window->GetWindowHandle();
    doc->Edit("edited");
    doc->saveChangesAnswer = c.answer;
    if (c.failSave) caelix_io::FailNthReplaceForTesting(1);
    // Sent rather than posted: the close has been handled in full when this returns, so the checks
    // can follow directly.
    SendMessageA(native, WM_CLOSE, 0, 0);
    EXPECT_EQ(deleted, c.closes);
    EXPECT_EQ(IsWindow(native) != FALSE, !c.closes);
    EXPECT_EQ(ReadFile(folder + "close.cxf"), c.fileAfter);
    EXPECT_EQ(gAlerts.size(), c.failSave ? 1u : 0u);
    if (!deleted) {
        EXPECT_TRUE(doc->IsModified());
        // Deleting a document that was kept must take its window along.
        delete doc;
        EXPECT_FALSE(IsWindow(native));
    }
}

// In the second row the answer is Save but the write fails: the document and the window stay, the
// file still reads "on disk", and one alert is shown. Discard closes as well, but leaves the old
// bytes in the file.
INSTANTIATE_TEST_SUITE_P(EveryAnswer, CloseQuestion,
                         testing::Values(CloseCase{kSaveChangesSave, false, true, "edited"},
                                         CloseCase{kSaveChangesSave, true, false, "on disk"},
                                         CloseCase{kSaveChangesCancel, false, false, "on disk"},
                                         CloseCase{kSaveChangesDiscard, false, true, "on disk"}));

// The option is a four-character code whose trailing spaces count, so "no  " has two. The last
// field is how often the file dialog must appear.
struct QuitCase {
    const char* option;
    uint32_t alertAnswer;
    bool hasFile;
    bool confirmDialog;
    bool mayQuit;
    int dialogs;
};

class QuitQuestion : public Documents, public testing::WithParamInterface<QuitCase> {};

TEST_P(QuitQuestion, EveryAnswerAndOptionKeepsOrLetsGoAsItShould) {
    const QuitCase& c = GetParam();
    bool deleted = false;
    TextDoc* doc = c.hasFile ? WithFile("quit.cxf", "on disk", &deleted) : new TextDoc(&root, &deleted);
    doc->Edit("edited");
    gAlertAnswer = c.alertAnswer;
    gConfirmDialog = c.confirmDialog;
    // The first character goes into the highest byte, so "ask " gives 0x61736B20. The casts to
    // uint8_t keep a character above 0x7F from spreading its sign into the other bytes.
    const OSType option = OSType(uint8_t(c.option[0])) << 24 | OSType(uint8_t(c.option[1])) << 16 |
                          OSType(uint8_t(c.option[2])) << 8 | OSType(uint8_t(c.option[3]));
    EXPECT_EQ(doc->MayQuitSelf(option), c.mayQuit);
    // A document that lets the quit go on deletes itself, so the pointer is good only when the
    // answer was no.
    EXPECT_EQ(deleted, c.mayQuit);
    EXPECT_EQ(gDialogs, c.dialogs);
    const std::string how = c.option;
    // Permission to quit alone does not mean a save: "no  ", and "ask " with the Other answer, let
    // go without writing. The test of mayQuit comes first because a cancelled Save As also has the
    // OK answer, yet writes nothing.
    const bool saved = c.mayQuit && (how == "yes " || (how == "ask " && c.alertAnswer == kAlertAnswerOK));
    if (c.hasFile) {
        EXPECT_EQ(ReadFile(folder + "quit.cxf"), saved ? "edited" : "on disk");
    } else if (saved) {
        EXPECT_EQ(ReadFile(gChosenPath), "edited");
    }
    if (!deleted) delete doc;
}

// In the fifth row the alert is answered OK but the file dialog is then cancelled, so one dialog
// appears and the quit stops. A cancel in the alert itself, as in the second row, opens no dialog.
INSTANTIATE_TEST_SUITE_P(
    EveryPath, QuitQuestion,
    testing::Values(QuitCase{"ask ", kAlertAnswerOK, true, true, true, 0},
                    QuitCase{"ask ", kAlertAnswerCancel, true, true, false, 0},
                    QuitCase{"ask ", kAlertAnswerOther, true, true, true, 0},
                    QuitCase{"ask ", kAlertAnswerOK, false, true, true, 1},
                    QuitCase{"ask ", kAlertAnswerOK, false, false, false, 1},
                    // Saving without a file goes through Save As; a cancel keeps it.
                    QuitCase{"yes ", kAlertAnswerOK, false, true, true, 1},
                    QuitCase{"yes ", kAlertAnswerOK, false, false, false, 1},
                    QuitCase{"yes ", kAlertAnswerOK, true, true, true, 0},
                    QuitCase{"no  ", kAlertAnswerOK, true, true, true, 0}));

TEST_F(Documents, TheQuitQuestionNamesTheDocument) {
    TextDoc* doc = WithFile("Leonids.cxf", "x");
    doc->Edit("y");
    // Cancel keeps the document alive and unsaved, so only the wording is under test here.
    gAlertAnswer = kAlertAnswerCancel;
    EXPECT_FALSE(doc->MayQuitSelf(FourCC("ask ")));
    ASSERT_EQ(gAlerts.size(), 1u);
    EXPECT_EQ(Text(gAlerts[0].message), "Do you want to save the changes to \"Leonids.cxf\"?");
    EXPECT_EQ(gAlerts[0].stringListID, kSaveChangesTexts);
    delete doc;
}

TEST_F(Documents, AQuitWithAFailingSaveStopsAtThatDocument) {
    bool deleted = false;
    TextDoc* doc = WithFile("fail.cxf", "on disk", &deleted);
    doc->Edit("edited");
    caelix_io::FailNthReplaceForTesting(1);
    // This option saves without asking. The failure comes back as a refusal to quit rather than as
    // an exception.
    EXPECT_FALSE(doc->MayQuitSelf(FourCC("yes ")));
    EXPECT_FALSE(deleted);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(ReadFile(folder + "fail.cxf"), "on disk");
    delete doc;
}

}  // namespace
