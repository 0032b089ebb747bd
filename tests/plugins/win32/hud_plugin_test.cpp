// The heads-up display's settings: what the boxes are drawn with while it lives, and its
// defaults (Verdana at 12 points, no corner layout).
#include "plugins/hud/hud_plugin.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Name(const TFontFace& face) {
    return std::string(reinterpret_cast<const char*>(face.GetName().TextPtr()), face.GetName().Length());
}

TEST(HUDPlugin, ItsSettingsServeTheBoxesWhileItLives) {
    const THoverBoxStyle* defaults = &GetHoverBoxStyle();
    EXPECT_EQ(Name(defaults->font), "Verdana");
    EXPECT_EQ(defaults->font.GetSize(), 12);
    EXPECT_FALSE(defaults->corner);
    {
        THUDPlugin hud;
        EXPECT_EQ(&GetHoverBoxStyle(), &hud.GetStyle());
        hud.GetStyle().corner = true;
        hud.GetStyle().font.SetSize(20);
        hud.GetStyle().valueColour = TRGBColor(1, 2, 3);
        hud.RestoreDefaults();
        EXPECT_FALSE(hud.GetStyle().corner);
        EXPECT_EQ(hud.GetStyle().font.GetSize(), 12);
        EXPECT_EQ(Name(hud.GetStyle().font), "Verdana");
        EXPECT_TRUE(hud.GetStyle().valueColour == defaults->valueColour);
    }
    EXPECT_EQ(&GetHoverBoxStyle(), defaults);
}

}  // namespace
