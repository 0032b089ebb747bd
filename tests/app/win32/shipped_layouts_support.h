#pragma once
// The program's own layouts (every edition's windows, dialogs and panels, the framework's
// test fixtures left out) and a way to open each one in the running program.
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "framework/app/dialog_keys.h"

#include "framework/registry/layout_creation.h"
#include "framework/windows/window.h"
#include "location/dialog/win32/location_dialog.h"
#include "location/home_location.h"
#include "location/planet_location.h"
#include "solarsystem/editors/win32/oe_window.h"
#include "tests/app/win32/program_run_support.h"
#include "toolbox/resource_files.h"

namespace shipped_layouts {

// The framework's own test layouts (their sources are named "test-"): fixtures, never shown.
constexpr int16_t kFirstTestLayout = 29800, kLastTestLayout = 29999;
// The window the panel layouts are made in (a plain document-like window).
constexpr int16_t kPanelHostTemplate = 29901;
constexpr int16_t kPanelHostWidth = 1200, kPanelHostHeight = 900;

// A pane id as a message names it: 'Widt', or its number.
inline std::string IdText(PaneIDT id) {
    auto c = [&](int shift) { return char((uint32_t(id) >> shift) & 0xFF); };
    if (std::isprint(static_cast<unsigned char>(c(24))) && std::isprint(static_cast<unsigned char>(c(0))))
        return std::string("'") + c(24) + c(16) + c(8) + c(0) + "'";
    return std::to_string(id);
}

// A window set up as its opener sets it before showing it: a location dialog on the home
// place, so that it holds the fields of a place on the Earth (bare, it has none).
inline void SetUpAsOpened(LWindow& window) {
    if (auto* place = dynamic_cast<TLocationDialog*>(&window)) place->SetupFromLocation(*CopyHomeLocation());
}

// The pane and every pane inside it, depth first.
template <class Visit>
void ForEachPane(LPane& pane, const Visit& visit) {
    visit(pane);
    if (auto* view = dynamic_cast<LView*>(&pane)) {
        const TArray<LPane*>& panes = view->GetSubPanes();
        for (uint32_t i = 1; i <= panes.GetCount(); ++i) ForEachPane(*panes.ItemAt(i), visit);
    }
}

// A key as the main loop takes it from the queue: offered to the dialog keys first.
inline bool OfferKey(WPARAM key) {
    MSG message{};
    message.hwnd = GetFocus();
    message.message = WM_KEYDOWN;
    message.wParam = key;
    message.time = GetTickCount();
    const bool used = OfferToDialogKeys(message);
    caelix_test::PumpPending();
    return used;
}

inline std::vector<int16_t> ShippedLayoutIDs() {
    std::vector<int16_t> ids;
    for (int id = 1; id <= 32767; ++id) {
        if (id >= kFirstTestLayout && id <= kLastTestLayout) continue;
        if (Handle h = GetResource(FourCC("PPob"), int16_t(id))) {
            ids.push_back(int16_t(id));
            ReleaseResource(h);
        }
    }
    return ids;
}

// Opens layout `id` as its window, or as a panel in a plain window when its first object is
// no window, and calls `visit` with the window and the layout's root pane (the window
// itself, or the panel); closes what it opened afterwards. False when nothing could be made.
inline bool VisitLayout(int16_t id, LCommander* super, const std::function<void(LWindow&, LPane&)>& visit) {
    LWindow* window = nullptr;
    try {
        window = LWindow::CreateFromLayout(id, super);
    } catch (...) {
        window = nullptr;
    }
    if (window != nullptr) {
        const HWND native = window->GetWindowHandle();
        visit(*window, *window);
        if (LWindow* left = LWindow::FindByNativeHandle(native)) {
            left->PerformClose();
            if ((left = LWindow::FindByNativeHandle(native)) != nullptr) delete left;
        }
        caelix_test::PumpPending();
        return true;
    }
    auto* host = new LWindow(kPanelHostTemplate, windAttr_Regular | windAttr_Enabled, super);
    host->ResizeContentTo(kPanelHostWidth, kPanelHostHeight);
    LPane* panel = nullptr;
    try {
        panel = CreatePaneFromLayout(id, host, super);
    } catch (...) {
        panel = nullptr;
    }
    if (panel != nullptr) {
        panel->ShowPane();
        visit(*host, *panel);
    }
    delete host;
    caelix_test::PumpPending();
    return panel != nullptr;
}

// The body editors as a user meets them: their forms are panels that only a body's elements
// window makes, so a walk of the layouts alone sees them without a body and never in their
// window. Opens a new comet's, asteroid's and Earth satellite's window (the satellite's in
// its two-line and its AMSAT form), calls visit with each window and its form's name, and
// undoes the body again.
inline void VisitBodyEditors(const std::function<void(TOEWindow&, const std::string&)>& visit) {
    constexpr int32_t kSun = 1, kEarth = 4;
    const struct {
        int32_t parent, type;
        int16_t form;   // 0: the type's own
        const char* name;
    } bodies[] = {{kSun, 2, 0, "comet form"}, {kSun, 5, 0, "asteroid form"}, {kEarth, 4, 0, "two-line form"},
                  {kEarth, 4, 3, "AMSAT form"}};
    for (const auto& b : bodies) {
        AddBodyInElementsWindow(b.parent, b.type, LStr255("Swept"));
        if (TOEWindow::GetOpenWindows().empty()) continue;
        TOEWindow* window = TOEWindow::GetOpenWindows().back();
        TMessage form(FourCC("KPop"), b.form);
        if (b.form != 0) window->ReceiveMessage(&form);
        caelix_test::PumpPending();
        visit(*window, b.name);
        window->RevertBody();
        delete window;
        caelix_test::PumpPending();
    }
}

}  // namespace shipped_layouts
