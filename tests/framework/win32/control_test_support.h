#pragma once
// Listeners that record what controls announce, and a host window whose WM_COMMAND goes
// through the native-control notifications as a framework window's does.
#include "foundation/messaging/broadcaster.h"
#include "framework/controls/win32_control.h"
#include "framework/registry/framework_registrations.h"
#include "framework/registry/layout_creation.h"
#include "framework/winproc/window_procs.h"
#include "pane_test_support.h"
#include <memory>
#include <string>
#include <vector>

namespace control_test {

struct Heard {
    int32_t number;
    intptr_t first;
    intptr_t second;
    bool operator==(const Heard&) const = default;
};

class Recorder : public LListener {
public:
    void ReceiveMessage(TMessage* message) override {
        if (message->GetNumber() == msg_BroadcasterDied) return;
        heard.push_back({message->GetNumber(), message->GetFirstValue(), message->GetSecondValue()});
    }
    std::vector<Heard> heard;
};

// Routes the host window's WM_COMMAND from native controls to their panes, and its
// owner-drawn combo items to the framework's window procedure, while alive.
class NotificationRoute {
public:
    explicit NotificationRoute(HWND host) : mHost(host) {
        sPrevious = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NotificationRoute::Proc)));
    }
    ~NotificationRoute() { SetWindowLongPtrA(mHost, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(sPrevious)); }
    NotificationRoute(const NotificationRoute&) = delete;
    NotificationRoute& operator=(const NotificationRoute&) = delete;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_COMMAND && lParam != 0 &&
            HandleNativeControlNotification(reinterpret_cast<HWND>(lParam), LOWORD(wParam), HIWORD(wParam)))
            return 0;
        if (message == WM_MEASUREITEM || message == WM_DRAWITEM)
            return LWindowClassProc(window, message, wParam, lParam);
        return CallWindowProcA(sPrevious, window, message, wParam, lParam);
    }

    HWND mHost;
    static inline WNDPROC sPrevious = nullptr;
};

inline std::string TextOf(HWND window) {
    char buffer[256] = {};
    GetWindowTextA(window, buffer, sizeof(buffer));
    return buffer;
}

// The window's rectangle in its parent's client coordinates.
inline RECT PlaceInParent(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// A compiled test layout built on the pane test host with the framework's classes, the
// host's control notifications reaching their panes.
class ControlLayoutTest : public pane_test::PaneTest {
protected:
    explicit ControlLayoutTest(int16_t layoutID) : mLayoutID(layoutID) {}
    void SetUp() override {
        PaneTest::SetUp();
        RegisterFrameworkClasses(registry);
        route = std::make_unique<NotificationRoute>(host->Window());
        root = CreatePaneFromLayout(mLayoutID, host.get(), nullptr, registry);
        ASSERT_NE(root, nullptr);
    }
    void TearDown() override {
        route.reset();
        PaneTest::TearDown();
    }
    template <class T>
    T* Find(const char (&id)[5]) {
        return dynamic_cast<T*>(root->FindPaneWithId(FourCC(id)));
    }

    LayoutClassRegistry registry;
    std::unique_ptr<NotificationRoute> route;
    LPane* root = nullptr;

private:
    int16_t mLayoutID;
};

}  // namespace control_test
