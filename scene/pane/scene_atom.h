#pragma once
// A row of the information panel that describes the view itself: its label, its group
// and the scene that answers its value text.
#include <cstdint>

#include "foundation/core/lstring.h"
#include "foundation/values/info_atoms.h"

class TScene;

// The row ids and groups of the view's rows.
constexpr int32_t kAtomViewDirection = 6400;
constexpr int32_t kAtomViewAltitude = 6401;
constexpr int32_t kAtomFieldWidth = 6410;
constexpr int32_t kAtomFieldHeight = 6411;
constexpr int32_t kAtomLimitingMagnitude = 6450;
constexpr int32_t kAtomJulianDay = 6760;
constexpr int32_t kAtomDeltaT = 6770;
constexpr int32_t kAtomDateTime = 6700;
constexpr int16_t kAtomGroupView = 7;
constexpr int16_t kAtomGroupTime = 8;

class TSceneAtom : public TInfoAtom {
public:
    TSceneAtom(TScene* scene, int32_t id, int16_t group, const LString& label)
        : TInfoAtom(id, group, label), mScene(scene) {}

    // The text of the view given as context, else of the atom's own scene.
    void GetValueText(LString& text, TClockScene* context) const override;
    void GetValueText(LString& text) const { GetValueText(text, nullptr); }
    bool IsDynamic() const override { return true; }
    // The row belongs to the scene and is always shown.
    virtual bool IsSceneRow() const { return true; }

private:
    TScene* mScene;
};
