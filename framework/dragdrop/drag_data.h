#pragma once
// What drags carry: the framework's own drag data (one four-character flavour and a block of
// bytes) under a registered clipboard format, and lists of dropped files. Drag data may come
// from another process: its size and layout are checked before anything is read, and
// nothing in it is ever taken as an address.
#include "framework/dragdrop/drop_area.h"
#include "toolbox/result_codes.h"
#include <ole2.h>
#include <shellapi.h>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The registered clipboard format of the framework's drag data.
CLIPFORMAT FrameworkDragFormat();

// A data object offering one global block under one format. It owns the block; the
// medium it hands out is a copy.
class TDragDataObject : public IDataObject {
public:
    TDragDataObject(CLIPFORMAT format, HGLOBAL block);
    virtual ~TDragDataObject();
    // The framework's drag data of flavour with the bytes; the object starts with one reference.
    static TDragDataObject* MakeFrameworkData(OSType flavor, std::span<const uint8_t> bytes);
    // The shell's file list (an HDROP) of these paths.
    static TDragDataObject* MakeFileList(const std::vector<std::string>& paths);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override;
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override;
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    LONG mReferences = 1;
    CLIPFORMAT mFormat;
    HGLOBAL mBlock;
};

// The format request the framework makes of a drag: content aspect, index -1, global memory.
FORMATETC DragFormatRequest(CLIPFORMAT format);

// Copies up to count bytes of the framework drag data of flavour into buffer and stores the
// count copied; kFlavorNotFound (nothing copied) when the drag carries no such data or its
// block is malformed.
int16_t GetDragFlavorData(DragReference drag, OSType flavor, void* buffer, int32_t& count);
// The paths of the files a drag carries; false when it carries none.
bool GetDroppedFiles(DragReference drag, std::vector<std::string>& paths);
// The paths of a shell file list, each read with a buffer of its own checked length.
void ReadDropFileList(HDROP drop, std::vector<std::string>& paths);
