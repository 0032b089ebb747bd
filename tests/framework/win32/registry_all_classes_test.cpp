// Every class the framework registers, read from one compiled layout that names each of
// them: each object is made as its own class and no class id of the layout is left
// without a creator.
#include "framework/attachments/drawing_attachments.h"
#include "framework/commander/tab_group.h"
#include "framework/controls/bevel_button.h"
#include "framework/controls/buttons.h"
#include "framework/controls/colour_swatches.h"
#include "framework/controls/control_pane.h"
#include "framework/controls/disclosure_triangle_imp.h"
#include "framework/controls/edit_text.h"
#include "framework/controls/group_box.h"
#include "framework/controls/picture_buttons.h"
#include "framework/controls/popup_button.h"
#include "framework/controls/radio_group.h"
#include "framework/controls/scroll_bar.h"
#include "framework/controls/separator_line.h"
#include "framework/controls/static_text.h"
#include "framework/controls/tabs_control.h"
#include "framework/controls/window_theme_attachment.h"
#include "framework/panes/picture_panes.h"
#include "framework/registry/layout_creation.h"
#include "framework/views/multi_panel_view.h"
#include "framework/views/offscreen_view.h"
#include "framework/views/place_holder.h"
#include "framework/views/radio_group_view.h"
#include "framework/views/scroller_view.h"
#include "framework/windows/dialog_box.h"
#include "window_test_fixture.h"
#include "toolbox/memory_handles.h"
#include "toolbox/resource_files.h"
#include <functional>
#include <set>

namespace {

using window_test::WindowFixture;
// Checks the program registry against two compiled layouts in both directions: the class ids in
// the raw layout bytes must be registered, and a fixed list of ids must occur in those bytes. The
// first layout is then built into a window, where panes are looked up by id and tested by dynamic
// type, followed by their attachments, icon ids and commander links. The dialog class has a layout
// and a test of its own.
constexpr int16_t kEveryClass = 29975;
constexpr int16_t kEveryClassDialog = 29976;

// The table works only while a pane's id in the layout equals its class id, since one string
// serves both for the lookup and for the failure message.
struct PaneCase {
    const char* id;   // the class id, also the pane's id
    std::function<bool(LPane*)> isItsClass;
};

// Packs four characters with the first in the highest byte, so "pane" becomes 0x70616E65. The
// uint8_t casts keep a negative char from spreading its sign over the other bytes. The text must
// have at least four characters.
uint32_t IdOf(const char* text) {
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8 |
           uint8_t(text[3]);
}

// The reverse of IdOf, used to make failure messages readable.
std::string FourCCText(uint32_t id) {
    return std::string{char(id >> 24), char(id >> 16), char(id >> 8), char(id)};
}

template <class T>
std::function<bool(LPane*)> Is() {
    // The cast also accepts classes derived from T, so the entries for LPane and LView prove less
    // than those for leaf classes. A null pane gives false.
    return [](LPane* p) { return dynamic_cast<T*>(p) != nullptr; };
}

// The class ids of the objects of a compiled layout, in stream order.
std::vector<uint32_t> ClassIDsOfLayout(int16_t id) {
    // A resource that isn't found gives an empty list, not a failure; the caller's check of
    // expected ids is what then fails.
    Handle resource = GetResource(FourCC("PPob"), id);
    std::vector<uint32_t> ids;
    if (resource == nullptr) return ids;
    const auto* bytes = reinterpret_cast<const uint8_t*>(*resource);
    const size_t size = size_t(GetMemoryHandleSize(resource));
    auto read32 = [&](size_t at) {
        return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
    };
    // Starts after the two bytes that precede the first tag and goes on while a whole four-byte
    // tag is left.
    for (size_t at = 2; at + 4 <= size;) {
        const uint32_t tag = read32(at);
        at += 4;
        // Both tags are followed by a length that counts the bytes after itself, and for "objd"
        // those bytes begin with the class id. With a length of 10, the id is at at + 4 and the
        // next tag at at + 14. "comm" records are stepped over without adding an id.
        if (tag == FourCC("objd") || tag == FourCC("comm")) {
            const uint32_t length = read32(at);
            if (tag == FourCC("objd")) ids.push_back(read32(at + 4));
            at += 4 + length;
        } else if (tag == FourCC("user") || tag == FourCC("dopl")) {
            // These tags carry one four-byte value and no length. A tag not named here has no
            // data, so the next tag follows directly.
            at += 4;
        }
    }
    return ids;
}

TEST_F(WindowFixture, EveryClassOfTheLayoutIsRegisteredAndMadeAsItsOwnClass) {
    std::vector<uint32_t> ids = ClassIDsOfLayout(kEveryClass);
    // The dialog's ids are added so that "dlog", which the list below expects, can come from the
    // second layout.
    for (uint32_t id : ClassIDsOfLayout(kEveryClassDialog)) ids.push_back(id);
    for (uint32_t id : ids) EXPECT_TRUE(ProgramLayoutRegistry().Contains(id)) << FourCCText(id);
    // Every framework class is named, but the appearance that the triangle makes itself.
    const std::set<uint32_t> named(ids.begin(), ids.end());
    // Guards the loop above, which would pass without checking anything if the layouts gave no
    // ids. A class dropped from the layouts shows up here by name.
    for (const char* id : {"capt", "gchk", "gpsh", "grad", "gbox", "popm", "butn", "pane", "pict", "plac", "view",
                           "wind", "radg", "tabg", "cicn", "icnp", "txbt", "tbut", "offv", "eras", "cers", "brda", "pnta",
                           "TeRa", "rgpv", "wtha", "dlog", "cswt", "dtri", "etxt", "popb", "chbx", "tgbx", "stxt",
                           "push", "rdbt", "sepl", "bbut", "sclv", "mpvw", "tabs", "sbar"})
        EXPECT_EQ(named.count(IdOf(id)), 1u) << id;
    // This id isn't expected in the layout bytes, so its registration is checked directly.
    EXPECT_TRUE(ProgramLayoutRegistry().Contains(FourCC("idtr")));

    LWindow* window = Make(kEveryClass);
    ASSERT_NE(window, nullptr);
    // Different ids may make the same class, as "gchk" and "chbx" both make LCheckBox, so each id
    // needs its own row.
    const PaneCase panes[] = {
        {"capt", Is<LStaticText>()},       {"gchk", Is<LCheckBox>()},          {"gpsh", Is<LPushButton>()},
        {"grad", Is<LRadioButton>()},      {"gbox", Is<LTextGroupBox>()},      {"popm", Is<LPopupButton>()},
        {"butn", Is<LButton>()},           {"pane", Is<LPane>()},              {"pict", Is<LPicture>()},
        {"plac", Is<LPlaceHolder>()},      {"view", Is<LView>()},              {"icnp", Is<LIconPane>()},
        {"txbt", Is<LTextButton>()},       {"tbut", Is<LToggleButton>()},      {"offv", Is<LOffscreenView>()},
        {"TeRa", Is<TRadioButton>()},      {"rgpv", Is<LRadioGroupView>()},    {"cswt", Is<LGAColorSwatchControl>()},
        {"dtri", Is<LDisclosureTriangle>()}, {"etxt", Is<LEditText>()},        {"popb", Is<LPopupButton>()},
        {"chbx", Is<LCheckBox>()},         {"tgbx", Is<LTextGroupBox>()},      {"stxt", Is<LStaticText>()},
        {"push", Is<LPushButton>()},       {"rdbt", Is<LRadioButton>()},       {"sepl", Is<LSeparatorLine>()},
        {"bbut", Is<LBevelButton>()},      {"cicn", Is<LCicnButton>()},       {"sclv", Is<LScrollerView>()},
        {"mpvw", Is<LMultiPanelView>()},   {"tabs", Is<LTabsControl>()},       {"sbar", Is<LScrollBar>()},
    };
    for (const PaneCase& c : panes) {
        LPane* pane = window->FindPaneWithId(IdOf(c.id));
        // A pane that isn't found ends the test, while a wrong class is only noted and the
        // remaining rows still run.
        ASSERT_NE(pane, nullptr) << c.id;
        EXPECT_TRUE(c.isItsClass(pane)) << c.id;
    }
    // The triangle made its appearance through the registry.
    auto* triangle = dynamic_cast<LDisclosureTriangle*>(window->FindPaneWithId(FourCC("dtri")));
    EXPECT_NE(dynamic_cast<LGADisclosureTriangleImp*>(triangle->GetControlImp()), nullptr);
    // Icon ids 0 to 2 of a layout stand for 3000 to 3002.
    auto* icons = dynamic_cast<LCicnButton*>(window->FindPaneWithId(FourCC("cicn")));
    EXPECT_EQ(icons->GetNormalIconId(), 3000);
    EXPECT_EQ(icons->GetPushedIconId(), 3002);
    // The mapping to 3000 and up belongs to reading a layout: ids set later are kept as given, so
    // 1 stays 1 and does not become 3001.
    icons->ChangeIconIds(1, 2);
    EXPECT_EQ(icons->GetNormalIconId(), 1);
    // Each attachment went to the pane before it.
    auto onlyAttachment = [&](const char* id) -> LAttachment* {
        // Gives null unless the pane has exactly one attachment, so an attachment that landed on
        // the wrong pane fails the checks below just as a wrong class does. The array counts from
        // 1.
        const TArray<LAttachment*>* list = window->FindPaneWithId(IdOf(id))->GetAttachments();
        if (list == nullptr || list->GetCount() != 1) return nullptr;
        return list->ItemAt(1);
    };
    EXPECT_NE(dynamic_cast<LEraseAttachment*>(onlyAttachment("pane")), nullptr);
    EXPECT_NE(dynamic_cast<LColorEraseAttachment*>(onlyAttachment("pict")), nullptr);
    EXPECT_NE(dynamic_cast<LBorderAttachment*>(onlyAttachment("plac")), nullptr);
    EXPECT_NE(dynamic_cast<LPaintAttachment*>(onlyAttachment("icnp")), nullptr);
    EXPECT_NE(dynamic_cast<LWindowThemeAttachment*>(onlyAttachment("txbt")), nullptr);
    // The tab group commands the edit field; the radio group keeps one of its buttons on.
    auto* field = dynamic_cast<LEditText*>(window->FindPaneWithId(FourCC("etxt")));
    EXPECT_NE(dynamic_cast<LTabGroup*>(field->GetSuperCommander()), nullptr);
    auto* first = dynamic_cast<LControl*>(window->FindPaneWithId(FourCC("TeRa")));
    auto* second = dynamic_cast<LControl*>(window->FindPaneWithId(FourCC("TeR2")));
    // Both buttons are turned on in turn; the second must turn the first off again, which shows
    // that the group built from the layout governs the two.
    first->SetNumericValue(1);
    second->SetNumericValue(1);
    EXPECT_EQ(first->GetNumericValue(), 0);
}

TEST_F(WindowFixture, TheDialogClassMakesADialogBox) {
    for (uint32_t id : ClassIDsOfLayout(kEveryClassDialog)) EXPECT_TRUE(ProgramLayoutRegistry().Contains(id));
    LWindow* dialog = Make(kEveryClassDialog);
    ASSERT_NE(dialog, nullptr);
    // Make returns a plain window pointer, so the cast is what shows that the dialog class was
    // made.
    EXPECT_NE(dynamic_cast<LDialogBox*>(dialog), nullptr);
}

}  // namespace
