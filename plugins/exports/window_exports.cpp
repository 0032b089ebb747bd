// A document's window for plug-ins: to the front, shown or hidden, its rectangles, its
// display mode and scroll bars.
#include "plugins/exports/export_context.h"

#include "app/documents/caelix_doc.h"
#include "app/windows/sky_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_layering.h"
#include "plugins/hrdiagram/hr_diagram_plugin.h"
#include "scene/pane/scene_scroller.h"
#include <algorithm>
#include <windows.h>

using namespace PluginExports;

namespace {
LWindow* WindowOf(CxObjectId id) {
    TCaelixDoc* document = FindDocument(id);
    return document != nullptr && document->GetBaseWindow() != nullptr ? document->GetWindow() : nullptr;
}

// Screen rectangles as plug-ins take them: top, left, bottom, right, clamped to 16 bits.
void Store(const RECT& rect, int16_t* out) {
    auto clamp = [](LONG v) { return int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v); };
    out[0] = clamp(rect.top);
    out[1] = clamp(rect.left);
    out[2] = clamp(rect.bottom);
    out[3] = clamp(rect.right);
}
TBaseWindow* BaseWindowOf(CxObjectId id) {
    TCaelixDoc* document = FindDocument(id);
    return document != nullptr ? document->GetBaseWindow() : nullptr;
}

// The window a guarded export works on, or its refusal.
template <class Body>
int32_t WithWindow(CxObjectId id, Body&& body) {
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        TBaseWindow* window = BaseWindowOf(id);
        if (window == nullptr) return kCxNoDocument;
        return body(*window);
    });
}
}  // namespace

extern "C" {

CX_EXPORT int32_t cx_FullScreenMode(CxObjectId id, int32_t mode) {
    return WithWindow(id, [&](TBaseWindow& window) {
        int32_t windowMode = 0;
        switch (mode) {
        case 1001: windowMode = cmd_WindowModeNormal; break;
        case 1002: windowMode = cmd_WindowModeFullScreenMenu; break;
        case 1003: windowMode = cmd_WindowModeFullScreen; break;
        default: return kCxBadScreenMode;
        }
        window.ApplyWindowMode(windowMode);
        return kCxOK;
    });
}

// The rectangle comes by value, in screen pixels. A corner of
// (-999, -999) keeps the place, a side of -1 its size.
CX_EXPORT int32_t cx_SetWindowContentRect(CxObjectId id, CxRect rect) {
    return WithWindow(id, [&](TBaseWindow& window) {
        const int16_t top = rect.top, left = rect.left, bottom = rect.bottom, right = rect.right;
        window.MoveToGlobal(QDPoint{top, left});
        const QDRect content = window.GetContentRectGlobal();
        int32_t width = right - left, height = bottom - top;
        if (width == -1) width = content.right - content.left;
        if (height == -1) height = content.bottom - content.top;
        QDRect limits;
        window.GetSizeLimits(limits);
        width = std::clamp<int32_t>(width, limits.left, limits.right);
        height = std::clamp<int32_t>(height, limits.top, limits.bottom);
        window.ResizeContentTo(int16_t(width), int16_t(height));
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_ShowHideWindow(CxObjectId id, CxBoolean show) {
    return WithWindow(id, [&](TBaseWindow& window) {
        if (show != 0) window.ShowPane();
        else window.HidePane();
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_ScrollbarsOnOff(CxObjectId id, CxBoolean on) {
    return WithWindow(id, [&](TBaseWindow& window) {
        auto* scroller = dynamic_cast<TSceneScroller*>(window.FindPaneWithId(kSceneScrollerPaneID));
        if (dynamic_cast<TSkyWindow*>(&window) == nullptr || scroller == nullptr) return kCxNoDocument;
        if (scroller->AreBarsShown() != (on != 0)) scroller->HandleCommand(cmd_ShowScrollBars, nullptr);
        return kCxOK;
    });
}

// The program has no floating tool palette.
CX_EXPORT int32_t cx_ShowHidePalettes(CxBoolean) { return InPluginCall() ? kCxOK : kCxNotInPluginCall; }

// Hides the diagram plug-in's window, or shows again the one it hid; never opens one.
CX_EXPORT int32_t cx_ShowHideHRDiagram(CxBoolean show) {
    if (!InPluginCall()) return kCxNotInPluginCall;
    THRDiagramPlugin* diagram = THRDiagramPlugin::Get();
    if (diagram == nullptr) return kCxNoDiagram;
    if (show) diagram->ResumeWindow();
    else diagram->SuspendWindow();
    return kCxOK;
}

CX_EXPORT int32_t cx_BringDocumentWindowToFront(CxObjectId id) {
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        LWindow* window = WindowOf(id);
        if (window == nullptr) return kCxNoDocument;
        window->BringToFront();
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_GetWindowSizeAndLocation(CxObjectId id, int16_t* content, int16_t* frame) {
    if (content == nullptr && frame == nullptr) return kCxNullPointer;
    return Boundary([&] {
        LWindow* window = WindowOf(id);
        if (window == nullptr) return kCxNoDocument;
        HWND handle = window->GetWindowHandle();
        if (frame != nullptr) {
            RECT whole;
            GetWindowRect(handle, &whole);
            Store(whole, frame);
        }
        if (content != nullptr) {
            RECT client;
            GetClientRect(handle, &client);
            MapWindowPoints(handle, nullptr, reinterpret_cast<POINT*>(&client), 2);
            Store(client, content);
        }
        return kCxOK;
    });
}

}  // extern "C"
