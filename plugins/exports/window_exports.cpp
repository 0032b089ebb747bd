// A document's window for plug-ins: to the front, shown or hidden, and its rectangles.
#include "plugins/exports/export_context.h"

#include "app/documents/caelix_doc.h"
#include "framework/windows/window.h"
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
}  // namespace

extern "C" {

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
