/*
 * Loads a shell link through COM and copies its target's short-form path to the caller's buffer.
 * COM must already be initialised on the calling thread. Once the buffer arguments pass, any
 * failure leaves targetPath empty.
 */
#include "foundation/io/shortcuts.h"
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <cstring>

#include "foundation/os/win32/com_objects.h"

int32_t ResolveShortcut(void* window, const char* linkPath, char* targetPath, std::size_t targetSize) {
    if (!targetPath || targetSize == 0) return E_INVALIDARG;
    targetPath[0] = '\0';
    TComPtr<IShellLinkA> link;
    HRESULT hr = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                  reinterpret_cast<void**>(&link.p));
    if (FAILED(hr)) return hr;
    TComPtr<IPersistFile> file;
    hr = link.p->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.p));
    if (FAILED(hr)) return hr;
    WCHAR wide[MAX_PATH] = {0};
    if (MultiByteToWideChar(CP_ACP, 0, linkPath, -1, wide, MAX_PATH) == 0) return E_INVALIDARG;
    hr = file.p->Load(wide, STGM_READ);
    if (FAILED(hr)) return hr;
    hr = link.p->Resolve(static_cast<HWND>(window), SLR_ANY_MATCH | SLR_NO_UI);
    if (FAILED(hr)) return hr;
    char path[MAX_PATH] = {0};
    hr = link.p->GetPath(path, MAX_PATH, nullptr, SLGP_SHORTPATH);
    if (FAILED(hr)) return hr;
    // GetPath can answer S_FALSE, which FAILED lets through, so S_OK is tested by itself.
    if (hr != S_OK || path[0] == '\0') return E_FAIL;   // a link without a file target
    // The terminator needs room too: a 10-character path takes a targetSize of at least 11.
    if (std::strlen(path) >= targetSize) return E_FAIL;
    std::strcpy(targetPath, path);
    return S_OK;
}
