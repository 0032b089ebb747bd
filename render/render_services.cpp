/*
 * Keeps the one TRenderServices record the drawing calls through, and lists its fields as hooks
 * under "render".
 */
#include "render/render_services.h"

#include "toolbox/hook_list.h"

namespace {

using TRender = TRenderServices;
const THookRecord<TRender> kRenderFields("render", RenderServices, HookField("openGL", &TRender::openGL),
                                         HookField("textureLoader", &TRender::textureLoader),
                                         HookField("starAtDrawer", &TRender::starAtDrawer),
                                         HookField("refreshScene", &TRender::refreshScene));

}  // namespace

// The whole record is replaced, so a field left null in `services` drops the hook set before.
void InstallRenderServices(const TRenderServices& services) { StoredServices<TRenderServices>() = services; }
const TRenderServices& RenderServices() { return StoredServices<TRenderServices>(); }
