// The Go menu over a folder of saved views: names and order, sub-menus, separators, files
// not listed, a shortcut that leads back up the tree, and a document entry whose read
// fails leaving the document as it was.
#include <filesystem>
#include <fstream>

#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "framework/menus/menu.h"
#include "scene/menus/go_menu.h"
#include "scene/situation/situation.h"
#include "tests/foundation/io/win32/shortcut_test_support.h"
#include "tests/support/test_environment.h"

namespace {

class GoMenuFolder : public testing::Test {
protected:
    void SetUp() override {
        ResetGoCommandCounter();
        root = caelix_test::MakeScratchFolder("go-menu");
        for (char& c : root)
            if (c == '/') c = '\\';
        menu = std::make_unique<LMenu>(CreatePopupMenu(), nullptr, 0);
    }
    void Touch(const std::string& name) { std::ofstream(root + name) << "x"; }
    std::vector<std::string> Texts(LMenu& m) {
        std::vector<std::string> texts;
        for (int16_t i = 1; i <= m.ItemCount(); ++i) {
            LStr255 text;
            m.GetItemText(i, text);
            texts.emplace_back(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
        }
        return texts;
    }

    std::string root;
    std::unique_ptr<LMenu> menu;
    TGoMenu go;
};

TEST_F(GoMenuFolder, EntriesFollowTheirOrderPrefixes) {
    for (const char* name : {"Vega.CXF", "10_Andromeda.CXF", "2_Orion.CXF", "3_M 42 (close-up).CXF",
                             "1_Stars.old.txt", "4_-.CXF", "-7_First.CXF", "Picture.png", "Orion.CXF.#RES"})
        Touch(name);
    std::filesystem::create_directories(root + "5_Planets");
    Touch("5_Planets\\Mars.CXF");
    go.FillMenu(*menu, root);
    const std::vector<std::string> texts = Texts(*menu);
    const std::vector<std::string> expected{"First", "Stars", "Orion", "M 42 ", "", "Planets", "Andromeda", "Vega"};
    EXPECT_EQ(texts, expected);
    // Every listed file has a command, the separator's and Mars's in the sub-menu too; the
    // picture and the side file are not listed.
    EXPECT_EQ(go.GetRecords().size(), 8u);
    HMENU sub = nullptr;
    ASSERT_TRUE(menu->GetSubMenuAt(6, sub));
    char mars[16] = {0};
    GetMenuStringA(sub, 0, mars, sizeof mars, MF_BYPOSITION);
    EXPECT_STREQ(mars, "Mars");
    for (const TTranslationItem& record : go.GetRecords()) {
        EXPECT_GE(record.command, cmd_FirstGoEntry);
        EXPECT_LE(record.command, cmd_LastGoEntry);
    }
}

// The sample views shipped in the Go folder, as the build writes them.
TEST_F(GoMenuFolder, TheShippedSampleViewsAreListedInTheirOrder) {
    const std::string shipped = caelix_test::ProgramFolder() + "Shipped Views\\Go\\";
    ASSERT_TRUE(std::filesystem::is_directory(shipped)) << shipped;
    go.FillMenu(*menu, shipped);
    const std::vector<std::string> expected{"Constellations", "Bright Star Names", "Sky Grids", "Planets and Comets"};
    EXPECT_EQ(Texts(*menu), expected);
    EXPECT_EQ(go.GetRecords().size(), expected.size());
}

TEST_F(GoMenuFolder, AShortcutBackUpTheTreeIsNotFollowedAgain) {
    const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::filesystem::create_directories(root + "Deep");
    Touch("Deep\\View.CXF");
    ASSERT_TRUE(io_test::MakeShortcut(root + "Deep\\Up.lnk", root.substr(0, root.size() - 1)));
    go.FillMenu(*menu, root);
    // One listing of each real file: the shortcut names a folder already being listed.
    EXPECT_EQ(go.GetRecords().size(), 1u);
    if (SUCCEEDED(init)) CoUninitialize();
}

TEST_F(GoMenuFolder, EntriesStopWhenTheCommandNumbersRunOut) {
    for (int i = 0; i < 420; ++i) Touch("View" + std::to_string(i) + ".CXF");
    go.FillMenu(*menu, root);
    EXPECT_EQ(go.GetRecords().size(), size_t(cmd_LastGoEntry - cmd_FirstGoEntry + 1));
    EXPECT_EQ(go.GetRecords().back().command, cmd_LastGoEntry);
}

// A document that records what the command did to it.
class RecordingDocument : public TGoMenuDocument {
public:
    explicit RecordingDocument(TSituation& s) : situation(s) {}
    TSituation& GetSituation() override { return situation; }
    std::unique_ptr<TFastHandleStream> TakeSnapshot() override {
        auto stream = std::make_unique<TFastHandleStream>(2000);
        stream->WriteLong(state);
        stream->Seek(0, kStreamFromStart);
        return stream;
    }
    void RestoreSnapshot(TFastHandleStream& snapshot) override { state = snapshot.ReadLong(); }
    void ClearSelection() override {}
    void ReadDocumentFile(const FSSpec&) override {
        state = 99;   // half-read
        if (failRead) ThrowLException(-39);
    }
    void PostDocumentUndo(std::unique_ptr<TFastHandleStream>, int16_t textItem) override { undoText = textItem; }

    TSituation& situation;
    int32_t state = 1;
    bool failRead = false;
    int16_t undoText = 0;
};

TEST_F(GoMenuFolder, ADocumentThatFailsToReadIsPutBackAndNothingIsPosted) {
    Touch("1_Saved.CXF");
    go.FillMenu(*menu, root);
    ASSERT_EQ(go.GetRecords().size(), 1u);
    const int32_t command = go.GetRecords().front().command;
    TSituation situation;
    RecordingDocument document(situation);
    document.failRead = true;
    EXPECT_THROW(go.HandleCommand(command, document), LException);
    EXPECT_EQ(document.state, 1);
    EXPECT_EQ(document.undoText, 0);

    document.failRead = false;
    go.HandleCommand(command, document);
    EXPECT_EQ(document.state, 99);
    EXPECT_EQ(document.undoText, 58);
    document.undoText = 0;
    go.HandleCommand(command + 1, document);   // no such entry: nothing happens
    EXPECT_EQ(document.undoText, 0);
}

}  // namespace
