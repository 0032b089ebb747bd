// The About window of the running program: opened from the Help menu's command with the
// edition's version, one at a time, closed by its OK button.
#include <gtest/gtest.h>

#include "app/program/run_program.h"
#include "framework/controls/control.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

class AboutWindow : public ProgramRun {};

std::string CaptionOf(LWindow* window, PaneIDT id) {
    LPane* pane = window->FindPaneWithId(id);
    if (pane == nullptr) return "";
    LStr255 caption;
    pane->GetCaption(caption);
    return Text(caption);
}

TEST_F(AboutWindow, ShowsTheVersionOnceAndClosesWithItsButton) {
    Start();
    EXPECT_EQ(application->GetAboutWindow(), nullptr);
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    unsigned char text[256] = {0};
    application->GetCommandStatus(cmd_About, enabled, usesMark, mark, text);
    EXPECT_TRUE(enabled);

    ASSERT_TRUE(application->HandleCommand(cmd_About, nullptr));
    LWindow* about = application->GetAboutWindow();
    ASSERT_NE(about, nullptr);
    const HWND native = about->GetWindowHandle();
    EXPECT_TRUE(IsWindowVisible(native));
    LStr255 version;
    TProduct::Get(false)->GetVersionString(version);
    // The version text says "Version" itself; the heading names the edition as the Help menu does.
    EXPECT_EQ(CaptionOf(about, PaneIDT(0x32323232)), Text(version));   // '2222'
    EXPECT_EQ(Text(version).rfind("Version ", 0), 0u);
    EXPECT_EQ(Text(version).find("Version", 1), std::string::npos);
    EXPECT_EQ(CaptionOf(about, PaneIDT(0x31313131)), "Caelix Ferrow");   // '1111'
    // The licences of the constellation art, the alternate figures and OpenNGC ask for credit.
    EXPECT_NE(CaptionOf(about, PaneIDT(0x41727477)).find("Free Art License"), std::string::npos);   // 'Artw'
    EXPECT_NE(CaptionOf(about, PaneIDT(0x46696773)).find("CC BY-SA 4.0"), std::string::npos);       // 'Figs'
    EXPECT_NE(CaptionOf(about, PaneIDT(0x4E674372)).find("OpenNGC (CC BY-SA 4.0)"), std::string::npos);   // 'NgCr'
    // Asked again, the open window stays the only one.
    application->HandleCommand(cmd_About, nullptr);
    EXPECT_EQ(application->GetAboutWindow(), about);

    auto* ok = dynamic_cast<LControl*>(about->FindPaneWithId(900));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->IsVisible());
    ok->FakeClickOnPart(kControlPartForKeys);
    EXPECT_EQ(application->GetAboutWindow(), nullptr);
    EXPECT_FALSE(IsWindow(native));
    // And it opens again.
    application->HandleCommand(cmd_About, nullptr);
    EXPECT_NE(application->GetAboutWindow(), nullptr);
}

}  // namespace
