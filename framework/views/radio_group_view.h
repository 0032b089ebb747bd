#pragma once
// A view whose controls behave as one group of radio buttons: turning one on turns the one
// that was on off.
#include "framework/controls/radio_group.h"
#include "framework/views/view.h"

class LRadioGroupView : public LView, public LListener {
public:
    explicit LRadioGroupView(LStream* stream);
    LRadioGroupView(const PaneRecord& pane, const ViewRecord& view);
    ~LRadioGroupView() override;

    virtual void AddRadio(LControl* control);
    virtual PaneIDT GetCurrentRadioId() const { return mMembers.CurrentId(); }
    // Turns on the control of that id among the view's panes; another id changes nothing.
    virtual void SetCurrentRadio(PaneIDT id);
    void ReceiveMessage(TMessage* message) override;

    void OnCreationComplete() override;

private:
    RadioMembership mMembers;
};
