#pragma once
// Entry points beyond OpenGL 1.1, which Windows hands out only through wglGetProcAddress.
#include <windows.h>

template <class Call>
bool LoadGLEntryPoint(Call& call, const char* name) {
    call = reinterpret_cast<Call>(reinterpret_cast<void*>(wglGetProcAddress(name)));
    return call != nullptr;
}
