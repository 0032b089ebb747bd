// The heads-up display as a plug-in: its settings come from the preferences and go back,
// the boxes are drawn with them while it lives, and a factory reset gives the defaults
// while atoms an open panel still shows stay valid.
#include "plugins/hud/hud_plugin.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/values/value_list.h"
#include "tests/support/scene_fields.h"

namespace {

std::string Name(const TFontFace& face) {
    return std::string(reinterpret_cast<const char*>(face.GetName().TextPtr()), face.GetName().Length());
}

// Puts back the delay the display set.
struct DelayGuard {
    TSceneField<std::optional<int32_t>> saved{&TSceneServices::hoverBoxDelay, SceneServices().hoverBoxDelay};
};

TEST(HUDPlugin, ItsSettingsServeTheBoxesWhileItLivesAndReturnToThePreferences) {
    DelayGuard guard;
    const THoverBoxStyle* defaults = &GetHoverBoxStyle();
    TValueList prefs(nullptr);
    {
        THUDPlugin written;
        written.GetSettings().corner = true;
        written.GetSettings().delay = 20;
        written.GetSettings().SetValueColour(TRGBColor(0x2000, 0x4000, 0x6000));
        written.GetStyle().font.SetSize(16);
        written.GetChooserList().front()->SetChosen(false);
        written.ApplySettings();
        written.SaveSettings(prefs);
    }
    EXPECT_EQ(&GetHoverBoxStyle(), defaults);
    EXPECT_EQ(gHUDPlugin, nullptr);
    {
        THUDPlugin hud(&prefs);
        EXPECT_EQ(gHUDPlugin, &hud);
        EXPECT_EQ(&GetHoverBoxStyle(), &hud.GetStyle());
        EXPECT_TRUE(hud.GetStyle().corner);
        EXPECT_EQ(hud.GetStyle().titleColour, TRGBColor(0x1000, 0x2000, 0x3000));
        EXPECT_EQ(hud.GetStyle().font.GetSize(), 16);
        EXPECT_EQ(Name(hud.GetStyle().font), "Verdana");
        EXPECT_EQ(GetHoverBoxDelay(), 20);
        EXPECT_FALSE(hud.GetChooserList().front()->IsChosen());

        PluginInfoRecord info{};
        info.loadPermission = 1;
        hud.DoOperation(kSelOpen, &info);
        EXPECT_EQ(info.layerOrder, 60400);
        EXPECT_EQ(info.wantsWindow, 0);
        EXPECT_EQ(hud.DoOperation(99, nullptr), 0);
    }
    EXPECT_EQ(&GetHoverBoxStyle(), defaults);
}

TEST(HUDPlugin, AFactoryResetGivesTheDefaultsButKeepsThePanelsAtomsAndTheStyle) {
    DelayGuard guard;
    THUDPlugin hud(nullptr, THUDEdition{false, 'd', false});
    EXPECT_FALSE(hud.GetSettings().show);   // this edition's set-up shows no box
    hud.GetSettings().show = true;
    hud.GetSettings().delay = 90;
    hud.GetStyle().font.SetStyle(2);
    hud.GetStyle().font.SetName(LStr255("Tahoma"));
    std::shared_ptr<TChooserAtom> shown = hud.GetChooserList().front();
    hud.RestoreDefaults();
    EXPECT_FALSE(hud.GetSettings().show);
    EXPECT_EQ(GetHoverBoxDelay(), 8);
    EXPECT_EQ(Name(hud.GetStyle().font), "Verdana");
    EXPECT_EQ(hud.GetStyle().font.GetSize(), 12);
    EXPECT_EQ(hud.GetStyle().font.GetStyle(), 2);
    shown->SetChosen(!shown->IsChosen());   // still valid, no longer the display's
    EXPECT_NE(hud.GetChooserList().front().get(), shown.get());
}

}  // namespace
