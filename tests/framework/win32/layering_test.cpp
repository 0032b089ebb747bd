// The three window layers over the Win32 z-order: regular windows below floating ones,
// modal windows above both and disabling everything else while they are up.
#include "window_test_fixture.h"

namespace {

using namespace window_test;

class LayeringTest : public WindowFixture {
protected:
    // Position of a window in the thread's z-order from the top; -1 when absent.
    static int Depth(const LWindow* w) {
        int i = 0;
        for (HWND h = GetTopWindow(nullptr); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) {
            if (GetWindowThreadProcessId(h, nullptr) != GetCurrentThreadId() || !IsWindowVisible(h)) continue;
            if (h == w->GetWindowHandle()) return i;
            ++i;
        }
        return -1;
    }
    static bool Enabled(const LWindow* w) { return IsWindowEnabled(w->GetWindowHandle()) != FALSE; }
    static bool Topmost(const LWindow* w) {
        return (GetWindowLongPtrA(w->GetWindowHandle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    }
    static LWindow* Shown(int16_t layout) {
        LWindow* w = Make(layout);
        w->ShowPane();
        caelix_test::PumpPending();
        return w;
    }
};

TEST_F(LayeringTest, RegularWindowsStayBelowFloatingOnes) {
    LWindow* a = Shown(kRegular);
    LWindow* floating = Shown(kFloating);
    LWindow* b = Shown(kRegular);
    EXPECT_LT(Depth(floating), Depth(b));
    EXPECT_LT(Depth(b), Depth(a));
    EXPECT_EQ(FetchTopVisibleWindow(), b);
    EXPECT_EQ(FetchTopFloatingWindow(), floating);
    EXPECT_TRUE(b->IsActive());
    EXPECT_FALSE(a->IsActive());   // showing b deactivated the regular window in front

    a->BringToFront();
    caelix_test::PumpPending();
    EXPECT_LT(Depth(floating), Depth(a));   // never above a floating window
    EXPECT_LT(Depth(a), Depth(b));
    EXPECT_TRUE(IsFrontWindowOfLayer(*a));
    EXPECT_TRUE(a->IsActive());
    EXPECT_FALSE(b->IsActive());
    EXPECT_EQ(GetActiveWindow(), a->GetWindowHandle());
}

TEST_F(LayeringTest, ModalPhaseDisablesTheOthersAndShowsNewOnesWithoutActivation) {
    LWindow* regular = Shown(kRegular);
    LWindow* floating = Shown(kFloating);
    LWindow* modal = Shown(kModal);
    EXPECT_TRUE(IsModalWindowInFront());
    EXPECT_EQ(Depth(modal), 0);
    EXPECT_EQ(GetActiveWindow(), modal->GetWindowHandle());
    EXPECT_EQ(FetchActiveModalWindow(), modal);
    EXPECT_TRUE(modal->IsActive());
    EXPECT_TRUE(Enabled(modal));
    for (LWindow* w : {regular, floating}) {
        EXPECT_FALSE(Enabled(w));
        EXPECT_FALSE(w->IsActive());
    }
    EXPECT_FALSE(Topmost(floating));   // out of the topmost band while the modal window is up

    // A regular window shown now comes up without activation.
    LWindow* late = Shown(kRegular);
    EXPECT_TRUE(IsWindowVisible(late->GetWindowHandle()));
    EXPECT_FALSE(late->IsActive());
    EXPECT_EQ(GetActiveWindow(), modal->GetWindowHandle());
    EXPECT_EQ(Depth(modal), 0);
}

TEST_F(LayeringTest, HidingTheLastModalWindowBringsEverythingBack) {
    LWindow* regular = Shown(kRegular);
    LWindow* floating = Shown(kFloating);
    LWindow* modal = Shown(kModal);
    ASSERT_FALSE(Enabled(regular));
    modal->HidePane();
    caelix_test::PumpPending();
    EXPECT_FALSE(IsWindowVisible(modal->GetWindowHandle()));
    EXPECT_FALSE(IsModalWindowInFront());
    EXPECT_TRUE(Enabled(regular));
    EXPECT_TRUE(Enabled(floating));
    EXPECT_TRUE(Topmost(floating));
    EXPECT_TRUE(floating->IsActive());
    EXPECT_TRUE(regular->IsActive());
    EXPECT_LT(Depth(floating), Depth(regular));
}

TEST_F(LayeringTest, AModalWindowOverAnotherHandsBackToIt) {
    LWindow* regular = Shown(kRegular);
    LWindow* first = Shown(kModal);
    LWindow* second = Shown(kMovableModal);   // regular layer, but a modal template: not modal
    second->HidePane();
    LWindow* third = Make(kModal);
    third->ShowPane();
    caelix_test::PumpPending();
    EXPECT_FALSE(Enabled(first));
    EXPECT_EQ(GetActiveWindow(), third->GetWindowHandle());
    third->HidePane();
    caelix_test::PumpPending();
    EXPECT_TRUE(Enabled(first));
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(Enabled(regular));   // still under the first modal window
    EXPECT_TRUE(IsModalWindowInFront());
}

TEST_F(LayeringTest, ResumeAfterModalReenablesEveryWindow) {
    LWindow* regular = Shown(kRegular);
    LWindow* floating = Shown(kFloating);
    SuspendWindowsForModal(nullptr);
    EXPECT_FALSE(Enabled(regular));
    EXPECT_FALSE(Enabled(floating));
    EXPECT_FALSE(regular->IsActive());
    ResumeWindowsAfterModal();
    EXPECT_TRUE(Enabled(regular));
    EXPECT_TRUE(Enabled(floating));
    EXPECT_TRUE(Topmost(floating));
    EXPECT_TRUE(floating->IsActive());   // the front windows down to the first regular one
    EXPECT_TRUE(regular->IsActive());
}

TEST_F(LayeringTest, DeletingTheActiveWindowActivatesTheNextRegularOne) {
    LWindow* a = Shown(kRegular);
    LWindow* b = Shown(kRegular);
    ASSERT_TRUE(b->IsActive());
    delete b;
    caelix_test::PumpPending();
    EXPECT_TRUE(a->IsActive());
    EXPECT_EQ(FetchTopVisibleWindow(), a);
}

TEST_F(LayeringTest, Win32ActivationGoesThroughTheLayers) {
    LWindow* a = Shown(kRegular);
    LWindow* b = Shown(kRegular);
    ASSERT_TRUE(b->IsActive());
    SetActiveWindow(a->GetWindowHandle());   // as a click on a would
    caelix_test::PumpPending();
    EXPECT_TRUE(a->IsActive());
    EXPECT_FALSE(b->IsActive());
    EXPECT_LT(Depth(a), Depth(b));

    // While a modal window is up, activating a disabled window changes nothing.
    LWindow* modal = Shown(kModal);
    SendMessageA(b->GetWindowHandle(), WM_ACTIVATE, WA_CLICKACTIVE, 0);
    EXPECT_FALSE(b->IsActive());
    EXPECT_EQ(GetActiveWindow(), modal->GetWindowHandle());
}

TEST_F(LayeringTest, MouseActivationEatsTheClickOnlyForWindowsThatAskForIt) {
    LWindow* a = Shown(kRegular);
    LWindow* b = Shown(kRegular);
    ASSERT_FALSE(IsFrontWindowOfLayer(*a));
    EXPECT_EQ(SendMessageA(a->GetWindowHandle(), WM_MOUSEACTIVATE, 0, 0), MA_ACTIVATE);   // select-click set
    a->SetAttribute(windAttr_GetSelectClick, false);
    EXPECT_EQ(SendMessageA(a->GetWindowHandle(), WM_MOUSEACTIVATE, 0, 0), MA_ACTIVATEANDEAT);
    b->SetAttribute(windAttr_GetSelectClick, false);
    EXPECT_EQ(SendMessageA(b->GetWindowHandle(), WM_MOUSEACTIVATE, 0, 0), MA_ACTIVATE);   // already in front
}

TEST_F(LayeringTest, BackgroundPhaseHidesOnlyWindowsThatAskForIt) {
    LWindow* regular = Shown(kRegular);
    LWindow* floating = Shown(kFloating);
    floating->SetAttribute(windAttr_HideOnSuspend, true);
    SuspendWindowsForBackground();
    EXPECT_FALSE(IsWindowVisible(floating->GetWindowHandle()));
    EXPECT_EQ(floating->GetVisibleState(), triState_Latent);
    EXPECT_TRUE(IsWindowVisible(regular->GetWindowHandle()));
    EXPECT_FALSE(regular->IsActive());
    ResumeWindowsForForeground();
    EXPECT_TRUE(IsWindowVisible(floating->GetWindowHandle()));
    EXPECT_TRUE(floating->IsVisible());
    EXPECT_TRUE(regular->IsActive());
}

TEST_F(LayeringTest, AfterAModalPhaseTheTopModalOrForeignWindowComesBack) {
    LWindow* regular = Shown(kRegular);
    LWindow* modal = Shown(kModal);
    ShowWindow(modal->GetWindowHandle(), SW_HIDE);   // gone without the layered hide
    ASSERT_FALSE(Enabled(regular));
    EXPECT_EQ(FindTopModalNativeWindow(nullptr), nullptr);
    ReactivateAfterModalEnds();
    EXPECT_TRUE(Enabled(regular));
    EXPECT_TRUE(regular->IsActive());

    // An enabled foreign window (a message box, say) is the answer when no modal framework
    // window is up; a modal framework window wins over it.
    caelix_test::TestWindow foreign("LViewClass");
    ShowWindow(foreign.Get(), SW_SHOWNA);
    HWND found = FindTopModalNativeWindow(nullptr);
    char name[64] = {};
    GetClassNameA(found, name, sizeof name);
    EXPECT_EQ(found, foreign.Get()) << name;
    ShowLayeredWindow(*modal);
    EXPECT_EQ(FindTopModalNativeWindow(nullptr), modal->GetWindowHandle());
    EXPECT_EQ(FindTopModalNativeWindow(modal->GetWindowHandle()), foreign.Get());
}

}  // namespace
