#pragma once
// Information lines of a selection: a value the object formats, and its long description.
// Both watch the object, which a list may outlive: once it is destroyed (10400) the line
// is empty.
#include "foundation/messaging/watched_pointer.h"
#include "foundation/values/info_atoms.h"
#include "scene/selection/selection.h"

constexpr int32_t kInfoDescription = 5020;

class TSelectionAtom : public TInfoAtom {
public:
    TSelectionAtom(int32_t id, int32_t group, const LString& title, TSelection* selection)
        : TInfoAtom(id, group, title), mSelection(selection) {}

    void GetValueText(LString& text, TClockScene* context) const override {
        if (const TSelection* selection = mSelection.Get()) selection->FormatInfoField(GetId(), context, text);
        else text.AssignRaw("", 0);
    }
    bool IsDynamic() const override { return true; }
    TSelection* GetSelection() const { return mSelection.Get(); }

private:
    TWatchedPointer<TSelection> mSelection;
};

class TDescriptionAtom : public TInfoAtom {
public:
    TDescriptionAtom(int32_t id, int32_t group, TSelection* source, const LString& title)
        : TInfoAtom(id, group, title), mSource(source) {}

    // Null once the object has gone.
    TSelection* GetSource() const { return mSource.Get(); }

private:
    TWatchedPointer<TSelection> mSource;
};
