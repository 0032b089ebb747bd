// The plug-in host with real modules: the test module copied into the plug-ins folder under
// names that make it answer differently, loaded by the program's own start.
#include "plugins/exports/export_context.h"

#include "framework/winproc/plugin_seam.h"
#include "foundation/messaging/command_status.h"
#include "foundation/time/flowing_time.h"
#include "location/planet_location.h"
#include "plugins/bridge/plugin_ids.h"
#include "plugins/host/plugin_layer.h"
#include "plugins/host/plugin_manager.h"
#include "plugins/host/plugin_window.h"
#include "framework/panes/pane_types.h"
#include "scene/pane/scene.h"
#include "scene/view/projector.h"
#include "scene/situation/situation.h"
#include "stars/layer/star_layer.h"
#include "tests/app/win32/program_run_support.h"
#include "tests/plugins/win32/module_program_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace {

using program_test::gSeams;

struct DepthRaised {
    DepthRaised() { ++gPluginCallDepth; }
    ~DepthRaised() { --gPluginCallDepth; }
};

// The built-in plug-ins (the heads-up display, the links and the diagram) are always there:
// they come before the modules and register two hooks between them.
constexpr int32_t kBuiltInPlugins = 3;
// Added to the modules' own hooks when the tables are counted: with two module hooks the handshake
// test expects 2 + 2 = 4.
constexpr int32_t kBuiltInHooks = 2;

// The layer of a loaded module, not of a built-in plug-in.
TLayer* FindPluginLayer(TScene* scene) {
    // Takes the first match in layer order and gives nullptr when there is none. The last cast is
    // what leaves the built-in plug-ins out. With several modules that own layers it would not
    // tell them apart, so the tests that call it install a single module.
    TSituation* situation = scene->GetSituation();
    for (int32_t i = 0; i < situation->CountLayers(); ++i)
        if (auto* layer = dynamic_cast<TPluginLayer*>(situation->GetLayer(i)))
            if (auto* handler = dynamic_cast<TPluginLH*>(layer->GetHandler()))
                if (dynamic_cast<TExternalPlugin*>(handler->GetPlugin()) != nullptr) return layer;
    return nullptr;
}

// A test copies modules with Install, then calls StartFront, which loads them; a copy made after
// the start would not be seen. The test then acts on the program and asks the module, through its
// Probe exports, what it was told. Checks thus rest on what crossed into the module as well as on
// the host's own state.
class PluginHost : public program_test::ModuleProgramRun {
protected:
    // Five files of which two stay loaded, a and c. The endings differ in case and form on
    // purpose, since the host has to accept .plug, .PLUG-IN and .Plug alike.
    void InstallUsual() {
        Install("probe_plugin.dll", "a-probe-floating.plug");
        Install("probe_plugin.dll", "b-refused.PLUG-IN");
        Install("probe_plugin.dll", "c-probe.Plug");
        // This ending is no plug-in's: the file gets no number and no run-name warning, so the
        // four warnings expected later belong to a, b, c and e.
        Install("probe_plugin.dll", "d-probe.dll");
        Install("probe_plugin32.dll", "e-probe32.plug");
    }
    // F has to match the export's real signature, because the cast silences the compiler. The
    // address is looked up in this plug-in's own module, since every copy of the DLL keeps its own
    // counters and log. The name must be one the module exports; GetProcAddress gives null for
    // others.
    template <class F>
    static F Probe(TExternalPlugin* plugin, const char* name) {
        return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(plugin->GetModule(), name)));
    }
    // A copy of the module's log of received selectors, oldest first. The copy does not grow with
    // later calls, so a test that wants what followed an action notes the size before it and reads
    // a new copy afterwards.
    static std::vector<int32_t> Selectors(TExternalPlugin* plugin) {
        auto count = Probe<int32_t (*)()>(plugin, "ProbeCount");
        auto at = Probe<int32_t (*)(int32_t)>(plugin, "ProbeSelector");
        std::vector<int32_t> out;
        for (int32_t i = 0; i < count(); ++i) out.push_back(at(i));
        return out;
    }
    // Compares the whole text, so a changed word or full stop in an alert fails the test.
    bool Alerted(const std::string& text) const {
        return std::find(gSeams.alerts.begin(), gSeams.alerts.end(), text) != gSeams.alerts.end();
    }
};

TEST_F(PluginHost, ModulesAreNumberedAndRefusedOnesNamedAndUnloaded) {
    InstallUsual();
    StartFront();
    UPlugins* manager = UPlugins::Get();
    ASSERT_NE(manager, nullptr);
    // 3 built-in + 2 loaded = 5: the refused module and the 32-bit one must not stay in the list.
    ASSERT_EQ(manager->CountPlugins(), kBuiltInPlugins + 2);
    TExternalPlugin* floating = Named(L"a-probe-floating");
    TExternalPlugin* regular = Named(L"c-probe");
    ASSERT_NE(floating, nullptr);
    ASSERT_NE(regular, nullptr);
    // Three numbers went to modules; the refused one's stays unused.
    std::set<int16_t> numbers = {floating->GetNumber(), regular->GetNumber()};
    // Finds the gap without assuming a load order. If the floating module has 1 and the regular
    // one 3, only 2 is missing from the set and the loop leaves unused at 2.
    int16_t unused = 0;
    for (int16_t n = 1; n <= 3; ++n)
        if (numbers.count(n) == 0) unused = n;
    ASSERT_NE(unused, 0);
    EXPECT_EQ(manager->FindPlugin(unused), nullptr);
    // A command is a base plus the plug-in's number, so with 2 unused these are 5602 and 5653. A
    // number whose module is gone must leave the command unhandled instead of reaching a
    // neighbour.
    EXPECT_FALSE(manager->HandleCommand(5600 + unused, nullptr));
    EXPECT_FALSE(manager->HandleCommand(5651 + unused, nullptr));
    // The other windows step aside around the call and redraw after it: the selector is
    // among those that followed the command.
    auto sentAfter = [](TExternalPlugin* plugin, size_t from, int32_t selector) {
        // The start is clamped to the log's length, so a log that became shorter gives an empty
        // search instead of an iterator past the end.
        const std::vector<int32_t> all = Selectors(plugin);
        return std::find(all.begin() + std::min(from, all.size()), all.end(), selector) != all.end();
    };
    // Noted before the command, because the module may have received the same selector earlier.
    size_t before = Selectors(regular).size();
    EXPECT_TRUE(manager->HandleCommand(5600 + regular->GetNumber(), nullptr));
    EXPECT_TRUE(sentAfter(regular, before, kSelAbout));
    before = Selectors(floating).size();
    EXPECT_TRUE(manager->HandleCommand(5651 + floating->GetNumber(), nullptr));
    EXPECT_TRUE(sentAfter(floating, before, kSelGoItem));

    // The refused module and the 32-bit one are named and not left loaded.
    const std::string folder = mProgram + "Plug-ins\\";
    // The full path is needed: all copies stem from the same DLL, and only the path tells which of
    // them is meant. Null means that no module of that path is mapped in the process.
    EXPECT_EQ(GetModuleHandleA((folder + "b-refused.PLUG-IN").c_str()), nullptr);
    EXPECT_EQ(GetModuleHandleA((folder + "e-probe32.plug").c_str()), nullptr);
    EXPECT_EQ(GetModuleHandleA((folder + "d-probe.dll").c_str()), nullptr);
    EXPECT_TRUE(Alerted("The plug-in b-refused.PLUG-IN did not agree to run and has been unloaded."));
    EXPECT_TRUE(Alerted("The plug-in e-probe32.plug is a 32-bit module and cannot run in this version of Caelix."));
    // The tests run under another program name: each module is preceded by that warning.
    EXPECT_EQ(std::count(gSeams.alerts.begin(), gSeams.alerts.end(),
                         "Caelix is not running under its own file name."),
              4);
}

TEST_F(PluginHost, TheHandshakeAndHookRegistrationReachTheModule) {
    InstallUsual();
    StartFront();
    TExternalPlugin* floating = Named(L"a-probe-floating");
    TExternalPlugin* regular = Named(L"c-probe");
    ASSERT_NE(floating, nullptr);
    ASSERT_NE(regular, nullptr);
    // A window resource of 9000 reads as 3004; floating and regular windows differ.
    EXPECT_EQ(floating->GetWishes().windowResourceId, 3004);
    EXPECT_EQ(floating->GetWishes().windowAttributes, 0x58580000u);
    EXPECT_EQ(regular->GetWishes().windowAttributes, 0x18500000u);
    EXPECT_EQ(program_test::Text(regular->GetWishes().aboutItem), "About Probe");
    const std::vector<int32_t> opened = Selectors(regular);
    // Stops the test before the log is indexed if the module heard too little.
    ASSERT_GE(opened.size(), 3u);
    EXPECT_EQ(opened[0], kSelOpen);
    EXPECT_EQ(std::count(opened.begin(), opened.end(), kSelRegisterHooks), 2);
    // The tables count over all plug-ins, built-in and loaded, hence the sum.
    EXPECT_EQ(UPlugins::Get()->GetHookTables().CountHooks(), kBuiltInHooks + 2);
}

TEST_F(PluginHost, CallBacksPassTheGuardOnlyFromTheIdleCall) {
    Install("probe_plugin.dll", "probe.plug");
    // The star data has to be in its folder before the start; without stars to draw, the hook
    // counts below would prove nothing.
    for (const char* name : {"Stars.dat", "Star Regions.tbl", "Hipparcos Index.tbl", "StarImageFULL.pct"})
        std::filesystem::copy_file(caelix_test::ProgramFolder() + name, DataFolder() + name);
    StartFront();
    TExternalPlugin* probe = Named(L"probe.plug");
    ASSERT_NE(probe, nullptr);
    ASSERT_EQ(TCaelixDoc::GetDocuments().size(), 1u);
    // Gives the code that the module got back from its guarded call during the selector passed in,
    // so one run can compare the drawing call with the idle call.
    auto result = Probe<int32_t (*)(int32_t)>(probe, "ProbeResult");
    auto julianDay = Probe<double (*)()>(probe, "ProbeJulianDay");
    auto predicates = Probe<int32_t (*)()>(probe, "ProbePredicateCalls");

    // A frame sends the before-drawing call at depth 0: the guarded call is refused.
    TScene* scene = TCaelixDoc::GetDocuments()[0]->GetScene();
    ASSERT_NE(scene, nullptr);
    auto hookCalls = Probe<int32_t (*)()>(probe, "ProbeHookCalls");
    // Orion at midnight at the home place, so that the frame draws stars.
    TCaelixDoc::GetDocuments()[0]->GetSituation()->GetTime()->SetJulianDay(2451545.5, false);
    // Angles are in radians: the field of 40 degrees is about 0.698, and the right ascension of
    // 83.8 degrees about 1.463.
    scene->SetFieldOfView(40.0 * 3.14159265358979323846 / 180.0, false);
    TCartesian orion;
    orion.SetFromSpherical(TSpherical(83.8 * 3.14159265358979323846 / 180.0, 0.0, 1.0));
    scene->GetProjector().SetGazeDirection(4, orion, true);
    // The first frame only sets the baseline. The module's counters run on from frame to frame, so
    // the second frame is measured as a difference from the values read between the two.
    scene->DrawNow();
    const int32_t asked = predicates();
    const int32_t hooked = hookCalls();
    scene->DrawNow();
    EXPECT_EQ(result(kSelBeforeDraw), kCxNotInPluginCall);
    EXPECT_EQ(predicates(), asked + 1);   // the hook's predicate is asked once per frame
    // The hook sees every star the frame drew, and only those.
    auto* stars = dynamic_cast<TStarLayer*>(scene->GetSituation()->FindLayer(kStarKindId));
    ASSERT_NE(stars, nullptr);
    EXPECT_GT(stars->GetStarsDrawn(), 0);
    // Both sides speak of the second frame. Another draw between reading hooked and this line
    // would add its calls to the left side alone.
    EXPECT_EQ(hookCalls() - hooked, stars->GetStarsDrawn());

    // Sends the idle call directly instead of waiting for the program's loop; inside it the depth
    // is raised and the same guarded call succeeds.
    probe->Tick(nullptr);
    EXPECT_EQ(result(kSelIdle), kCxOK);
    EXPECT_DOUBLE_EQ(julianDay(), TCaelixDoc::GetDocuments()[0]->GetSituation()->GetTime()->GetJulianDay());
    // The depth must come back to 0 after the call. Left raised, it would let calls through the
    // guard that come from outside an idle call.
    EXPECT_EQ(gPluginCallDepth, 0);
}

TEST_F(PluginHost, TimeViewPlaceAndFrontViewChangesReachTheModule) {
    Install("probe_plugin.dll", "probe.plug");
    StartFront();
    TExternalPlugin* probe = Named(L"probe.plug");
    ASSERT_NE(probe, nullptr);
    auto reset = Probe<void (*)()>(probe, "ProbeReset");
    TScene* scene = TCaelixDoc::GetDocuments()[0]->GetScene();
    auto* place = dynamic_cast<TPlanetLocation*>(scene->GetSituation()->GetLocation());
    ASSERT_NE(place, nullptr);
    // One change to the program and the selector it must cause; change is only the label printed
    // when the case fails.
    struct Case {
        const char* change;
        std::function<void()> make;
        int32_t selector;
    };
    // The two place cases make the same move, because one change of place has to send both
    // location selectors. Each adds 0.01 to the latitude of that moment, so the second is a real
    // change too.
    const Case cases[] = {
        {"time", [&] { scene->GetSituation()->GetTime()->SetJulianDay(2451600.5, false); }, kSelTimeChanged},
        {"view", [&] { scene->GetProjector().BroadcastGazeChanged(true); }, kSelViewChanged},
        {"place", [&] { place->SetLatitude(place->GetLatitude() + 0.01, true); }, kSelLocationChanged},
        {"place on the Earth", [&] { place->SetLatitude(place->GetLatitude() + 0.01, true); }, kSelLocationChangedB},
        {"front view", [&] {
             // The scene is in front already. Clearing the current one first makes setting it a
             // change of front view.
             TScene::SetCurrentScene(nullptr);
             TScene::SetCurrentScene(scene);
         }, kSelFrontViewChanged},
    };
    for (const Case& c : cases) {
        // Without this, a selector left from the start or from an earlier case could satisfy the
        // check.
        reset();
        c.make();
        const std::vector<int32_t> sent = Selectors(probe);
        EXPECT_NE(std::find(sent.begin(), sent.end(), c.selector), sent.end()) << c.change;
    }
    // A new front view also tells its selection (none here).
    reset();
    TScene::SetCurrentScene(nullptr);
    TScene::SetCurrentScene(scene);
    const std::vector<int32_t> sent = Selectors(probe);
    // The second search starts at this position and not at the beginning, so it also proves the
    // order: a selection notice sent only before the front view's would not count.
    const auto front = std::find(sent.begin(), sent.end(), kSelFrontViewChanged);
    ASSERT_NE(front, sent.end());
    EXPECT_NE(std::find(front, sent.end(), kSelSelectionChanged), sent.end());
}

TEST_F(PluginHost, AWindowMessageCountsAsHandledOnlyWithAnAnswerOfZero) {
    Install("probe_plugin.dll", "probe.plug");
    StartFront();
    // The filter is shared by the whole program, so it has to be taken out again however the test
    // ends; the destructor of restore does that even when an assertion leaves the function early.
    InstallPluginMessageFilter();
    struct Restore {
        ~Restore() { SetPluginMessageFilter(nullptr); }
    } restore;
    HWND window = static_cast<HWND>(gFrameWindow);
    // The module is offered three neighbouring messages and only the first is reported as handled.
    // What decides is the module's answer, not that it was offered the message. Numbers from
    // WM_USER up are left to applications, so Windows gives them no meaning of its own.
    EXPECT_TRUE(OfferMessageToPlugins(window, WM_USER + 777, 0, 0));
    EXPECT_FALSE(OfferMessageToPlugins(window, WM_USER + 778, 0, 0));
    EXPECT_FALSE(OfferMessageToPlugins(window, WM_USER + 779, 0, 0));
}

TEST_F(PluginHost, WithoutAPluginsFolderNothingIsLoadedOrTold) {
    StartFront();
    ASSERT_NE(UPlugins::Get(), nullptr);
    EXPECT_EQ(UPlugins::Get()->CountPlugins(), kBuiltInPlugins);
    // Even the warning about the program's file name must be missing, since it is tied to the
    // loading of a module.
    EXPECT_TRUE(gSeams.alerts.empty());
    // Ends the program while the test still runs, to show that the manager goes with it and Get
    // returns null instead of a stale pointer.
    application.reset();
    EXPECT_EQ(UPlugins::Get(), nullptr);
}

TEST_F(PluginHost, ALayerPlugInMarksTheViewCentreInItsColour) {
    Install("probe_plugin.dll", "layer.plug");
    StartFront();
    TScene* scene = TCaelixDoc::GetDocuments()[0]->GetScene();
    ASSERT_NE(scene, nullptr);
    auto* layer = dynamic_cast<TPluginLayer*>(FindPluginLayer(scene));
    ASSERT_NE(layer, nullptr);
    scene->DrawNow();
    // GetPixel reads what GDI has in the window, so the rest has meaning on that path only. The
    // layer's presence and the drawing have been tried by now in either case.
    if (scene->IsOpenGLActive()) GTEST_SKIP() << "the marker is read back on the GDI path";
    QDRect frame;
    ASSERT_TRUE(scene->GetFrameRectInWindow(frame));
    // The scene draws into its own child window, which clips the document window's.
    HWND window = scene->GetNativeWindow();
    ASSERT_NE(window, nullptr);
    // The frame is given in the document window's coordinates, while the pixels are read from the
    // scene's child window. The point therefore goes by way of the screen: a frame from 0 to 801
    // has its centre at 400 there, less whatever offset the child has.
    POINT centre{(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
    ClientToScreen(TCaelixDoc::GetDocuments()[0]->GetWindow()->GetWindowHandle(), &centre);
    ScreenToClient(window, &centre);
    const int x = centre.x, y = centre.y;
    // A cache DC: the window's own DC keeps the origin and clip of the pane drawn last.
    HDC dc = GetDCEx(window, nullptr, DCX_CACHE);
    int green = 0;
    // Halving drops a fraction, so the marker's centre may lie one pixel away. Nine pixels are
    // tried and one in the pure colour is enough.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (GetPixel(dc, x + dx, y + dy) == RGB(0, 255, 0)) ++green;
    ReleaseDC(window, dc);
    EXPECT_GT(green, 0);
}

TEST_F(PluginHost, AStarIsPlottedOnlyWhileTheLayersDrawAndOnlyInsideTheView) {
    Install("probe_plugin.dll", "plotter.plug");
    StartFront();
    TScene* scene = TCaelixDoc::GetDocuments()[0]->GetScene();
    ASSERT_NE(scene, nullptr);
    TExternalPlugin* plotter = Named(L"plotter.plug");
    ASSERT_NE(plotter, nullptr);
    // Here the argument picks one of several plotting attempts that the module recorded, not a
    // selector.
    auto result = Probe<int32_t (*)(int32_t)>(plotter, "ProbeResult");
    // Midnight, so that a white star stands out.
    TCaelixDoc::GetDocuments()[0]->GetSituation()->GetTime()->SetJulianDay(2451545.5, false);
    scene->DrawNow();
    EXPECT_EQ(result(42), kCxNotDrawing);   // the before-drawing call
    EXPECT_EQ(result(40), kCxOK);           // the view's centre, from the layer's drawing
    EXPECT_EQ(result(41), kCxBadCode);      // a pixel left of the view
    // Called from the test itself, when no layer is drawing: the refusal does not depend on who
    // calls, only on when.
    EXPECT_EQ(cx_PlotStar(0, 10.0, 10.0, 1.0, 0.0), kCxNotDrawing);
    if (scene->IsOpenGLActive()) GTEST_SKIP() << "the star is read back on the GDI path";
    QDRect frame;
    ASSERT_TRUE(scene->GetFrameRectInWindow(frame));
    HWND window = scene->GetNativeWindow();
    ASSERT_NE(window, nullptr);
    POINT centre{(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
    ClientToScreen(TCaelixDoc::GetDocuments()[0]->GetWindow()->GetWindowHandle(), &centre);
    ScreenToClient(window, &centre);
    HDC dc = GetDCEx(window, nullptr, DCX_CACHE);
    int bright = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const COLORREF c = GetPixel(dc, centre.x + dx, centre.y + dy);
            // A small star may be spread over several pixels and not reach full white. All three
            // channels must pass 180 of 255, which also rules out a strongly coloured pixel.
            if (GetRValue(c) > 180 && GetGValue(c) > 180 && GetBValue(c) > 180) ++bright;
        }
    ReleaseDC(window, dc);
    EXPECT_GT(bright, 0);
}

TEST_F(PluginHost, APlugInThatNeverSaysLastIsAskedAtMostAThousandTimesAFrame) {
    Install("probe_plugin.dll", "chatty-layer.plug");
    StartFront();
    TScene* scene = TCaelixDoc::GetDocuments()[0]->GetScene();
    ASSERT_NE(scene, nullptr);
    auto* layer = dynamic_cast<TPluginLayer*>(FindPluginLayer(scene));
    ASSERT_NE(layer, nullptr);
    // Asks the layer directly, without a frame. The module never ends its list by itself, so only
    // the cap ends the loop, and the returned count has to be exactly that cap.
    EXPECT_EQ(layer->RequestAnnotations(scene), TPluginLayer::kMaxAnnotations);
}

// The value -99 lies outside the range of latitudes, in radians and in degrees, so a location that
// is no TPlanetLocation cannot pass for a real place.
double LatitudeOf(TCaelixDoc* doc) {
    auto* place = dynamic_cast<TPlanetLocation*>(doc->GetSituation()->GetLocation());
    return place != nullptr ? place->GetLatitude() : -99.0;
}

TEST_F(PluginHost, AnIdleAnswerMovesTheObserverAsOneUndoableStep) {
    Install("probe_plugin.dll", "mover.plug");
    StartFront();
    TCaelixDoc* doc = TCaelixDoc::GetDocuments()[0];
    // Kept as a number, not as a pointer to the place, because the idle answer may put another
    // location object in its stead.
    const double before = LatitudeOf(doc);
    Named(L"mover.plug")->Tick(nullptr);
    // Fetched again after the call for the same reason; a pointer taken before Tick might no
    // longer be the document's place.
    auto* place = dynamic_cast<TPlanetLocation*>(doc->GetSituation()->GetLocation());
    ASSERT_NE(place, nullptr);
    EXPECT_TRUE(place->IsOnEarth());
    EXPECT_DOUBLE_EQ(place->GetLatitude(), 0.8);
    EXPECT_EQ(place->GetTimeZoneOffset(), 3600);
    // A single undo has to bring the old latitude back. Had the move been recorded as several
    // steps, one command might leave part of it standing.
    doc->GetSituation()->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_DOUBLE_EQ(LatitudeOf(doc), before);
}

TEST_F(PluginHost, APlaceBeyondThePoleIsIgnored) {
    Install("probe_plugin.dll", "badmover.plug");
    StartFront();
    TCaelixDoc* doc = TCaelixDoc::GetDocuments()[0];
    // The pointer is compared as well as the latitude: a bad place must be turned down before a
    // new location object is put in, not corrected afterwards.
    const TLocation* before = doc->GetSituation()->GetLocation();
    const double latitude = LatitudeOf(doc);
    Named(L"badmover.plug")->Tick(nullptr);
    EXPECT_EQ(doc->GetSituation()->GetLocation(), before);
    EXPECT_DOUBLE_EQ(LatitudeOf(doc), latitude);
}

// The plug-in window's item: enabled, uses a mark, and the mark.
struct ItemStatus {
    // The starting mark of 0xFFFF is neither of the values the tests expect, 0 and 18, so a status
    // that was never filled in cannot pass.
    bool enabled = false, usesMark = false;
    uint16_t mark = 0xFFFF;
};
ItemStatus WindowItemStatus(TPlugin* plugin) {
    ItemStatus status;
    unsigned char name[256] = {};
    // The window item's command is 5702 plus the plug-in's number, the same sum that HandleCommand
    // takes to carry it out. The name is a required output that is not looked at here.
    UPlugins::Get()->GetCommandStatus(5702 + plugin->GetNumber(), status.enabled, status.usesMark, status.mark, name);
    return status;
}

TEST_F(PluginHost, APlugInWindowIsMadeHiddenShownByItsItemAndOnlyHiddenByClosing) {
    Install("probe_plugin.dll", "probe.plug");
    StartFront();
    TExternalPlugin* probe = Named(L"probe.plug");
    ASSERT_NE(probe, nullptr);
    TPluginWindow* window = probe->GetWindow();
    ASSERT_NE(window, nullptr);
    HWND handle = window->GetWindowHandle();
    // Told the window right after the handshake: first its port, then its native handle.
    const std::vector<int32_t> opened = Selectors(probe);
    ASSERT_GE(opened.size(), 3u);
    EXPECT_EQ(opened[1], kSelWindowCreated);
    EXPECT_EQ(opened[2], kSelWindowHandle);
    // The handle the module was told must be that of the very window the host keeps, not merely
    // some valid one.
    EXPECT_EQ(Probe<void* (*)()>(probe, "ProbeWindowHandle")(), static_cast<void*>(handle));
    EXPECT_EQ(window->GetAttributes(), 0x18500000u);
    EXPECT_FALSE(window->IsVisible());   // it did not ask to be shown
    ItemStatus status = WindowItemStatus(probe);
    EXPECT_TRUE(status.enabled);
    EXPECT_TRUE(status.usesMark);
    EXPECT_EQ(status.mark, 0);

    // The item shows it, checked; the plug-in draws its content.
    ASSERT_TRUE(UPlugins::Get()->HandleCommand(5702 + probe->GetNumber(), nullptr));
    EXPECT_TRUE(window->IsVisible());
    EXPECT_TRUE(IsWindowVisible(handle));
    EXPECT_EQ(WindowItemStatus(probe).mark, 18);
    // Showing the window may already have caused drawing, so the count is taken first and only an
    // increase is asked for.
    const int32_t drawn = Probe<int32_t (*)()>(probe, "ProbeDrawCalls")();
    InvalidateRect(handle, nullptr, TRUE);
    // UpdateWindow sends the paint message at once instead of leaving it in the queue, so the
    // count can be read on the next line.
    UpdateWindow(handle);
    EXPECT_GT(Probe<int32_t (*)()>(probe, "ProbeDrawCalls")(), drawn);

    // Closing hides it and keeps it; the mark follows.
    SendMessageA(handle, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(handle));
    EXPECT_EQ(probe->GetWindow(), window);
    EXPECT_FALSE(window->IsVisible());
    EXPECT_FALSE(IsWindowVisible(handle));
    EXPECT_EQ(WindowItemStatus(probe).mark, 0);
    // A second item command shows it again.
    ASSERT_TRUE(UPlugins::Get()->HandleCommand(5702 + probe->GetNumber(), nullptr));
    EXPECT_TRUE(window->IsVisible());
}

TEST_F(PluginHost, APlugInWindowIsTitledAsItsItemAndItsItemBringsItForward) {
    Install("probe_plugin.dll", "probe.plug");
    StartFront();
    TExternalPlugin* probe = Named(L"probe.plug");
    ASSERT_NE(probe, nullptr);
    TPluginWindow* window = probe->GetWindow();
    ASSERT_NE(window, nullptr);
    char title[256] = {};
    GetWindowTextA(window->GetWindowHandle(), title, sizeof title);
    EXPECT_STREQ(title, "Probe Window");
    // Whether the first window lies above the second on the screen.
    auto above = [](HWND upper, HWND lower) {
        // GW_HWNDNEXT steps downwards through windows of the same parent. Meeting lower on the way
        // means it is beneath upper; reaching the bottom without it gives false.
        for (HWND w = GetWindow(upper, GW_HWNDNEXT); w != nullptr; w = GetWindow(w, GW_HWNDNEXT))
            if (w == lower) return true;
        return false;
    };
    HWND mine = window->GetWindowHandle();
    HWND sky = TCaelixDoc::GetDocuments()[0]->GetWindow()->GetWindowHandle();
    // Shown by its item: in front of the sky window.
    ASSERT_TRUE(UPlugins::Get()->HandleCommand(5702 + probe->GetNumber(), nullptr));
    EXPECT_TRUE(window->IsVisible());
    EXPECT_TRUE(above(mine, sky));
    // The sky window comes forward over it (as a click on it does): the item, still checked,
    // brings it forward again instead of hiding it; in front, the item hides it.
    SetWindowPos(sky, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // Makes sure the sky window really covers the other; otherwise the next command would meet a
    // window in front and hide it.
    ASSERT_TRUE(above(sky, mine));
    EXPECT_EQ(WindowItemStatus(probe).mark, 18);
    // The same command has three outcomes: a hidden window is shown in front, a visible one that
    // is covered is raised, and a visible one in front is hidden. The mark cannot tell the last
    // two apart, since it is set in both.
    ASSERT_TRUE(UPlugins::Get()->HandleCommand(5702 + probe->GetNumber(), nullptr));
    EXPECT_TRUE(window->IsVisible());
    EXPECT_TRUE(above(mine, sky));
    ASSERT_TRUE(UPlugins::Get()->HandleCommand(5702 + probe->GetNumber(), nullptr));
    EXPECT_FALSE(window->IsVisible());
}

TEST_F(PluginHost, AClickInThePlugInWindowCarriesOutItsAnswerOnTheFrontView) {
    Install("probe_plugin.dll", "probe.plug");
    StartFront();
    TExternalPlugin* probe = Named(L"probe.plug");
    ASSERT_NE(probe, nullptr);
    ASSERT_NE(probe->GetWindow(), nullptr);
    TScene* scene = TScene::GetCurrentScene();
    ASSERT_NE(scene, nullptr);
    // The window starts hidden, so its item shows it before the click is given.
    UPlugins::Get()->HandleCommand(5702 + probe->GetNumber(), nullptr);
    SMouseDownEvent click{};
    click.whereWindow = QDPoint{10, 10};
    click.whereLocal = click.whereWindow;
    // The old length is also the index of the first new entry: with 12 selectors logged before,
    // the click must be after[12].
    const size_t before = Selectors(probe).size();
    probe->GetWindow()->OnClick(click);
    // The click, then the view's change that its answer made.
    const std::vector<int32_t> after = Selectors(probe);
    ASSERT_GT(after.size(), before);
    EXPECT_EQ(after[before], kSelWindowClick);
    EXPECT_NE(std::find(after.begin() + long(before), after.end(), kSelViewChanged), after.end());
    // The answer centres the front view at altitude 1 radian.
    TCartesian gaze;
    scene->GetProjector().GetGazeInFrame(1, gaze);
    TSpherical s;
    s.SetFromCartesian(gaze);
    // The direction passes through Cartesian coordinates and back, so a small rounding error is
    // allowed.
    EXPECT_NEAR(s.latitude, 1.0, 1e-6);
}

TEST_F(PluginHost, SuspendingHidesOnlyAShownFloatingWindowAndResumingShowsItAgain) {
    Install("probe_plugin.dll", "a-probe-floating.plug");
    Install("probe_plugin.dll", "c-probe.plug");
    StartFront();
    TExternalPlugin* floating = Named(L"a-probe-floating");
    TExternalPlugin* regular = Named(L"c-probe");
    ASSERT_NE(floating, nullptr);
    ASSERT_NE(regular, nullptr);
    ASSERT_NE(floating->GetWindow(), nullptr);
    // Never shown: resuming shows nothing.
    floating->SuspendWindow();
    floating->ResumeWindow();
    EXPECT_FALSE(floating->GetWindow()->IsVisible());
    // Both windows are hidden at this point, so toggling shows them; the casts give the two
    // pointers one common type for the list.
    for (TPlugin* plugin : {static_cast<TPlugin*>(floating), static_cast<TPlugin*>(regular)}) plugin->ToggleWindow();
    floating->SuspendWindow();
    regular->SuspendWindow();
    EXPECT_FALSE(floating->GetWindow()->IsVisible());
    EXPECT_TRUE(regular->GetWindow()->IsVisible());   // a regular window is not suspended
    floating->ResumeWindow();
    EXPECT_TRUE(floating->GetWindow()->IsVisible());
}

}  // namespace
