#pragma once
// What an indicator's edit protocol needs of its dialog: controls found by their pane ids.
// The window side implements it over real controls; a missing control is skipped.
#include <cstdint>

#include "foundation/core/lstring.h"
#include "foundation/values/rgb_color.h"

class TIndicator;

class TIndicatorDialogPort {
public:
    virtual ~TIndicatorDialogPort() = default;
    virtual bool HasControl(uint32_t paneId) const = 0;
    virtual void GetText(uint32_t paneId, LString& out) const = 0;
    virtual void SetText(uint32_t paneId, const LString& text) = 0;
    virtual int32_t GetValue(uint32_t paneId) const = 0;
    virtual void SetValue(uint32_t paneId, int32_t value) = 0;
    virtual bool GetColour(uint32_t paneId, TRGBColor& colour) const = 0;
    virtual void SetColour(uint32_t paneId, const TRGBColor& colour) = 0;
    virtual void SetEnabled(uint32_t paneId, bool enabled) = 0;
    virtual void ShowControl(uint32_t paneId) = 0;
    virtual void Listen(uint32_t paneId) = 0;
    // Selects the field's whole text and makes it the dialog's target.
    virtual void SelectAndTarget(uint32_t paneId) = 0;
    // Switches the dialog's listening on or off; answers whether it was on.
    virtual bool SetListening(bool on) = 0;
    // Whether the dialog edits a listed indicator (then it offers Delete).
    virtual bool EditsListedIndicator() const = 0;
    // The eyepiece calculator for this dialog and its working copy.
    virtual void OpenCalculator(TIndicator& indicator) = 0;
};
