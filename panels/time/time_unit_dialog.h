#pragma once
// TTimeUnitDialog ('Unit'): the editor of the program's time-step list. Sizes show and are
// typed in hours; OK replaces the whole list with the edited units (count 1, not rates),
// sorted by size. The document's own step is left alone.
#include "panels/widgets/unit_dialog.h"

inline constexpr uint32_t kTimeUnitDialogClassID = 0x556E6974;   // 'Unit'
inline constexpr int16_t kNewTimeUnitLayout = 3400;
inline constexpr int16_t kTimeUnitEditorLayout = 3401;

class TTimeUnitDialog : public TUnitDialog {
public:
    explicit TTimeUnitDialog(LStream* stream) : TUnitDialog(stream) {}

    // Asks for a name and a length in hours and offers the unit to the list; a length that
    // is not a positive finite number, or no name, is refused and told, and the dialog stays.
    void AddNewUnit() override;
    void FormatUnitValue(double days, LString& text) override;
};

// Runs the editor on the time-step list until OK or Cancel.
void RunTimeUnitEditor();
