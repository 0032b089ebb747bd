#pragma once
// TFieldTabGroup: the tab group of one field view's fields. Tab past the view's last field
// (Shift+Tab before its first) goes on to the next field view of the same superview that has a
// field to take it, as the fields of one bar make one round; with no such view it goes round the
// view's own fields. Tab never climbs past the view, whose window may give it another meaning.
#include "framework/commander/tab_group.h"

class TFieldView;

class TFieldTabGroup : public LTabGroup {
public:
    explicit TFieldTabGroup(TFieldView& view);

    void RotateTarget(bool backward) override;
    // The target goes to the group's first field that takes it (its last going backward).
    void EnterFromOutside(bool backward);
    // The target is one of the group's fields, and none after it (before it, going backward)
    // takes the target: Tab goes on past the view.
    bool TargetEndsRound(bool backward);

private:
    TFieldView& mView;
};
