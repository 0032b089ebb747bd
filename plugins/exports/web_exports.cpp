// Web addresses and pictures of the view for plug-ins.
#include "plugins/exports/export_context.h"

#include "app/documents/caelix_doc.h"
#include "foundation/core/lstring.h"
#include "plugins/links/web_links.h"
#include "scene/pane/scene.h"
#include <cstring>
#include <string>
#include <windows.h>

using namespace PluginExports;

extern "C" {

CX_EXPORT int32_t cx_OpenURL(const char* url, CxBoolean escape) {
    if (url == nullptr) return kCxNullPointer;
    return Boundary([&] {
        const size_t length = std::strlen(url);
        if (escape != 0 && length < 255) return UNetscape::OpenURL(LStr255(url)) ? kCxOK : kCxFailed;
        // Unescaped, as given; still only an address that may be opened reaches the browser.
        return UNetscape::OpenURLCString(url) ? kCxOK : kCxFailed;
    });
}

CX_EXPORT int32_t cx_GrabScreenshot(CxObjectId id, void** bitmap) {
    if (bitmap == nullptr) return kCxNullPointer;
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        TScene* scene = SceneOfDocument(FindDocument(id));
        if (scene == nullptr) return kCxNoDocument;
        // The caller owns the bitmap; null when the view could not be drawn (printing).
        *bitmap = scene->CaptureViewBitmap();
        return kCxOK;
    });
}

}  // extern "C"
