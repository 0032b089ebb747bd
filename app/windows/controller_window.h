#pragma once
// Two small layout classes of the program's windows. TControllerWindow ('ConW') is a plain
// window bound to one scene; TDismisser ('Away') is a control that announces its value the
// moment a button goes down anywhere in it, so a window can close on the first press.
#include "framework/controls/control.h"
#include "framework/windows/window.h"
#include "scene/options/scene_association.h"

class TControllerWindow : public LWindow, public TSceneAssociationMixin {
public:
    explicit TControllerWindow(LStream* stream) : LWindow(stream) {}
    ~TControllerWindow() override;
    void SetScene(TSceneAssociationHost* scene) override { TSceneAssociationMixin::SetScene(scene); }
};

class TDismisser : public LControl {
public:
    explicit TDismisser(LStream* stream) : LControl(stream) {}
    // No part lookup, no tracking and no wait for the release.
    void OnClick(SMouseDownEvent&) override { AnnounceValue(); }
};

// Enters 'ConW' and 'Away' in the class registry.
void RegisterControllerWindowClasses();
