#include <windows.h>

#include <ocidl.h>
#include <olectl.h>

#include "plugins/online/win32/browser_automation_win32.h"

namespace {

// The interfaces Init holds for a moment; every exit releases what is still held.
struct CLocal {
    IConnectionPointContainer* container = nullptr;
    IProvideClassInfo* classInfo = nullptr;
    IDispatch* dispatch = nullptr;
    ITypeInfo* sourceType = nullptr;
    ITypeLib* library = nullptr;
    ITypeInfo* eventType = nullptr;
    TYPEATTR* attributes = nullptr;
    ~CLocal() {
        if (attributes != nullptr) eventType->ReleaseTypeAttr(attributes);
        for (IUnknown* held : {static_cast<IUnknown*>(container), static_cast<IUnknown*>(classInfo),
                               static_cast<IUnknown*>(dispatch), static_cast<IUnknown*>(sourceType),
                               static_cast<IUnknown*>(library), static_cast<IUnknown*>(eventType)})
            if (held != nullptr) held->Release();
    }
};

std::string Ansi(const wchar_t* text) {
    if (text == nullptr) return {};
    const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string out(size_t(size - 1), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

// The default source interface among the coclass's implemented types.
HRESULT DefaultSourceType(ITypeInfo* coclass, ITypeInfo** type) {
    TYPEATTR* attributes = nullptr;
    if (FAILED(coclass->GetTypeAttr(&attributes))) return E_FAIL;
    const UINT count = attributes->cImplTypes;
    coclass->ReleaseTypeAttr(attributes);
    for (UINT i = 0; i < count; ++i) {
        INT flags = 0;
        if (FAILED(coclass->GetImplTypeFlags(i, &flags)) || (flags & 7) != (IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE))
            continue;
        HREFTYPE reference = 0;
        if (SUCCEEDED(coclass->GetRefTypeOfImplType(i, &reference)) &&
            SUCCEEDED(coclass->GetRefTypeInfo(reference, type)))
            return S_OK;
    }
    return E_FAIL;
}

}  // namespace

CEvtSink::CEvtSink(UINT capacity) : mCapacity(capacity) {}

CEvtSink::~CEvtSink() { Unadvise(); }

STDMETHODIMP CEvtSink::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, mEvents))
        *object = static_cast<IDispatch*>(this);
    if (*object == nullptr) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) CEvtSink::AddRef() { return ULONG(InterlockedIncrement(&mReferences)); }

STDMETHODIMP_(ULONG) CEvtSink::Release() {
    const LONG left = InterlockedDecrement(&mReferences);
    if (left == 0) delete this;
    return ULONG(left);
}

STDMETHODIMP CEvtSink::GetTypeInfoCount(UINT* count) {
    if (count != nullptr) *count = 0;
    return S_OK;
}

STDMETHODIMP CEvtSink::GetTypeInfo(UINT, LCID, ITypeInfo**) { return DISP_E_BADINDEX; }

STDMETHODIMP CEvtSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT CEvtSink::FindEventType(REFIID events, IUnknown* source, ITypeInfo** type) {
    CLocal local;
    if (IsEqualIID(events, GUID_NULL)) {
        if (FAILED(source->QueryInterface(IID_IProvideClassInfo, reinterpret_cast<void**>(&local.classInfo))) ||
            FAILED(local.classInfo->GetClassInfo(&local.sourceType)))
            return E_FAIL;
        return DefaultSourceType(local.sourceType, type);
    }
    if (FAILED(source->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&local.dispatch))) ||
        FAILED(local.dispatch->GetTypeInfo(0, LOCALE_SYSTEM_DEFAULT, &local.sourceType)))
        return E_FAIL;
    UINT index = 0;
    if (FAILED(local.sourceType->GetContainingTypeLib(&local.library, &index))) return E_FAIL;
    return SUCCEEDED(local.library->GetTypeInfoOfGuid(events, type)) ? S_OK : E_FAIL;
}

HRESULT CEvtSink::Init(REFIID events, IUnknown* source) {
    if (source == nullptr) return E_POINTER;
    CLocal local;
    HRESULT result = source->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&local.container));
    if (FAILED(result)) return result;
    if (FAILED(FindEventType(events, source, &local.eventType))) return E_FAIL;
    if (FAILED(local.eventType->GetTypeAttr(&local.attributes))) return E_FAIL;
    if (local.attributes->cFuncs > 0) mCapacity = local.attributes->cFuncs;
    mEvents = local.attributes->guid;
    result = local.container->FindConnectionPoint(mEvents, &mPoint);
    if (FAILED(result)) return result;
    mTable.reset(new (std::nothrow) Entry[mCapacity]);
    if (!mTable) return E_OUTOFMEMORY;
    for (UINT i = 0; i < mCapacity && i < local.attributes->cFuncs; ++i) {
        FUNCDESC* function = nullptr;
        if (FAILED(local.eventType->GetFuncDesc(i, &function))) continue;
        mTable[i].id = function->memid;
        BSTR name = nullptr;
        UINT names = 0;
        if (SUCCEEDED(local.eventType->GetNames(function->memid, &name, 1, &names)) && names > 0) {
            mTable[i].name = Ansi(name);
            SysFreeString(name);
        }
        local.eventType->ReleaseFuncDesc(function);
    }
    return S_OK;
}

HRESULT CEvtSink::SetHandler(const char* eventName, TEventHandler handler, int32_t reference) {
    if (!mTable || eventName == nullptr) return E_FAIL;
    for (UINT i = 0; i < mCapacity; ++i)
        if (!mTable[i].name.empty() && lstrcmpiA(mTable[i].name.c_str(), eventName) == 0) {
            mTable[i].handler = handler;
            mTable[i].reference = reference;
            return S_OK;
        }
    return E_FAIL;
}

HRESULT CEvtSink::Advise() {
    if (mPoint == nullptr) return S_OK;
    return mPoint->Advise(static_cast<IDispatch*>(this), &mCookie);
}

HRESULT CEvtSink::Unadvise() {
    if (mPoint == nullptr) return S_OK;
    IConnectionPoint* point = mPoint;
    mPoint = nullptr;   // before the call: unadvising releases this sink's reference
    point->Unadvise(mCookie);
    point->Release();
    return S_OK;
}

STDMETHODIMP CEvtSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*, UINT*) {
    if (!mTable) return S_OK;
    for (UINT i = 0; i < mCapacity; ++i) {
        if (mTable[i].id != id || mTable[i].name.empty()) continue;
        if (mTable[i].handler == nullptr) return S_OK;
        AddRef();   // a handler may drop the last other reference
        const HRESULT result = mTable[i].handler(mTable[i].reference, parameters ? parameters->rgvarg : nullptr,
                                                 parameters ? parameters->cArgs : 0);
        Release();
        return result < 0 ? result : S_OK;
    }
    return S_OK;
}
