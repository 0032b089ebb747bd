#pragma once
// TFOVUnitDialog ('FUni'): the editor of the field-of-view presets. Sizes show as angles;
// a new preset is typed as degrees, arcminutes and arcseconds. The check box 'Show' turns
// the finder indicators of the field menu on and off. OK replaces every preset.
#include "panels/widgets/unit_dialog.h"

inline constexpr uint32_t kFOVUnitDialogClassID = 0x46556E69;   // 'FUni'
inline constexpr int16_t kNewFieldPresetLayout = 3402;
inline constexpr int16_t kFieldPresetEditorLayout = 3403;
inline constexpr PaneIDT kShowIndicatorsPaneID = 0x53686F77;    // 'Show'

class TFOVUnitDialog : public TUnitDialog {
public:
    explicit TFOVUnitDialog(LStream* stream) : TUnitDialog(stream) {}

    void OnCreationComplete() override;
    void ReceiveMessage(TMessage* message) override;
    // A size that reads as no angle, or as none above 0, is refused with a beep and the
    // dialog stays open with the text as typed.
    void AddNewUnit() override;
    void FormatUnitValue(double angle, LString& text) override;
};

// Runs the preset editor until OK or Cancel.
void RunFieldPresetEditor();
