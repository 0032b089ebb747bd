// The link editor as a user meets it: a dialog made from its layout, showing the link's
// title and address, its fields changed through the edit controls and its buttons clicked.
#include "plugins/builtin_links/enclosure_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plugins/links/enclosures.h"
#include "tests/framework/win32/window_test_fixture.h"
#include "toolbox/sound.h"

namespace {

// RecordSound is a free function with no object to write to, so the ids go to a global, which
// SetUp empties to keep one test's sounds out of the next.
std::vector<int16_t> gSounds;
void RecordSound(int16_t id) { gSounds.push_back(id); }

std::string Title(const TEnclosure& link) {
    LStr255 title;
    link.GetTitle(title);
    return std::string(reinterpret_cast<const char*>(title.TextPtr()), title.Length());
}

// The bytes are taken by length, so a zero byte inside the text would show in the comparison
// instead of ending it early.
std::string Text(const TTEXTEnclosure& link) {
    return std::string(reinterpret_cast<const char*>(link.GetTextBytes()), size_t(link.GetTextLength()));
}

class LinkEditor : public window_test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        RegisterEnclosureEditorClass();
        gSounds.clear();
        SetSoundPlayer(&RecordSound);
    }
    void TearDown() override {
        SetSoundPlayer(nullptr);
        WindowFixture::TearDown();
    }
    // A stored link of the user's: not changed until edited.
    static TURLEnclosure MakeLink(const std::string& text) {
        // The link is filled, flattened and read back from its bytes, because the tests need one
        // that starts out not dirty; the OK test asserts this before it edits. The vector copies
        // the bytes before their owner is released at the end of the lambda.
        const std::vector<uint8_t> block = [&] {
            TURLEnclosure made(0x51, true);
            made.SetObjectName(LStr255("Vega"));
            made.SetTitle(LStr255("Old title"));
            made.SetText(text.data(), int32_t(text.size()));
            int32_t size = 0;
            auto bytes = made.Flatten(size);
            return std::vector<uint8_t>(bytes.get(), bytes.get() + size);
        }();
        return TURLEnclosure(block.data(), int32_t(block.size()), 0x51, true);
    }
    // The parameter type takes a literal of exactly four characters plus its end mark, so an id of
    // another length does not compile.
    std::string FieldText(TEnclosureEditor& editor, const char (&id)[5]) {
        LPane* pane = editor.FindPaneWithId(PaneIDT(FourCC(id)));
        if (pane == nullptr) return "<none>";
        std::vector<char> text(40000);
        GetWindowTextA(pane->GetNativeWindow(), text.data(), int(text.size()));
        return text.data();
    }
    void Type(TEnclosureEditor& editor, const char (&id)[5], const std::string& text) {
        LPane* pane = editor.FindPaneWithId(PaneIDT(FourCC(id)));
        ASSERT_NE(pane, nullptr) << id;
        SendMessageA(pane->GetNativeWindow(), WM_SETTEXT, 0, LPARAM(text.c_str()));
    }
    // The click is posted and then pumped, so it is handled from the message loop. After OK or
    // Cancel the editor has closed, and its reference must not be used again.
    void Click(TEnclosureEditor& editor, PaneIDT id) {
        LPane* pane = editor.FindPaneWithId(id);
        ASSERT_NE(pane, nullptr) << id;
        PostMessageA(pane->GetNativeWindow(), BM_CLICK, 0, 0);
        caelix_test::PumpPending();
    }
    // The pointer is compared but not followed, so a closed editor can be asked about.
    static bool IsOpen(const TEnclosureEditor* editor) {
        const std::vector<LWindow*> windows = LWindow::GetWindowList();
        return std::find(windows.begin(), windows.end(), editor) != windows.end();
    }
};

const std::string kOldAddress = "https://example.org/stars/vega";

TEST_F(LinkEditor, OKTakesTheTitleAndAHundredByteAddressAndMarksTheLinkChanged) {
    TURLEnclosure link = MakeLink(kOldAddress);
    ASSERT_FALSE(link.IsDirty());
    TEnclosureEditor* editor = TEnclosureEditor::Open(&link, nullptr);
    ASSERT_NE(editor, nullptr);
    caelix_test::PumpPending();
    EXPECT_EQ(FieldText(*editor, "Titl"), "Old title");
    EXPECT_EQ(FieldText(*editor, "URLe"), kOldAddress);

    std::string address = "https://example.org/";
    // The start is 20 bytes long, so 80 letters are added.
    address.append(100 - address.size(), 'v');
    Type(*editor, "Titl", "Vega in the Lyre");
    Type(*editor, "URLe", address);
    Click(*editor, 900);

    EXPECT_FALSE(IsOpen(editor));
    EXPECT_EQ(Title(link), "Vega in the Lyre");
    EXPECT_EQ(Text(link), address);
    EXPECT_TRUE(link.IsDirty());
    // Equality with a list of one also shows that the sound played once and no other came with it.
    EXPECT_EQ(gSounds, std::vector<int16_t>{kLinkEditedSound});
}

TEST_F(LinkEditor, ALinkWithATextOf240BytesOrMoreGetsOnlyItsNewTitle) {
    // The two lengths next to the limit show where it lies: 239 bytes are replaced, 240 stay. Each
    // pass closes its editor with OK before its link goes out of scope.
    for (size_t length : {239u, 240u, 300u}) {
        SCOPED_TRACE(length);
        const std::string text = "https://example.org/" + std::string(length - 20, 'x');
        TURLEnclosure link = MakeLink(text);
        TEnclosureEditor* editor = TEnclosureEditor::Open(&link, nullptr);
        ASSERT_NE(editor, nullptr);
        Type(*editor, "Titl", "New");
        Type(*editor, "URLe", "https://example.org/short");
        Click(*editor, 900);
        EXPECT_EQ(Title(link), "New");
        EXPECT_EQ(Text(link), length < 240 ? "https://example.org/short" : text);
    }
}

TEST_F(LinkEditor, CancelChangesNothingAndPlaysItsSound) {
    TURLEnclosure link = MakeLink(kOldAddress);
    TEnclosureEditor* editor = TEnclosureEditor::Open(&link, nullptr);
    ASSERT_NE(editor, nullptr);
    // Both fields are changed before Cancel, so the test fails if typing alone writes to the link.
    Type(*editor, "Titl", "Not kept");
    Type(*editor, "URLe", "https://example.org/not-kept");
    Click(*editor, 901);
    EXPECT_FALSE(IsOpen(editor));
    EXPECT_EQ(Title(link), "Old title");
    EXPECT_EQ(Text(link), kOldAddress);
    EXPECT_FALSE(link.IsDirty());
    EXPECT_EQ(gSounds, std::vector<int16_t>{kLinkEditCancelledSound});
}

}  // namespace
