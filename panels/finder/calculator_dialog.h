#pragma once
// TCalculatorDialog ('fovC', layout 1126): the eyepiece field calculator of a circle's edit
// dialog. Of magnification, telescope and eyepiece focal lengths the one whose field is off
// is worked out from the other two; the true field is the apparent field over the
// magnification, and OK gives it to the circle as its diameter. Its values and its place
// outlast it; it closes with the working copy it sizes.
#include "foundation/core/lstring.h"
#include "foundation/os/window_placement.h"
#include "framework/windows/dialog_box.h"
#include "panels/finder/field_calculator.h"
#include "toolbox/result_codes.h"

class TIndicator;
class TIndicatorDialogPort;

inline constexpr uint32_t kCalculatorDialogClassID = FourCC("fovC");
inline constexpr int16_t kCalculatorLayout = 1126;

// Where the calculator keeps its values while the program runs: the apparent field in
// degrees, the telescope and eyepiece focal lengths and the magnification, and its window
// place. The application hands over its own (the finder panels' services); until then a
// store of factory values serves.
double* GetCalculatorValues();
TWindowPlacement& GetCalculatorPlacement();

class TCalculatorDialog : public LDialogBox {
public:
    explicit TCalculatorDialog(LStream* stream) : LDialogBox(stream) {}
    ~TCalculatorDialog() override;

    void OnCreationComplete() override;
    void ReceiveMessage(TMessage* message) override;

    // The edit dialog and its working copy the answer goes to; it listens to the copy.
    void SetUp(TIndicatorDialogPort* editDialog, TIndicator* indicator);
    // Works the unknown and the true field out; invalid inputs change nothing.
    TCalculatorResult Calculate();

private:
    void ChooseUnknown(PaneIDT radio);
    void KeepPlacementAndClose();
    // Refuses an apparent field that reads as no angle: the message waits for the program to
    // be idle, and the field shows the last answer's again; true when it did.
    bool RefuseUnreadableApparentField();

    TIndicatorDialogPort* mEditDialog = nullptr;   // lives as long as mIndicator
    TIndicator* mIndicator = nullptr;              // the edit dialog's working copy
    LStr255 mAnswerTemplate;
    bool mClosing = false;
};

// Opens the calculator for the edit dialog's working copy at its kept place.
TCalculatorDialog* OpenCalculatorDialog(TIndicatorDialogPort* editDialog, TIndicator* indicator);
