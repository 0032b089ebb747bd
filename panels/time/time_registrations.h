#pragma once
#include <cstdint>
// Registers the layout classes of the time controls, the drawn buttons and the number
// fields.
void RegisterTimeControlClasses();

class LView;
class LCommander;
class TSceneAssociationHost;

// Gives every time control inside the view the scene; the field views' keys that they do
// not take go to the commander given (the scene), which also gets the keyboard back when
// an edit ends.
void AssociateTimeControls(LView* controls, TSceneAssociationHost* scene, LCommander* keyboardHome);

