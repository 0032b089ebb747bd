#pragma once
// TPlannerSettings ('PSet', layout 1001): the modeless dialog of the planner's settings,
// opened from a planner panel. OK stores the controls into the settings and fills the
// panel's list again; Cancel changes nothing; 'Expo' writes the report in the format the
// radio buttons show; 'ClFa' clears the objects added to the planner by hand.
#include "framework/windows/dialog_box.h"
#include "planner/planner/planner_settings.h"

class TPlannerPanel;

inline constexpr uint32_t kPlannerSettingsClassID = 0x50536574;   // 'PSet'
inline constexpr int16_t kPlannerSettingsLayout = 1001;

class TPlannerSettings : public LDialogBox, public TPlannerSettingsValues {
public:
    explicit TPlannerSettings(LStream* stream);

    void SetUp(TPlannerPanel* panel);
    void StoreSettings();
    void ReceiveMessage(TMessage* message) override;

    // The format the radio buttons choose (the stored one without them).
    int32_t ChosenExportFormat();

private:
    void ListenTo(PaneIDT id);
    void SetBox(PaneIDT id, bool on);
    // -1 when the dialog has no such control.
    int32_t BoxValue(PaneIDT id);
    void EnableDeepSkyOptions(bool on);

    TPlannerPanel* mPanel = nullptr;   // not owned
};

// 'Opts' of a planner panel: a further settings dialog for it; null when the layout makes none.
TPlannerSettings* OpenPlannerSettings(TPlannerPanel* panel, LCommander* superCommander);
