/*
 * Packs drag data into global memory blocks, offers them through a COM data object, and reads them
 * back from a drag. Framework data travels as a header followed by its bytes under a registered
 * format, and file lists as the shell's DROPFILES block. The data object keeps its block and gives
 * each receiver a copy. The readers request one format, check what arrives, copy it into the
 * caller's storage and release the medium last.
 */
#include "framework/dragdrop/drag_data.h"
#include <shlobj.h>
#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kDragDataMagic = FourCC("CXdd");

// The block of framework drag data: this header, then exactly size bytes.
struct DragDataHeader {
    uint32_t magic;
    uint32_t flavor;
    uint32_t size;
};

HGLOBAL CopyBlock(HGLOBAL block) {
    // GlobalSize may report more than was asked for at allocation, which is why the header records
    // the exact byte count.
    const SIZE_T size = GlobalSize(block);
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
    if (copy == nullptr) return nullptr;
    void* from = GlobalLock(block);
    void* to = GlobalLock(copy);
    if (from != nullptr && to != nullptr) std::memcpy(to, from, size);
    if (to != nullptr) GlobalUnlock(copy);
    if (from != nullptr) GlobalUnlock(block);
    return copy;
}

// Locks a global block for reading and unlocks it when done.
class LockedBlock {
public:
    explicit LockedBlock(HGLOBAL block) : mBlock(block), mBytes(block ? GlobalLock(block) : nullptr) {}
    ~LockedBlock() {
        if (mBytes != nullptr) GlobalUnlock(mBlock);
    }
    // A copy would unlock the same block a second time.
    LockedBlock(const LockedBlock&) = delete;
    LockedBlock& operator=(const LockedBlock&) = delete;
    const uint8_t* Bytes() const { return static_cast<const uint8_t*>(mBytes); }
    // A block that could not be locked counts as empty, so a size check rejects it.
    SIZE_T Size() const { return mBytes != nullptr ? GlobalSize(mBlock) : 0; }

private:
    HGLOBAL mBlock;
    void* mBytes;
};

}  // namespace

CLIPFORMAT FrameworkDragFormat() {
    // Registering the same name gives the same id in every process of the session, so two programs
    // can exchange the data. The static keeps it to one registration per process.
    static const CLIPFORMAT format = CLIPFORMAT(RegisterClipboardFormatA("Caelix Framework Drag Data"));
    return format;
}

FORMATETC DragFormatRequest(CLIPFORMAT format) { return FORMATETC{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }

TDragDataObject::TDragDataObject(CLIPFORMAT format, HGLOBAL block) : mFormat(format), mBlock(block) {}

TDragDataObject::~TDragDataObject() {
    if (mBlock != nullptr) GlobalFree(mBlock);
}

TDragDataObject* TDragDataObject::MakeFrameworkData(OSType flavor, std::span<const uint8_t> bytes) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(DragDataHeader) + bytes.size());
    if (block == nullptr) return nullptr;
    auto* to = static_cast<uint8_t*>(GlobalLock(block));
    const DragDataHeader header{kDragDataMagic, flavor, uint32_t(bytes.size())};
    std::memcpy(to, &header, sizeof header);
    // An empty span may have a null data pointer, which must not reach memcpy.
    if (!bytes.empty()) std::memcpy(to + sizeof header, bytes.data(), bytes.size());
    GlobalUnlock(block);
    return new TDragDataObject(FrameworkDragFormat(), block);
}

TDragDataObject* TDragDataObject::MakeFileList(const std::vector<std::string>& paths) {
    // Each path takes its length plus a zero, and one more zero ends the list: paths of 4 and 5
    // characters need 1 + 5 + 6 = 12.
    size_t chars = 1;
    for (const std::string& p : paths) chars += p.size() + 1;
    // Zeroed memory supplies the closing zero of the list and leaves fWide at 0, which marks the
    // paths as ANSI text.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + chars);
    if (block == nullptr) return nullptr;
    auto* files = static_cast<DROPFILES*>(GlobalLock(block));
    files->pFiles = sizeof(DROPFILES);
    char* text = reinterpret_cast<char*>(files + 1);
    for (const std::string& p : paths) {
        std::memcpy(text, p.c_str(), p.size() + 1);
        text += p.size() + 1;
    }
    GlobalUnlock(block);
    return new TDragDataObject(CF_HDROP, block);
}

HRESULT TDragDataObject::QueryInterface(REFIID iid, void** out) {
    if (out == nullptr) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDataObject)) {
        *out = static_cast<IDataObject*>(this);
        // The caller receives a reference of its own and must release it.
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG TDragDataObject::AddRef() { return ULONG(InterlockedIncrement(&mReferences)); }

ULONG TDragDataObject::Release() {
    // The count is kept in a local because the object, and mReferences with it, may be gone before
    // the return.
    const LONG left = InterlockedDecrement(&mReferences);
    if (left == 0) delete this;
    return ULONG(left);
}

HRESULT TDragDataObject::QueryGetData(FORMATETC* format) {
    if (format == nullptr) return E_INVALIDARG;
    if (format->cfFormat != mFormat) return DV_E_FORMATETC;
    // tymed is a set of bits, so a request that lists several media passes as long as global
    // memory is among them.
    if (!(format->tymed & TYMED_HGLOBAL)) return DV_E_TYMED;
    if (format->dwAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    return S_OK;
}

HRESULT TDragDataObject::GetData(FORMATETC* format, STGMEDIUM* medium) {
    if (medium == nullptr) return E_INVALIDARG;
    if (HRESULT result = QueryGetData(format); result != S_OK) return result;
    HGLOBAL copy = CopyBlock(mBlock);
    if (copy == nullptr) return E_OUTOFMEMORY;
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = copy;
    // With no release object, ReleaseStgMedium frees the copy itself, so the receiver owns it and
    // mBlock stays untouched.
    medium->pUnkForRelease = nullptr;
    return S_OK;
}

HRESULT TDragDataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) {
    if (out != nullptr) out->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
}

// count is the buffer's room on entry and the bytes copied on success. With 8 bytes of data, room
// for 5 copies 5 and room for 20 copies 8. A count of 0 succeeds without touching the buffer,
// which tells whether the flavour is present. On kFlavorNotFound count keeps its value.
int16_t GetDragFlavorData(DragReference drag, OSType flavor, void* buffer, int32_t& count) {
    if (drag == nullptr || count < 0) return kFlavorNotFound;
    FORMATETC request = DragFormatRequest(FrameworkDragFormat());
    STGMEDIUM medium{};
    if (drag->GetData(&request, &medium) != S_OK) return kFlavorNotFound;
    int16_t result = kFlavorNotFound;
    if (medium.tymed == TYMED_HGLOBAL) {
        // The inner scope matters: the block is unlocked before ReleaseStgMedium frees it.
        LockedBlock block(medium.hGlobal);
        DragDataHeader header{};
        // This test comes first so that the later subtraction of the header size cannot wrap below
        // zero.
        if (block.Bytes() != nullptr && block.Size() >= sizeof header) {
            std::memcpy(&header, block.Bytes(), sizeof header);
            // The block must hold all the bytes its header claims.
            const bool whole = header.magic == kDragDataMagic && header.size <= block.Size() - sizeof header;
            if (whole && header.flavor == flavor) {
                // Compared in 64 bits; the smaller value never exceeds count, so it fits an
                // int32_t.
                const int32_t copied = int32_t(std::min<uint64_t>(header.size, uint64_t(count)));
                if (copied > 0) std::memcpy(buffer, block.Bytes() + sizeof header, size_t(copied));
                count = copied;
                result = 0;
            }
        }
    }
    ReleaseStgMedium(&medium);
    return result;
}

void ReadDropFileList(HDROP drop, std::vector<std::string>& paths) {
    // The index 0xFFFFFFFF asks for the number of files instead of a path.
    const UINT files = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < files; ++i) {
        // A null buffer makes the call return the length without the closing zero, hence the extra
        // character below and the resize that drops it again.
        const UINT length = DragQueryFileA(drop, i, nullptr, 0);
        if (length == 0 || length > 32767) continue;
        std::string path(size_t(length) + 1, '\0');
        const UINT got = DragQueryFileA(drop, i, path.data(), length + 1);
        // A path whose second reading differs in length is skipped, and the rest of the list is
        // still read.
        if (got != length) continue;
        path.resize(got);
        paths.push_back(std::move(path));
    }
}

bool GetDroppedFiles(DragReference drag, std::vector<std::string>& paths) {
    paths.clear();
    if (drag == nullptr) return false;
    FORMATETC request = DragFormatRequest(CF_HDROP);
    STGMEDIUM medium{};
    if (drag->GetData(&request, &medium) != S_OK) return false;
    if (medium.tymed == TYMED_HGLOBAL && medium.hGlobal != nullptr)
        ReadDropFileList(static_cast<HDROP>(medium.hGlobal), paths);
    ReleaseStgMedium(&medium);
    // Also false when a list arrived but every entry in it was skipped.
    return !paths.empty();
}
