#pragma once
// TWin32DragDrop: the OLE drop target of one window. It takes drags that carry the
// framework's drag data or files and hands them to the drop-area tracker. The window owns
// it; Release never deletes it.
#include "framework/dragdrop/drop_area.h"
#include <ole2.h>
#include <shellapi.h>

class LPane;

class TWin32DragDrop : public IDropTarget {
public:
    explicit TWin32DragDrop(LPane* target);
    virtual ~TWin32DragDrop();
    TWin32DragDrop(const TWin32DragDrop&) = delete;
    TWin32DragDrop& operator=(const TWin32DragDrop&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override;

    bool IsRegistered() const { return mRegistered; }
    IDataObject* GetHeldData() const { return mData; }

private:
    HWND TargetWindow() const;
    void ForgetData();

    LONG mReferences = 1;
    IDataObject* mData = nullptr;
    LPane* mTarget = nullptr;
    bool mRegistered = false;
};

// A shell file drop (WM_DROPFILES) on the window of pane: the files go to the drop area
// under the drop point as a file-list drag. Frees the drop. The tracker's result.
int16_t ReceiveShellFileDrop(LPane* window, HDROP drop);
