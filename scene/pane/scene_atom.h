#pragma once
// A row of the information panel that describes the view itself: its label, its group
// and the scene that answers its value text.
#include <cstdint>

#include "foundation/core/lstring.h"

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

class TSceneAtom {
public:
    TSceneAtom(TScene* scene, int32_t id, int16_t group, const LString& label)
        : mScene(scene), mId(id), mGroup(group), mLabel(label) {}
    virtual ~TSceneAtom() = default;

    virtual void GetTitle(LString& text) const { text.Assign(mLabel); }
    // The scene's text for the row.
    virtual void GetValueText(LString& text) const;
    // The row belongs to the scene and is always shown.
    virtual bool IsSceneRow() const { return true; }

    int32_t GetId() const { return mId; }
    int16_t GetGroup() const { return mGroup; }

private:
    TScene* mScene;
    int32_t mId;
    int16_t mGroup;
    LStr255 mLabel;
};
