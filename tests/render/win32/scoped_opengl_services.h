#pragma once
// A test's or a benchmark's OpenGL services for a scope; the render services' record as it
// was after it.
#include "render/render_services.h"
#include "toolbox/hook_list.h"

namespace gl_test {

class ScopedOpenGLServices {
public:
    explicit ScopedOpenGLServices(TOpenGLServices* services) : mRender(RenderServices, InstallRenderServices) {
        mRender->openGL = services;
        mRender.Install();
    }

private:
    TScopedServices<TRenderServices> mRender;
};

}  // namespace gl_test
