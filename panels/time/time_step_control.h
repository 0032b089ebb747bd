#pragma once
// TTimeStepControl ('TiSt'): the time step of the scene's clock as a count and a unit
// name, with a popup of real-time rates and of the program's time units. Every change is
// written to the clock at once; leaving the control after keyboard edits posts one undo
// step, and each popup choice posts its own.
#include "foundation/time/time_step.h"
#include "panels/panel_commands.h"
#include "panels/popup_helper.h"
#include "foundation/messaging/periodical.h"
#include "panels/time/field_view.h"

class TFlowingTime;
class TTimeStepControl;

inline constexpr uint32_t kTimeStepControlClassID = 0x54695374;   // 'TiSt'
inline constexpr PaneIDT kMultiplierFieldID = 0x46616374;         // 'Fact'
inline constexpr PaneIDT kUnitFieldID = 0x4B696E64;               // 'Kind'

// The count and the unit word the control shows for a step: a count of one takes the unit's
// singular, and a rate on the 1000-second unit reads as the rate itself ("3000" and
// "× real time"), not as its thousands.
void DescribeTimeStep(const TTimeStep& step, LString& count, LString& unit);

class TTimeStepControl : public TFieldView, public LPeriodical {
public:
    explicit TTimeStepControl(LStream* stream);
    ~TTimeStepControl() override;

    void OnCreationComplete() override;
    void SetScene(TSceneAssociationHost* scene) override;
    void ReceiveMessage(TMessage* message) override;
    void ApplyEditedValue(bool immediately) override;
    void RefreshFromValue() override;
    void PictureClicked(SMouseDownEvent& event) override;
    void OnGoOnDuty(LCommander* newTarget) override;
    void OnGoOffDuty() override;
    void GetPictureIds(int16_t& activeItem, int16_t& inactiveItem, int16_t& width) override;

    void OpenUnitPopup();
    void BuildUnitMenu(HMENU menu);
    bool UnitChosen(int32_t command);

    TTimeStep& GetWorkingStep() { return mWorkingStep; }
    // A typed count was not taken as typed: told once the entry ends.
    void TellCountPulledIn();
    void Tick(ToolboxEventRecord* event) override;

private:
    void ListenToClock(bool on);

    TTimeStep mWorkingStep;
    TTimeStep mStepAtFocus;
    TFlowingTime* mListenedClock = nullptr;
    bool mCountPulledIn = false;
};

class TTimeStepField : public TField {
public:
    TTimeStepField(const PaneRecord& record, LCommander* super);

protected:
    TTimeStepControl* Control() const { return mControl; }

private:
    TTimeStepControl* mControl = nullptr;
};

class TMultiplierField : public TTimeStepField {
public:
    using TTimeStepField::TTimeStepField;
    bool StepUp() override;
    bool StepDown() override;
    bool TypeChar(char c, bool fresh) override;
    void DrawContent() override;
};

class TUnitField : public TTimeStepField {
public:
    using TTimeStepField::TTimeStepField;
    bool StepUp() override { return true; }
    bool StepDown() override { return true; }
    bool TypeChar(char, bool) override { return false; }
    void DrawContent() override;
    void OnClick(SMouseDownEvent& event) override;
};

class TUnitPopupHelper : public TPopupHelper {
public:
    explicit TUnitPopupHelper(TTimeStepControl* control) : TPopupHelper(0, false), mControl(control) {}
    void BuildMenu(HMENU menu) override { mControl->BuildUnitMenu(menu); }
    bool ChoiceMade(int32_t command) override { return mControl->UnitChosen(command); }

private:
    TTimeStepControl* mControl;
};
