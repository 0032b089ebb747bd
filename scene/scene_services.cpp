/*
 * Holds the one set of services through which scene code reaches its hooks, and hands it out by
 * const reference. InstallSceneServices replaces the set as a whole, and SceneServices reads
 * whatever was installed last. The constant record is built during static initialisation and pairs
 * the hooks with text names.
 */
#include "scene/scene_services.h"

#include "scene/situation/background_situation.h"
#include "toolbox/hook_list.h"

namespace {

using TScene_ = TSceneServices;
// The record is given the function SceneServices and not a set of services, as nothing need be
// installed yet when it is built. The compiler checks the member pointers but not the quoted
// names, so renaming a member means changing its text by hand, and a new hook needs its own entry
// here.
const THookRecord<TScene_> kSceneFields("scene", SceneServices, HookField("optionsDialog", &TScene_::optionsDialog),
                                        HookField("whiteSky", &TScene_::whiteSky),
                                        HookField("optionsPlacement", &TScene_::optionsPlacement),
                                        HookField("goMenuDocument", &TScene_::goMenuDocument),
                                        HookField("toolPalette", &TScene_::toolPalette),
                                        HookField("horizonEdit", &TScene_::horizonEdit),
                                        HookField("pluginHooks", &TScene_::pluginHooks),
                                        HookField("frameStatistics", &TScene_::frameStatistics),
                                        HookField("sceneMedia", &TScene_::sceneMedia),
                                        HookField("finderShapes", &TScene_::finderShapes),
                                        HookField("plannerOf", &TScene_::plannerOf),
                                        HookField("locationOverlay", &TScene_::locationOverlay),
                                        HookField("exportSkyData", &TScene_::exportSkyData),
                                        HookField("documentLink", &TScene_::documentLink),
                                        HookField("scrollBarPreference", &TScene_::scrollBarPreference),
                                        HookField("sceneKey", &TScene_::sceneKey),
                                        HookField("panToObjects", &TScene_::panToObjects),
                                        HookField("imageWindow", &TScene_::imageWindow),
                                        HookField("addIndicator", &TScene_::addIndicator),
                                        HookField("constellationNamer", &TScene_::constellationNamer),
                                        HookField("fontPanes", &TScene_::fontPanes),
                                        HookField("objectForgetter", &TScene_::objectForgetter),
                                        HookField("panoramaLowestAltitude", &TScene_::panoramaLowestAltitude),
                                        HookField("groundSkylineAltitude", &TScene_::groundSkylineAltitude),
                                        HookField("groundMode", &TScene_::groundMode),
                                        HookField("gotoDialog", &TScene_::gotoDialog),
                                        HookField("startupReporter", &TScene_::startupReporter),
                                        HookField("onlineViewCommands", &TScene_::onlineViewCommands),
                                        HookField("currentSceneChanged", &TScene_::currentSceneChanged),
                                        HookField("contextMenu", &TScene_::contextMenu),
                                        HookField("positionAngleOffered", &TScene_::positionAngleOffered),
                                        HookField("pointerPoint", &TScene_::pointerPoint),
                                        HookField("finishedMovieOpener", &TScene_::finishedMovieOpener),
                                        HookField("placeWriteFailure", &TScene_::placeWriteFailure),
                                        HookField("handlerList", &TScene_::handlerList),
                                        HookField("goMenu", &TScene_::goMenu),
                                        HookField("recentLocationsLimit", &TScene_::recentLocationsLimit),
                                        HookField("hoverBoxStyle", &TScene_::hoverBoxStyle),
                                        HookField("hoverBoxDelay", &TScene_::hoverBoxDelay));

}  // namespace

// Nothing is merged: a hook left unset in services is unset afterwards, even if it was installed
// before. To change one hook, copy the set from SceneServices, alter the copy and install that.
void InstallSceneServices(const TSceneServices& services) {
    TSceneServices& stored = StoredServices<TSceneServices>();
    // The comparison and the release must come before the assignment. Afterwards the two lists
    // would be equal and the background situation would never be released; as it stands, the
    // release also runs while the former hooks are still in force. Installing again with the same
    // handlerList keeps the background situation.
    if (services.handlerList != stored.handlerList) ReleaseBackgroundSituation();
    stored = services;
}
// The reference is to the stored set itself, so one that is kept shows later installations too.
const TSceneServices& SceneServices() { return StoredServices<TSceneServices>(); }
