/*
 * Turns OLE drag callbacks and shell file drops into calls on the drop-area tracker. DragEnter
 * checks the formats and holds the data object; DragOver and DragLeave, which get no data from
 * OLE, work from that held object. Drop passes on its own data argument and then cleans up through
 * DragLeave. ReceiveShellFileDrop runs the whole sequence of track, drop and leave in one call.
 */
#include "framework/dragdrop/win32_drag_drop.h"
#include "framework/dragdrop/drag_data.h"
#include "framework/panes/pane.h"
#include <shellapi.h>
#include <string>
#include <vector>

namespace {
// QDPoint takes the vertical coordinate first; both are narrowed to 16 bits.
QDPoint ScreenPoint(POINTL point) { return QDPoint{int16_t(point.y), int16_t(point.x)}; }
}  // namespace

TWin32DragDrop::TWin32DragDrop(LPane* target) : mTarget(target) {
    // If registration fails or there is no window, mRegistered stays false and the destructor does
    // not revoke.
    if (HWND window = TargetWindow()) mRegistered = SUCCEEDED(RegisterDragDrop(window, this));
}

TWin32DragDrop::~TWin32DragDrop() {
    if (HWND window = TargetWindow()) {
        DragAcceptFiles(window, FALSE);
        if (mRegistered) RevokeDragDrop(window);
    }
    mTarget = nullptr;
    ForgetData();
}

HWND TWin32DragDrop::TargetWindow() const { return mTarget != nullptr ? mTarget->GetNativeWindow() : nullptr; }

void TWin32DragDrop::ForgetData() {
    if (mData != nullptr) mData->Release();
    mData = nullptr;
}

HRESULT TWin32DragDrop::QueryInterface(REFIID iid, void** out) {
    if (out == nullptr) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropTarget)) {
        *out = static_cast<IDropTarget*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG TWin32DragDrop::AddRef() { return ULONG(++mReferences); }
ULONG TWin32DragDrop::Release() { return ULONG(--mReferences); }

HRESULT TWin32DragDrop::DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) {
    ForgetData();
    bool accepted = false;
    if (data != nullptr) {
        FORMATETC own = DragFormatRequest(FrameworkDragFormat());
        // Compared with S_OK because S_FALSE is also a success code but does not mean the format
        // is there.
        accepted = data->QueryGetData(&own) == S_OK;
        if (!accepted) {
            HWND window = TargetWindow();
            if (window != nullptr) DragAcceptFiles(window, TRUE);
            FORMATETC files = DragFormatRequest(CF_HDROP);
            accepted = data->QueryGetData(&files) == S_OK;
            // File acceptance was switched on before the query, so it is taken back when the drag
            // has no files either.
            if (!accepted && window != nullptr) DragAcceptFiles(window, FALSE);
        }
    }
    if (accepted) {
        mData = data;
        // OLE lends the pointer for this call only; the reference keeps it valid for the later
        // DragOver calls.
        mData->AddRef();
        if (effect != nullptr) *effect = DROPEFFECT_COPY;
    } else if (effect != nullptr) {
        *effect = DROPEFFECT_NONE;
    }
    // DragOver reads the effect as input, so the value just written decides whether it tracks the
    // drag.
    return DragOver(keys, point, effect);
}

HRESULT TWin32DragDrop::DragOver(DWORD, POINTL point, DWORD* effect) {
    if (effect == nullptr) return E_INVALIDARG;
    if (mData == nullptr || !(*effect & DROPEFFECT_COPY)) {
        *effect = DROPEFFECT_NONE;
        return S_OK;
    }
    TrackDragOver(DropWindowKeyOf(mTarget), mData, ScreenPoint(point));
    *effect = GetCurrentDropArea() != nullptr ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    return S_OK;
}

HRESULT TWin32DragDrop::DragLeave() {
    if (mData != nullptr) LeaveDragWindow(mData);
    if (HWND window = TargetWindow()) DragAcceptFiles(window, FALSE);
    ForgetData();
    return S_OK;
}

HRESULT TWin32DragDrop::Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) {
    if (data != nullptr) data->AddRef();
    // The drop point is not used: the area chosen by the last DragOver gets the data.
    const int16_t result = ReceiveDrop(DropWindowKeyOf(mTarget), data);
    if (effect != nullptr) *effect = result == 0 ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    if (data != nullptr) data->Release();
    // OLE calls Drop in place of DragLeave, so the area's leave step and the release of the held
    // data must be started here.
    DragLeave();
    return S_OK;
}

int16_t ReceiveShellFileDrop(LPane* window, HDROP drop) {
    std::vector<std::string> paths;
    ReadDropFileList(drop, paths);
    POINT client{};
    const bool inClient = DragQueryPoint(drop, &client) != FALSE;
    HWND native = window != nullptr ? window->GetNativeWindow() : nullptr;
    // Frees the handle, so the paths and the point are read before it, and the early returns below
    // leak nothing.
    DragFinish(drop);
    // A drop on the frame or the caption lands on no pane.
    if (paths.empty() || native == nullptr || !inClient) return kDropNotAccepted;
    POINT screen = client;
    ClientToScreen(native, &screen);
    // A clean copy of the list: the tracker and the areas see only what was read.
    TDragDataObject* data = TDragDataObject::MakeFileList(paths);
    if (data == nullptr) return kDropNotAccepted;
    const DropWindowKey key = DropWindowKeyOf(window);
    TrackDragOver(key, data, QDPoint{int16_t(screen.y), int16_t(screen.x)});
    const int16_t result = ReceiveDrop(key, data);
    // The area is left while the data object still exists, since its hooks receive that object.
    LeaveDragWindow(data);
    data->Release();
    return result;
}
