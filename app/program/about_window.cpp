// The About window: the edition's About layout with its version, modeless, one at a time,
// closed by its OK button.
#include "app/program/about_window.h"

#include "app/product/product.h"
#include "app/program/run_program.h"
#include "framework/controls/control.h"
#include "framework/framework_messages.h"
#include "framework/windows/window.h"

namespace {

constexpr PaneIDT kVersionPaneIDs[] = {PaneIDT(0x31313131), PaneIDT(0x32323232), PaneIDT(0x33333333),
                                       PaneIDT(0x53746174)};   // '1111', '2222', '3333', 'Stat'
constexpr PaneIDT kAwayPaneID = PaneIDT(0x41776179);   // 'Away'

}  // namespace

void ShowEditionVersion(LWindow& window) {
    TProduct* edition = TProduct::Get(false);
    if (edition == nullptr) return;
    LStr255 version;
    edition->GetVersionString(version);
    for (PaneIDT id : kVersionPaneIDs) {
        LPane* pane = window.FindPaneWithId(id);
        if (pane == nullptr) continue;
        LStr255 caption;
        pane->GetCaption(caption);
        if (const uint8_t at = caption.FindBytes("@3", 2, 1)) {
            caption.ReplaceRange(at, 2, version.TextPtr(), version.Length());
            pane->SetCaption(caption);
        }
    }
}

LWindow* TXApplication::GetAboutWindow() const { return mAboutButton.Get() != nullptr ? mAboutWindow : nullptr; }

void TXApplication::ShowAboutWindow() {
    if (GetAboutWindow() != nullptr) return;
    TProduct* edition = TProduct::Get(false);
    if (edition == nullptr) return;
    LWindow* window = nullptr;
    try {
        window = LWindow::CreateFromLayout(edition->GetAboutWindowID(), this);
    } catch (...) {
        return;   // an edition without its About layout shows none
    }
    ShowEditionVersion(*window);
    for (PaneIDT id : {msg_OK, kAwayPaneID})
        if (auto* control = dynamic_cast<LControl*>(window->FindPaneWithId(id))) control->AttachListener(this);
    // The window lives while its OK button does: the button tells when the window has gone.
    auto* ok = dynamic_cast<LControl*>(window->FindPaneWithId(msg_OK));
    if (ok == nullptr) {
        window->PerformClose();   // a window without a way to close it is not shown
        return;
    }
    mAboutWindow = window;
    mAboutButton.Reset(ok);
    window->ShowPane();
    window->BringToFront();
}

void TXApplication::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    if (number != msg_OK && number != int32_t(kAwayPaneID)) return;
    LWindow* window = GetAboutWindow();
    mAboutWindow = nullptr;
    mAboutButton.Reset(nullptr);
    if (window != nullptr) window->PerformClose();
}
