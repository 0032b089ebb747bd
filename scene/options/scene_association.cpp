/*
 * Keeps both ends of the link between a scene and its associates in step: SetScene and the
 * destructors change the associate's pointer and the scene's list together.
 */
#include "scene/options/scene_association.h"

#include <algorithm>

TSceneAssociationHost::~TSceneAssociationHost() { UnbindAssociates(); }

void TSceneAssociationHost::AddAssociation(TSceneAssociationMixin* associate) {
    // A second registration is ignored, so one removal is enough to take an associate out.
    if (std::find(mAssociations.begin(), mAssociations.end(), associate) == mAssociations.end())
        mAssociations.push_back(associate);
}

void TSceneAssociationHost::RemoveAssociation(TSceneAssociationMixin* associate) {
    std::erase(mAssociations, associate);
}

void TSceneAssociationHost::UnbindAssociates() {
    // Each SetScene(null) removes its entry; the copy keeps the walk safe.
    const std::vector<TSceneAssociationMixin*> associates = mAssociations;
    for (TSceneAssociationMixin* associate : associates) associate->SetScene(nullptr);
    mAssociations.clear();
}

TSceneAssociationMixin::~TSceneAssociationMixin() {
    if (mScene != nullptr) mScene->RemoveAssociation(this);
    mScene = nullptr;
}

void TSceneAssociationMixin::SetScene(TSceneAssociationHost* scene) {
    // Setting the same scene again changes nothing, so the associate keeps its place in the list.
    if (scene == mScene) return;
    if (mScene != nullptr) mScene->RemoveAssociation(this);
    mScene = scene;
    if (mScene != nullptr) mScene->AddAssociation(this);
}
