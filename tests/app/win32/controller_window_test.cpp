// The controller window ('ConW') bound to a scene, and the dismisser ('Away') that announces
// its message on the press itself, wherever in it the press lies.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/windows/controller_window.h"
#include "foundation/io/layout_records.h"
#include "foundation/io/memory_streams.h"
#include "framework/layout/class_registry.h"
#include "scene/pane/scene.h"
#include "tests/app/win32/program_run_support.h"
#include "tests/support/message_recorder.h"

namespace {

using namespace program_test;

constexpr int32_t kAway = 0x41776179;          // 'Away'
constexpr int16_t kPlainWindowLayout = 29901;  // a framework test window

// Two parts are tested here. Dismisser tests build one from a record in memory, attach heard and
// call OnClick directly. The binding test reads a window layout and follows the scene's list of
// associations.
class ControllerWindow : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        // Fills in sky, which MakeDismisser and the binding test use, so it has to run before any
        // test body.
        StartSkyWindow(sky);
    }
    // A dismisser read from its layout record, in the sky window (which deletes it).
    TDismisser* MakeDismisser(int32_t message) {
        LHandleStream record;
        const uint8_t pane[kPaneRecordBytes] = {'A', 'w', 'a', 'y', 0, 100, 0, 40, 1, 1, 0, 0, 0, 0,
                                                0, 0, 0, 10, 0, 0, 0, 10, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
        record.WriteOrThrow(pane, sizeof(pane));
        for (int32_t field : {message, 0, 0, 1}) record.WriteLong(field);   // message, value, min, max
        // Writing left the stream at its end; the class reads from the start.
        record.Seek(0, kStreamFromStart);
        // The default superview is what puts the new pane into the sky window. It is cleared right
        // after creation so that no later pane lands there too.
        LPane::SetDefaultSuperView(sky);
        std::unique_ptr<LayoutObject> made = CreateObjectFromRegistry(FourCC("Away"), record);
        LPane::SetDefaultSuperView(nullptr);
        auto* dismisser = dynamic_cast<TDismisser*>(made.get());
        // Ownership leaves the unique_ptr only when the cast succeeded. An object of another class
        // is deleted here and the caller gets null.
        if (dismisser != nullptr) made.release();
        return dismisser;
    }
    static SMouseDownEvent PressAt(int16_t h, int16_t v) {
        SMouseDownEvent press;
        // QDPoint takes the vertical coordinate first, so PressAt(900, -400) gives QDPoint{-400,
        // 900}.
        press.whereWindow = QDPoint{v, h};
        press.whereLocal = press.whereWindow;
        press.event.what = 1;
        return press;
    }

    TSkyWindow* sky = nullptr;
    // A fixture member outlives the test body and TearDown, so a dismisser still attached to it
    // then has a live listener.
    caelix_test::MessageRecorder heard;
};

TEST_F(ControllerWindow, BothClassesAreInTheRegistry) {
    EXPECT_TRUE(ProgramLayoutRegistry().Contains(FourCC("ConW")));
    EXPECT_TRUE(ProgramLayoutRegistry().Contains(FourCC("Away")));
}

TEST_F(ControllerWindow, APressAnywhereAnnouncesTheMessageOnce) {
    if (HasFatalFailure()) return;
    TDismisser* away = MakeDismisser(kAway);
    ASSERT_NE(away, nullptr);
    away->AttachListener(&heard);
    // Inside, on its corner and far outside its frame: no part is looked for.
    for (QDPoint where : {QDPoint{30, 60}, QDPoint{10, 10}, QDPoint{-400, 900}}) {
        heard.numbers.clear();
        SMouseDownEvent press = PressAt(where.h, where.v);
        away->OnClick(press);
        // Comparing with a one-element list checks the number and the count together: silence or a
        // second announcement fails as well.
        EXPECT_EQ(heard.numbers, std::vector<int32_t>{kAway}) << where.h << "," << where.v;
    }
}

TEST_F(ControllerWindow, ADismisserWithoutAMessageSaysNothing) {
    if (HasFatalFailure()) return;
    TDismisser* mute = MakeDismisser(0);
    ASSERT_NE(mute, nullptr);
    mute->AttachListener(&heard);
    SMouseDownEvent press = PressAt(20, 20);
    mute->OnClick(press);
    EXPECT_TRUE(heard.numbers.empty());
}

// A plain window layout read as a controller window.
class ReadAsController {
public:
    // The registration is shared by the whole program, so the destructor puts LWindow back under
    // the same code, also on an early exit.
    ReadAsController() { RegisterLayoutClass(FourCC("wind"), MakeLayoutObject<TControllerWindow>); }
    ~ReadAsController() { RegisterLayoutClass(FourCC("wind"), MakeLayoutObject<LWindow>); }
};

TEST_F(ControllerWindow, TheWindowIsBoundToOneSceneUntilItGoes) {
    if (HasFatalFailure()) return;
    TScene* scene = sky->GetScene();
    ASSERT_NE(scene, nullptr);
    TControllerWindow* controller = nullptr;
    {
        ReadAsController reading;
        controller = dynamic_cast<TControllerWindow*>(LWindow::CreateFromLayout(kPlainWindowLayout, application.get()));
    }
    ASSERT_NE(controller, nullptr);
    // Counts controller windows only, since other associations may be in the scene's list. It
    // reads the list afresh at each call.
    const auto listed = [&] {
        const auto& list = scene->GetAssociations();
        return std::count_if(list.begin(), list.end(),
                             [](TSceneAssociationMixin* a) { return dynamic_cast<TControllerWindow*>(a) != nullptr; });
    };
    controller->SetScene(scene);
    EXPECT_EQ(controller->GetAssociatedScene(), scene);
    EXPECT_EQ(listed(), 1);
    controller->SetScene(nullptr);
    EXPECT_EQ(listed(), 0);
    // Bound again so that the delete has an entry to remove; after SetScene(nullptr) the last
    // count would be 0 anyway.
    controller->SetScene(scene);
    delete controller;
    EXPECT_EQ(listed(), 0);
}

}  // namespace
