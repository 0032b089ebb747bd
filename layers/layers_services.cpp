/*
 * Keeps a single TLayersServices record: installing copies a whole record over the stored one, and
 * readers get a constant reference to that storage.
 */
#include "layers/layers_services.h"

#include "toolbox/hook_list.h"

namespace {

using TLayers = TLayersServices;
// Ties each text name to its member pointer; a field added to the struct needs an entry here to be
// reached by name.
const THookRecord<TLayers> kLayersFields("layers", LayersServices, HookField("editImage", &TLayers::editImage),
                                         HookField("newImage", &TLayers::newImage),
                                         HookField("isImageEditorOpen", &TLayers::isImageEditorOpen),
                                         HookField("sceneOf", &TLayers::sceneOf),
                                         HookField("refreshImageViews", &TLayers::refreshImageViews),
                                         HookField("imageConstellationAt", &TLayers::imageConstellationAt),
                                         HookField("drawSunFlare", &TLayers::drawSunFlare),
                                         HookField("galaxyStars", &TLayers::galaxyStars));

}  // namespace

// This is a full assignment, so a field left null in the argument also clears what an earlier
// install put there.
void InstallLayersServices(const TLayersServices& services) { StoredServices<TLayersServices>() = services; }
const TLayersServices& LayersServices() { return StoredServices<TLayersServices>(); }
