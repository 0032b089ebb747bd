// The open and save dialogs: through the chooser seam for every path, and once each the real
// common dialog under wine, answered by keys posted to it. The folder search too.
#include "framework/files/file_dialog.h"
#include "framework/files/file_finder.h"
#include "foundation/os/frame_window.h"
#include "framework/windows/alert.h"
#include "tests/framework/win32/window_test_support.h"
#include "tests/support/test_environment.h"
#include <gtest/gtest.h>
#include <shlobj.h>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>
#include "foundation/core/lstring_test_support.h"

namespace {

// Runs the file dialogs in two ways and then checks spec names and the folder search. In most
// tests a chooser function takes the dialog's place: it records the request here and answers from
// gAnswer and gConfirm, which the test sets beforehand. The tests of the real dialogs remove that
// chooser first; the dialog then blocks the test's thread while a second thread finds it and posts
// the answer. SetUp and TearDown reset the hooks and the remembered folder, because these outlive
// a test.
std::vector<FileDialogRequest> gRequests;
std::vector<std::vector<std::string>> gFilterItems;   // each request's filter, read while it lives
std::string gAnswer;
bool gConfirm = true;
int gAlerts = 0;

std::vector<std::string> FilterItems(const char* filter);

// chosen is filled even when the answer is a cancel, so a cancelled dialog that still used the
// path would show up in the outputs.
bool Chooser(const FileDialogRequest& request, std::string& chosen) {
    gRequests.push_back(request);
    gFilterItems.push_back(FilterItems(request.filter));
    chosen = gAnswer;
    return gConfirm;
}

uint32_t CountAlert(const AlertRequest&) {
    ++gAlerts;
    return kAlertAnswerOK;
}

using caelix_test::Text;
// This overload goes from a std::string to an LStr255, beside the imported Text that the tests use
// to read one; the argument type picks between them.
LStr255 Text(const std::string& s) {
    LStr255 t;
    t.AssignRaw(s.data(), s.size());
    return t;
}

class FileDialogs : public testing::Test {
protected:
    // The remembered folder is emptied so that a choice made in an earlier test does not decide
    // where a dialog opens. gAnswer and gFilterItems are not reset here; a test that depends on
    // their contents sets or clears them itself.
    void SetUp() override {
        gRequests.clear();
        gConfirm = true;
        gAlerts = 0;
        SetFileChooser(Chooser);
        SetAlertAnswerer(CountAlert);
        SetRememberedFolder("");
        folder = caelix_test::MakeScratchFolder("dialogs");
    }
    void TearDown() override {
        SetFileChooser(nullptr);
        SetAlertAnswerer(nullptr);
        SetRememberedFolder("");
    }
    std::string folder;
    // The common dialogs can change the current directory of the whole process, so this member
    // spans the test body as well as SetUp and TearDown.
    caelix_test::KeepCurrentFolder currentFolder;
};

TEST_F(FileDialogs, AConfirmedOpenGivesTheSpecTheNameAndRemembersTheFolder) {
    FileDialogRecord dialog;
    FSSpec spec;
    LStr255 name;
    // The scratch folder's path already ends in a separator, so file names are appended to it
    // directly.
    gAnswer = folder + "Orion.cxf";
    ASSERT_TRUE(dialog.AskOpen(spec, name));
    EXPECT_EQ(FileSpecPath(spec), gAnswer);
    EXPECT_EQ(Text(name), "Orion.cxf");
    ASSERT_EQ(gRequests.size(), 1u);
    EXPECT_FALSE(gRequests[0].save);
    EXPECT_EQ(gRequests[0].flags, DWORD(0x81004));
    EXPECT_EQ(std::string(gRequests[0].filter), "Caelix Files (*.CXF)");
    // The description is 20 characters long and its NUL takes one more, so the pattern starts at
    // offset 21.
    EXPECT_EQ(std::string(gRequests[0].filter + 21), "*.cxf");
    // The first dialog opens in the user's documents (the system's own choice is the
    // program's folder).
    char documents[MAX_PATH] = {0};
    ASSERT_TRUE(SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, documents)));
    EXPECT_EQ(gRequests[0].initialFolder, documents);
    // The next dialog without a folder of its own starts where the last choice was made.
    FileDialogRecord second;
    // The confirmed choice above stored its folder; this record has none of its own and falls back
    // on that.
    ASSERT_TRUE(second.AskOpen(spec, name));
    EXPECT_EQ(gRequests[1].initialFolder, folder);
    // A folder of its own wins.
    FileDialogRecord third;
    third.SetInitialFolder(0, 0, Text("C:\\elsewhere\\"));
    third.AskOpen(spec, name);
    EXPECT_EQ(gRequests[2].initialFolder, "C:\\elsewhere\\");
}

TEST_F(FileDialogs, ACancelledSaveEmptiesTheOutputsAndKeepsTheRememberedFolder) {
    SetRememberedFolder(folder);
    FileDialogRecord dialog;
    FSSpec spec;
    // The outputs start with old contents, a name, a spec and a flag of 5, so that the checks
    // below can tell emptied outputs from untouched ones.
    MakeFileSpecFromPath("C:\\old.cxf", &spec);
    LStr255 name = Text("old");
    int16_t flag = 5;
    gConfirm = false;
    EXPECT_FALSE(dialog.AskSave(spec, name, Text("Sky at dusk"), &flag));
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(name.Length(), 0);
    EXPECT_EQ(spec.name[0], 0);
    EXPECT_EQ(GetRememberedFolder(), folder);
    ASSERT_EQ(gRequests.size(), 1u);
    EXPECT_TRUE(gRequests[0].save);
    EXPECT_EQ(gRequests[0].flags, DWORD(0x88006));
    EXPECT_EQ(gRequests[0].suggestedName, "Sky at dusk");
}

TEST_F(FileDialogs, OneCharacterTitlesAndSuggestedNamesAreIgnored) {
    FileDialogRecord dialog;
    // One character is too short to count and two are enough: "X" and "A" leave the request's
    // fields empty, while the longer title and "AB" are passed on.
    dialog.SetTitle(Text("X"));
    FSSpec spec;
    LStr255 name;
    gAnswer = folder + "a.cxf";
    dialog.AskSave(spec, name, Text("A"), nullptr);
    dialog.SetTitle(Text("Export the sky"));
    dialog.AskSave(spec, name, Text("AB"), nullptr);
    ASSERT_EQ(gRequests.size(), 2u);
    EXPECT_TRUE(gRequests[0].title.empty());
    EXPECT_TRUE(gRequests[0].suggestedName.empty());
    EXPECT_EQ(gRequests[1].title, "Export the sky");
    EXPECT_EQ(gRequests[1].suggestedName, "AB");
}

TEST_F(FileDialogs, APathTooLongForASpecIsACancelWithAnAlertNeverAnotherName) {
    SetRememberedFolder(folder);
    FileDialogRecord dialog;
    FSSpec spec;
    LStr255 name;
    // The name fills the path up to 300 characters and the extension makes it 304, more than a
    // string with a one-byte length can hold. The subtraction is unsigned, so the folder's path
    // must be shorter than 300 characters here and no longer than 251 in the case below.
    gAnswer = folder + std::string(300 - folder.size(), 'n') + ".cxf";
    EXPECT_FALSE(dialog.AskSave(spec, name, Text("Sky"), nullptr));
    EXPECT_EQ(gAlerts, 1);
    EXPECT_EQ(spec.name[0], 0);
    EXPECT_EQ(name.Length(), 0);
    EXPECT_EQ(GetRememberedFolder(), folder);
    // 255 characters still fit.
    gAnswer = folder + std::string(255 - folder.size() - 4, 'n') + ".cxf";
    EXPECT_TRUE(dialog.AskSave(spec, name, Text("Sky"), nullptr));
    EXPECT_EQ(FileSpecPath(spec), gAnswer);
    // The count is still 1 from the first attempt, so the accepted path raised no alert.
    EXPECT_EQ(gAlerts, 1);
}

TEST_F(FileDialogs, FiltersForTypesComeFromTheResourceFile) {
    struct Case {
        OSType type;
        const char* description;
        const char* pattern;
    };
    // JPEG has no filter of its own in this dialog and gets the same Caelix filter as xDOC.
    const Case cases[] = {{FourCC("xOPT"), "View Options (*.txt)", "*.txt"},
                          {FourCC("MooV"), "Movies (*.avi)", "*.avi"},
                          {FourCC("xDAT"), "Data Files (*.txt)", "*.txt"},
                          {FourCC("TEXT"), "Text Files (*.txt)", "*.txt"},
                          {kPrintFileType, "Printer Files (*.prn)", "*.prn"},
                          {FourCC("xDOC"), "Caelix Files (*.CXF)", "*.cxf"},
                          {FourCC("JPEG"), "Caelix Files (*.CXF)", "*.cxf"}};
    for (const Case& c : cases) {
        FileDialogRecord dialog;
        dialog.SetFilterForType(c.type);
        const char* filter = dialog.GetFilter();
        EXPECT_EQ(std::string(filter), c.description);
        // A filter is a run of strings, each ended by a NUL: the pattern begins right after the
        // description's terminator.
        const char* pattern = filter + std::strlen(filter) + 1;
        EXPECT_EQ(std::string(pattern), c.pattern);
        // An empty string closes the list, so the pattern's NUL must be followed by a second one.
        EXPECT_EQ(pattern[std::strlen(pattern) + 1], '\0');   // the list ends
    }
}

// ---- the real dialogs, answered with keys ----

// The visible dialog boxes (class "#32770") of the thread, with their titles.
std::vector<HWND> DialogsOfThread(DWORD threadId) {
    std::vector<HWND> found;
    // The callback captures nothing, as a Windows callback must be a plain function; it reaches
    // the vector through the LPARAM. The enumeration finishes before the call returns, so the
    // address of a local is good for long enough.
    EnumThreadWindows(
        threadId,
        [](HWND w, LPARAM out) -> BOOL {
            char cls[16] = {0};
            GetClassNameA(w, cls, sizeof cls);
            if (std::string(cls) == "#32770" && IsWindowVisible(w)) reinterpret_cast<std::vector<HWND>*>(out)->push_back(w);
            return TRUE;
        },
        LPARAM(&found));
    return found;
}

// The answering thread appends to this and the test's thread reads it only after join, so it needs
// no lock. It serves to explain a failed test.
std::string gDialogTitles;

// Finds the dialog the thread shows and types name, then Return, into it; whatever dialog
// is still up after that (a complaint of the dialog) is cancelled, so the test never hangs.
void AnswerRealDialog(DWORD threadId, const std::string& name, bool cancel) {
    HWND dialog = nullptr;
    // Looks every 25 ms up to 400 times, about 10 seconds in all. If no dialog shows up, the
    // function goes on to the closing loop with nothing typed.
    for (int i = 0; i < 400 && dialog == nullptr; ++i) {
        Sleep(25);
        std::vector<HWND> dialogs = DialogsOfThread(threadId);
        if (!dialogs.empty()) dialog = dialogs.front();
    }
    if (dialog != nullptr) {
        Sleep(200);   // let it finish filling its lists
        if (cancel) {
            // Messages are posted, not sent, so this thread does not wait for the dialog's thread
            // to handle them.
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        } else {
            // The file name field: the dialog's one visible edit control, at any depth.
            HWND edit = nullptr;
            // EnumChildWindows also visits the children of children, which reaches an edit control
            // nested inside a combo box. Returning FALSE stops it at the first visible one.
            EnumChildWindows(
                dialog,
                [](HWND w, LPARAM out) -> BOOL {
                    char cls[16] = {0};
                    GetClassNameA(w, cls, sizeof cls);
                    if (std::string(cls) == "Edit" && IsWindowVisible(w)) {
                        *reinterpret_cast<HWND*>(out) = w;
                        return FALSE;
                    }
                    return TRUE;
                },
                LPARAM(&edit));
            if (edit != nullptr) {
                // The cast to unsigned char keeps a character above 0x7F from being sign-extended
                // into a wrong WPARAM. The final 1 is the repeat count.
                for (char c : name) PostMessageA(edit, WM_CHAR, WPARAM((unsigned char)c), 1);
                // The characters are still in the other thread's queue at first; the pause gives
                // the dialog time to take them before the field is read back and OK is posted.
                Sleep(300);
                char typed[300] = {0};
                GetWindowTextA(edit, typed, sizeof typed);
                gDialogTitles += std::string("typed:") + typed + ";";
            } else {
                gDialogTitles += "no edit;";
            }
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        }
    }
    // Up to 40 rounds of 250 ms, again about 10 seconds. The wait at the start of a round lets an
    // accepted dialog close by itself; one that is still open has its title noted and is
    // cancelled, and the next round looks again.
    for (int i = 0; i < 40; ++i) {
        Sleep(250);
        std::vector<HWND> left = DialogsOfThread(threadId);
        if (left.empty()) return;
        for (HWND w : left) {
            char title[128] = {0};
            GetWindowTextA(w, title, sizeof title);
            gDialogTitles += std::string(title) + ";";
            PostMessageA(w, WM_COMMAND, IDCANCEL, 0);
        }
    }
}

TEST_F(FileDialogs, TheRealOpenDialogAnsweredByKeysChoosesAnExistingFile) {
    // SetUp installed the chooser; taking it out lets the request reach the system's dialog.
    SetFileChooser(nullptr);
    const std::string path = folder + "Lyra.cxf";
    // The temporary stream is destroyed at the end of the statement, so the file is written and
    // closed before the dialog looks for it.
    std::ofstream(path) << "sky";
    caelix_test::EnsureFrameworkClasses();
    SetRememberedFolder(folder);
    // The dialog will belong to this thread, so its id is taken here and handed over; inside the
    // answering thread the same call would give the wrong one.
    const DWORD me = GetCurrentThreadId();
    gDialogTitles.clear();
    // The thread has to start first, because AskOpen does not return until the dialog is closed.
    std::thread answerer(AnswerRealDialog, me, path, false);
    FileDialogRecord dialog;
    FSSpec spec;
    LStr255 name;
    const bool chosen = dialog.AskOpen(spec, name);
    // The join precedes the assertion: a fatal failure returns from the test, and destroying a
    // thread that is still joinable would end the whole program.
    answerer.join();
    ASSERT_TRUE(chosen) << gDialogTitles;
    EXPECT_EQ(Text(name), "Lyra.cxf");
    // Only the last 8 characters, the length of "Lyra.cxf", are compared, so the way the dialog
    // spells the folder does not matter.
    EXPECT_EQ(FileSpecPath(spec).substr(FileSpecPath(spec).size() - 8), "Lyra.cxf");
}

TEST_F(FileDialogs, TheRealSaveDialogCancelledByItsButtonReportsACancel) {
    SetFileChooser(nullptr);
    SetRememberedFolder(folder);
    // The last argument asks for a cancel, and the empty name is not used.
    std::thread answerer(AnswerRealDialog, GetCurrentThreadId(), std::string(), true);
    FileDialogRecord dialog;
    FSSpec spec;
    LStr255 name;
    EXPECT_FALSE(dialog.AskSave(spec, name, Text("Perseids"), nullptr));
    answerer.join();
    EXPECT_EQ(name.Length(), 0);
    EXPECT_EQ(GetRememberedFolder(), folder);
}

// The NUL-separated filter as its items.
std::vector<std::string> FilterItems(const char* filter) {
    std::vector<std::string> items;
    if (filter == nullptr) return items;
    // Steps from one terminator to the next and stops at the empty string that closes the list:
    // "a", NUL, "b", NUL, NUL gives a and b. A null filter gives no items.
    for (const char* p = filter; *p != 0; p += std::strlen(p) + 1) items.emplace_back(p);
    return items;
}

TEST_F(FileDialogs, TheMovieAndImageDialogListsMoviesThenImages) {
    struct Case {
        bool movies;
        bool images;
        std::vector<std::string> patterns;
    };
    // Several patterns for one entry share a single string, separated by semicolons, so this
    // counts as one item of the filter.
    const std::string movies = "*.mov;*.avi";
    const std::string images = "*.qtif;*.jpg;*.jpeg;*.png;*.bmp;*.gif;*.tif";
    const Case cases[] = {
        {true, true, {movies, images}},
        {true, false, {movies}},
        {false, true, {images}},
        {false, false, {"*.*"}},
    };
    // Only the request matters here, so the chooser cancels and no path from it is needed.
    gConfirm = false;
    for (const Case& c : cases) {
        gRequests.clear();
        // Cleared for each case so that index 0 is the filter of this case and not of an earlier
        // one.
        gFilterItems.clear();
        FileDialogRecord dialog;
        FSSpec spec;
        LStr255 name;
        dialog.AskOpenMovieOrImage(spec, c.movies, c.images, name);
        ASSERT_EQ(gRequests.size(), 1u);
        EXPECT_FALSE(gRequests[0].save);
        EXPECT_EQ(gRequests[0].flags, DWORD(0x81004));
        std::vector<std::string> items = gFilterItems[0];
        std::vector<std::string> patterns;
        // Items alternate between description and pattern, so the patterns sit at the odd indexes.
        for (size_t i = 1; i < items.size(); i += 2) patterns.push_back(items[i]);
        EXPECT_EQ(patterns, c.patterns) << c.movies << c.images;
    }
}

TEST_F(FileDialogs, TheMovieAndImageDialogBlanksItsOutputsAndKeepsTheExtension) {
    FileDialogRecord dialog;
    FSSpec spec;
    MakeFileSpecFromPath((folder + "old.mov").c_str(), &spec);
    LStr255 name = Text("old.mov");
    // The name holds two dots; it has to come back whole, with everything after the folder.
    gAnswer = folder + "M42.nebula.png";
    ASSERT_TRUE(dialog.AskOpenMovieOrImage(spec, true, true, name));
    EXPECT_EQ(FileSpecPath(spec), gAnswer);
    EXPECT_EQ(Text(name), "M42.nebula.png");

    // spec and name still hold the image chosen above, so the cancel has something to empty.
    gConfirm = false;
    EXPECT_FALSE(dialog.AskOpenMovieOrImage(spec, false, true, name));
    EXPECT_EQ(spec.name[0], 0);
    EXPECT_EQ(spec.vRefNum, 0);
    EXPECT_EQ(spec.parID, 0);
    EXPECT_EQ(name.Length(), 0);

    gConfirm = true;
    // With 300 letters and the extension the path cannot fit in a spec. It is confirmed all the
    // same and so takes the alert path, while the plain cancel before it raised none: the count is
    // 1.
    gAnswer = folder + std::string(300, 'n') + ".png";
    EXPECT_FALSE(dialog.AskOpenMovieOrImage(spec, false, true, name));
    EXPECT_EQ(gAlerts, 1);
    EXPECT_EQ(spec.name[0], 0);
    EXPECT_EQ(name.Length(), 0);
}

TEST_F(FileDialogs, TheRealMovieAndImageDialogChoosesAnImage) {
    SetFileChooser(nullptr);
    const std::string path = folder + "Vega.png";
    std::ofstream(path) << "png";
    caelix_test::EnsureFrameworkClasses();
    gDialogTitles.clear();
    // No folder is remembered in this test. The answer types the full path, so it does not matter
    // in which folder the dialog opens.
    std::thread answerer(AnswerRealDialog, GetCurrentThreadId(), path, false);
    FileDialogRecord dialog;
    FSSpec spec;
    LStr255 name;
    const bool chosen = dialog.AskOpenMovieOrImage(spec, true, true, name);
    answerer.join();
    ASSERT_TRUE(chosen) << gDialogTitles;
    EXPECT_EQ(Text(name), "Vega.png");
}

TEST(SpecName, TheNamePartWithOrWithoutItsExtension) {
    struct Case {
        const char* path;
        bool drop;
        const char* name;
    };
    // Dropping the extension cuts at the first dot and not the last: "a.b.txt" becomes "a". A name
    // without a dot is left as it is.
    const Case cases[] = {
        {"C:\\sky\\a.b.txt", false, "a.b.txt"},
        {"C:\\sky\\a.b.txt", true, "a"},
        {"C:\\sky\\Andromeda", true, "Andromeda"},
    };
    for (const Case& c : cases) {
        FSSpec spec;
        MakeFileSpecFromPath(c.path, &spec);
        LStr255 name;
        GetSpecName(spec, name, c.drop);
        EXPECT_EQ(Text(name), c.name) << c.path;
    }
}

// ---- folder search ----

TEST(FileFinder, ReturnsVisibleEntriesCountsSkippedOnesAndClosesAtTheEnd) {
    const std::string folder = caelix_test::MakeScratchFolder("finder");
    std::ofstream(folder + "a.txt") << "a";
    std::ofstream(folder + "b.cxf") << "b";
    std::ofstream(folder + ".dotted") << "c";
    std::ofstream(folder + "hidden.txt") << "d";
    SetFileAttributesA((folder + "hidden.txt").c_str(), FILE_ATTRIBUTE_HIDDEN);
    CreateDirectoryA((folder + "sub").c_str(), nullptr);
    const LStr255 path = Text(folder);

    for (bool folders : {false, true}) {
        // A new finder for each mode, so the second search starts from the beginning of the
        // folder.
        TFileFinder finder;
        std::set<std::string> found;
        int16_t index = 1;
        FSSpec spec;
        bool isFolder = true;
        // index goes in and out. FindNext advances it over the entries it skips, and the caller
        // adds one for each entry returned, as the end of this loop does.
        while (finder.FindNext(&index, 0, 0, path, spec, folders, isFolder)) {
            LStr255 name;
            std::string full = FileSpecPath(spec);
            // Cutting off as many characters as the folder's path has leaves the bare name; a
            // slash marks what was reported as a folder.
            found.insert(full.substr(folder.size()) + (isFolder ? "/" : ""));
            ++index;
        }
        std::set<std::string> expected{"a.txt", "b.cxf"};
        if (folders) expected.insert("sub/");
        EXPECT_EQ(found, expected);
        // ".", "..", the dotted file, the hidden one and, without folders, the folder were
        // counted too.
        EXPECT_EQ(index, 1 + 2 + (folders ? 1 : 0) + 4 + (folders ? 0 : 1)) << folders;
    }
    // Windows refuses to recreate a hidden file unless the hidden attribute is asked for, so a
    // file left hidden could not be written again by a plain stream.
    SetFileAttributesA((folder + "hidden.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(FileFinder, AnEmptyFolderEndsAtOnceAndAMissingOneToo) {
    const std::string folder = caelix_test::MakeScratchFolder("finder-empty");
    TFileFinder finder;
    int16_t index = 1;
    FSSpec spec;
    bool isFolder = true;
    EXPECT_FALSE(finder.FindNext(&index, 0, 0, Text(folder), spec, true, isFolder));
    EXPECT_EQ(index, 3);   // "." and ".." were counted
    // The finder is reused after its first search has run out, so the missing folder is looked up
    // by an object that has already finished once. The index must be set back by hand.
    index = 1;
    EXPECT_FALSE(finder.FindNext(&index, 0, 0, Text(folder + "none\\"), spec, true, isFolder));
}

}  // namespace
