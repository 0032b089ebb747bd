// Modules that fault or throw in their calls, or answer an interface version the host does not
// run: the program goes on, names them, and keeps a failed one off at the next starts until
// the user turns it on or its file changes.
#include "plugins/host/plugin_manager.h"

#include "framework/winproc/plugin_seam.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"
#include "tests/plugins/win32/module_program_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

namespace {

using program_test::gSeams;


class PluginFailures : public program_test::ModuleProgramRun {
protected:
    void Install(const std::string& as, const std::string& built = "probe_plugin.dll") {
        ModuleProgramRun::Install(built, as);
    }
    void Restart() {
        application.reset();
        gSeams.alerts.clear();
        gSeams.explanations.clear();
        StartFront();
    }
    static int32_t Told(const std::string& text) {
        return int32_t(std::count(gSeams.alerts.begin(), gSeams.alerts.end(), text));
    }
    static bool Explained(const std::string& text) {
        return std::find(gSeams.explanations.begin(), gSeams.explanations.end(), text) != gSeams.explanations.end();
    }
    // A frame that draws stars, so that the layers call the draw hooks.
    void DrawStars() {
        for (const char* name : {"Stars.dat", "Star Regions.tbl", "Hipparcos Index.tbl", "StarImageFULL.pct"})
            std::filesystem::copy_file(caelix_test::ProgramFolder() + name, DataFolder() + name,
                                       std::filesystem::copy_options::skip_existing);
    }
    void DrawFrame() {
        TScene* scene = Docs()[0]->GetScene();
        Docs()[0]->GetSituation()->GetTime()->SetJulianDay(2451545.5, false);
        scene->SetFieldOfView(40.0 * 3.14159265358979323846 / 180.0, false);
        TCartesian orion;
        orion.SetFromSpherical(TSpherical(83.8 * 3.14159265358979323846 / 180.0, 0.0, 1.0));
        scene->GetProjector().SetGazeDirection(4, orion, true);
        scene->DrawNow();
    }
};

constexpr const char* kFailing[] = {"crashopen", "throwopen", "crashdraw", "crashgo", "crashhook"};

TEST_F(PluginFailures, AFaultInAnyCallStopsOnlyThatModuleAndNamesIt) {
    for (const char* name : kFailing) Install(std::string(name) + ".plug");
    Install("probe.plug");
    DrawStars();
    StartFront();
    ASSERT_FALSE(Docs().empty());
    // Faults in the handshake: not listed, the start went on.
    EXPECT_EQ(Named(L"crashopen"), nullptr);
    EXPECT_EQ(Named(L"throwopen"), nullptr);
    TExternalPlugin* draw = Named(L"crashdraw");
    TExternalPlugin* go = Named(L"crashgo");
    TExternalPlugin* hook = Named(L"crashhook");
    ASSERT_NE(draw, nullptr);
    ASSERT_NE(go, nullptr);
    ASSERT_NE(hook, nullptr);
    // Nothing is told inside the start or a frame; the main loop tells it afterwards.
    EXPECT_EQ(Told("The plug-in crashopen.plug stopped working and has been turned off."), 0);

    DrawFrame();
    EXPECT_EQ(draw->GetFailedSelector(), kSelLayerDraw);
    EXPECT_EQ(hook->GetFailedSelector(), kSelRegisterHooks);
    EXPECT_TRUE(UPlugins::Get()->HandleCommand(5651 + go->GetNumber(), nullptr));
    EXPECT_EQ(go->GetFailedSelector(), kSelGoItem);
    EXPECT_EQ(gPluginCallDepth, 0);
    // The next frame no longer reaches the failed modules; the healthy one goes on.
    DrawFrame();
    TExternalPlugin* probe = Named(L"probe.plug");
    ASSERT_NE(probe, nullptr);
    EXPECT_FALSE(probe->HasFailed());

    UPlugins::Get()->ReportFailures();
    for (const char* name : kFailing)
        EXPECT_EQ(Told("The plug-in " + std::string(name) + ".plug stopped working and has been turned off."), 1)
            << name;
    EXPECT_TRUE(Explained("It failed in call 10 (C0000005); Caelix stopped it there and goes on. It is not loaded "
                          "again until you turn it back on at a start."))
        << testing::PrintToString(gSeams.explanations);
    UPlugins::Get()->ReportFailures();
    EXPECT_EQ(Told("The plug-in crashgo.plug stopped working and has been turned off."), 1);   // told once
}

TEST_F(PluginFailures, AFailedModuleStaysOffUntilTurnedOnOrReplaced) {
    Install("crashgo.plug");
    StartFront();
    TExternalPlugin* go = Named(L"crashgo");
    ASSERT_NE(go, nullptr);
    UPlugins::Get()->HandleCommand(5651 + go->GetNumber(), nullptr);
    ASSERT_TRUE(go->HasFailed());

    // Asked at the next start, Keep Off being the default: not loaded.
    Restart();
    EXPECT_EQ(Told("The plug-in crashgo.plug was turned off after it stopped working."), 1);
    EXPECT_EQ(Named(L"crashgo"), nullptr);

    // Turned on (the question comes before the warning about the program's name): loaded
    // again, and no longer asked about at the start after.
    gSeams.answers = {kAlertAnswerCancel};
    Restart();
    EXPECT_NE(Named(L"crashgo"), nullptr);
    gSeams.answers.clear();
    Restart();
    EXPECT_EQ(Told("The plug-in crashgo.plug was turned off after it stopped working."), 0);

    // Failed again, then replaced by a new copy of its file (the failed one stays loaded, so
    // it is moved aside): loaded without a question.
    go = Named(L"crashgo");
    ASSERT_NE(go, nullptr);
    UPlugins::Get()->HandleCommand(5651 + go->GetNumber(), nullptr);
    const std::string path = mProgram + "Plug-ins/crashgo.plug";
    std::filesystem::rename(path, mProgram + "crashgo.old");
    Install("crashgo.plug");
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::hours(1));
    Restart();
    EXPECT_EQ(Told("The plug-in crashgo.plug was turned off after it stopped working."), 0);
    EXPECT_NE(Named(L"crashgo"), nullptr);
}

TEST_F(PluginFailures, AnInterfaceVersionTheHostDoesNotRunIsRefusedNamingBoth) {
    for (const char* name : {"version99.plug", "version0.plug", "version-5.plug", "version8.plug"}) Install(name);
    StartFront();
    struct Case {
        const wchar_t* file;
        const char* told;
    };
    const Case refused[] = {
        {L"version99", "The plug-in version99.plug was built for plug-in interface version 99, which Caelix cannot run."},
        {L"version0", "The plug-in version0.plug was built for plug-in interface version 0, which Caelix cannot run."},
        {L"version-5", "The plug-in version-5.plug was built for plug-in interface version -5, which Caelix cannot run."},
    };
    for (const Case& c : refused) {
        EXPECT_EQ(Named(c.file), nullptr);
        EXPECT_EQ(Told(c.told), 1) << c.told;
    }
    EXPECT_TRUE(Explained("Caelix runs plug-ins of interface versions 1 to 9."));
    ASSERT_NE(Named(L"version8"), nullptr);
    EXPECT_EQ(Named(L"version8")->GetInterfaceVersion(), 8);
}

TEST_F(PluginFailures, AModuleThatCannotRunIsNamedWithWhatItLacks) {
    // A long name is shortened in its middle so that the message keeps its end.
    const std::string longName = "i-" + std::string(170, 'x') + "-end.plug";
    Install(longName, "probe_plugin32.dll");
    Install("f Probe PLUG-IN");
    Install("g-noentry.plug", "modules\\no_entry_plugin.dll");
    Install("h-needy.plug", "modules\\needy_plugin.dll");
    StartFront();
    // A name without a dot is loaded as it stands (the loader would look for ".dll").
    EXPECT_NE(Named(L"f Probe PLUG-IN"), nullptr);
    EXPECT_EQ(Told("The plug-in f Probe PLUG-IN could not be loaded."), 0);
    // Kept, but the user learns it can do nothing.
    EXPECT_EQ(Told("The plug-in g-noentry.plug has no DoOperation function, so it can do nothing."), 1);
    ASSERT_NE(Named(L"g-noentry"), nullptr);
    EXPECT_FALSE(Named(L"g-noentry")->HasEntryPoint());
    EXPECT_EQ(Told("The plug-in h-needy.plug could not be loaded: it needs needed_helper.dll, which is neither in "
                   "its folder nor in the system."),
              1);
    EXPECT_EQ(Named(L"h-needy"), nullptr);
    const auto told32 = std::find_if(gSeams.alerts.begin(), gSeams.alerts.end(),
                                     [](const std::string& a) { return a.find("is a 32-bit module") != std::string::npos; });
    ASSERT_NE(told32, gSeams.alerts.end());
    EXPECT_TRUE(told32->starts_with("The plug-in i-xxx")) << *told32;
    EXPECT_NE(told32->find("...xx"), std::string::npos) << *told32;
    EXPECT_TRUE(told32->ends_with("x-end.plug is a 32-bit module and cannot run in this version of Caelix.")) << *told32;
}

}  // namespace
