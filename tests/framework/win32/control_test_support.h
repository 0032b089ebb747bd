#pragma once
// Listeners that record what controls announce, and a host window whose WM_COMMAND goes
// through the native-control notifications as a framework window's does.
#include "foundation/messaging/broadcaster.h"
#include "framework/controls/win32_control.h"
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

// Routes the host window's WM_COMMAND from native controls to their panes while alive.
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
        return CallWindowProcA(sPrevious, window, message, wParam, lParam);
    }

    HWND mHost;
    static inline WNDPROC sPrevious = nullptr;
};

}  // namespace control_test
