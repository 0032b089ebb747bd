// Font popups in a real window: the installed families enumerated once at start-up, listed in
// the system's order after menu 706's own items, the same in every popup; selection by exact
// name with the default family as fallback; and the label options reading and selecting the
// label font through the popup of their label view.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "panels/widgets/font_popup.h"
#include "render/port/font_face.h"
#include "scene/options/options.h"
#include "tests/support/scene_fields.h"
#include "tests/framework/win32/window_test_fixture.h"
#include "toolbox/menu_resources.h"

namespace {

constexpr int16_t kFontPopupsLayout = 29980;
constexpr PaneIDT kLabelView = 20080;
constexpr PaneIDT kLabelFontPopup = 20061;


class Heard : public LListener {
public:
    void ReceiveMessage(TMessage* message) override {
        if (message->GetNumber() != msg_BroadcasterDied) values.push_back(message->GetFirstValue());
    }
    std::vector<intptr_t> values;
};

class FontPopups : public window_test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        BuildFontMenu();
        RegisterFontPopupClass();
        window = Make(kFontPopupsLayout);
        ASSERT_NE(window, nullptr);
        window->ShowPane();
        popup = dynamic_cast<TFontPopup*>(window->FindPaneWithId(FourCC("font")));
        ASSERT_NE(popup, nullptr);
    }
    static std::vector<std::string> Items(const TFontPopup& p) {
        std::vector<std::string> items;
        LStr255 text;
        for (int16_t i = 1; i <= p.ItemCount(); ++i) {
            p.GetItemText(i, text);
            items.push_back(ToStdString(text));
        }
        return items;
    }
    // The item number of a family, 0 when not listed.
    int16_t ItemOf(const std::string& family) const {
        const std::vector<std::string> items = Items(*popup);
        auto found = std::find(items.begin(), items.end(), family);
        return found == items.end() ? 0 : int16_t(found - items.begin() + 1);
    }

    LWindow* window = nullptr;
    // The program's start gives the option sets these hooks.
    TSceneField<TFontPaneHooks> fontPanes{&TSceneServices::fontPanes, FontPopupPaneHooks()};
    TFontPopup* popup = nullptr;
};

TEST_F(FontPopups, ThePopupListsTheInstalledFamiliesAfterTheMenusOwnItems) {
    const MenuResource& menu = FontPopupMenu();
    EXPECT_EQ(menu.id, kFontMenuID);
    const std::vector<std::string> items = Items(*popup);
    EXPECT_EQ(items, menu.items);
    EXPECT_GT(items.size(), 2u);
    EXPECT_NE(ItemOf("Liberation Sans"), 0);
    EXPECT_EQ(popup->GetMinValue(), 1);
    EXPECT_EQ(popup->GetMaxValue(), int32_t(items.size()));
    // A popup made later shows the same families in the same order.
    LWindow* second = Make(kFontPopupsLayout);
    ASSERT_NE(second, nullptr);
    auto* later = dynamic_cast<TFontPopup*>(second->FindPaneWithId(FourCC("font")));
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(Items(*later), items);
}

TEST_F(FontPopups, ANameSelectsItsFamilyExactlyElseTheDefaultFamily) {
    const int16_t liberation = ItemOf("Liberation Sans");
    ASSERT_NE(liberation, 0);
    const int16_t other = liberation == 1 ? 2 : 1;
    popup->SetNumericValue(other);
    Heard heard;
    popup->AttachListener(&heard);
    popup->SelectFontByName(LStr255("Liberation Sans"));
    EXPECT_EQ(popup->GetNumericValue(), liberation);
    EXPECT_EQ(heard.values, std::vector<intptr_t>{liberation}) << "a selection by name is announced";
    EXPECT_EQ(popup->GetSelectedFontNumber(), FindFontFamily(LStr255("Liberation Sans")));
    EXPECT_NE(popup->GetSelectedFontNumber(), 0);
    popup->DetachListener(&heard);

    // Letter case counts; an empty or unknown name falls back to the default family when it
    // is listed, else the selection stays.
    const int16_t fallback = ItemOf(ToStdString(DefaultFamilyName()));
    for (const char* name : {"liberation sans", "", "No Such Family"}) {
        popup->SelectFontByName(LStr255("Liberation Sans"));
        popup->SelectFontByName(LStr255(name));
        EXPECT_EQ(popup->GetNumericValue(), fallback != 0 && fallback != liberation ? fallback : liberation)
            << '"' << name << '"';
    }
}

TEST_F(FontPopups, TheLabelOptionsTakeTheChosenFamilyAndShowTheirOwn) {
    const int16_t sans = ItemOf("Liberation Sans"), serif = ItemOf("Liberation Serif");
    ASSERT_TRUE(sans != 0 && serif != 0);
    auto* labelFonts = dynamic_cast<TFontPopup*>(window->FindPaneWithId(kLabelFontPopup));
    ASSERT_NE(labelFonts, nullptr);
    TLabelOptions labels;
    labels.SetLabelViewPaneId(int32_t(kLabelView));
    labels.AttachPanes(*window);
    // A choice in the popup, as the user's selection announces it.
    labelFonts->SetNumericValue(serif);
    EXPECT_EQ(ToStdString(labels.GetTextStyle().name), "Liberation Serif");
    EXPECT_EQ(labels.GetTextStyle().kind, TLabelOptions::TextStyle::kNamedFamily);
    // The set shows its family, without taking its own write back.
    labels.GetTextStyle().SetName(LStr255("Liberation Sans"));
    labels.UpdatePanes(*window);
    EXPECT_EQ(labelFonts->GetNumericValue(), sans);
    EXPECT_EQ(ToStdString(labels.GetTextStyle().name), "Liberation Sans");
    // Another popup's message with the same number is not a font choice of this set.
    TMessage stranger(int32_t(kLabelFontPopup), serif, 0);
    labels.ReceiveMessage(&stranger);
    EXPECT_EQ(ToStdString(labels.GetTextStyle().name), "Liberation Sans");
}

}  // namespace
