#pragma once
// One field of the scene services changed for a test's scope, and put back after it.
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"

template <class Field>
class TSceneField : public TScopedField<TSceneServices, Field> {
public:
    template <class Value>
    TSceneField(Field TSceneServices::*member, Value value)
        : TScopedField<TSceneServices, Field>(SceneServices, InstallSceneServices, member, value) {}
};

template <class Field, class Value>
TSceneField(Field TSceneServices::*, Value) -> TSceneField<Field>;

// Makes a handler list the program's (null: none), as the application does for its life.
inline void PutSceneHandlerList(TLHList* list) {
    InstallServicesField(SceneServices, InstallSceneServices, &TSceneServices::handlerList, list);
}
