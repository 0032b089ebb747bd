#pragma once
// TConstToolOptions ('CoTo', layout 3072): the small dialog of what is drawn of a highlighted
// constellation (its name, boundary, stick figure and picture) and its colour. Each change
// goes straight into the application's highlight preferences; OK keeps them and redraws every
// sky view, Cancel puts back the five values as they were when the dialog opened.
#include "framework/windows/dialog_box.h"
#include "layers/constellations/constellation_commands.h"
#include "layers/constellations/constellation_options.h"

inline constexpr uint32_t kConstToolOptionsClassID = 0x436F546F;   // 'CoTo'
inline constexpr int16_t kConstToolOptionsLayout = 3072;

class TConstToolOptions : public LDialogBox {
public:
    explicit TConstToolOptions(LStream* stream);

    // The boxes and the swatch show the preferences; the dialog then listens to them.
    void SetUpControls();
    void ReceiveMessage(TMessage* message) override;
    // OK is enabled while at least one of the four parts is drawn.
    void UpdateOKButton();

private:
    TConstellationHighlight mSnapshot;
};

// The dialog over the preferences, shown; null when the layout makes none.
TConstToolOptions* OpenConstToolOptions(LCommander* superCommander);
void RegisterConstToolOptionsClass();
