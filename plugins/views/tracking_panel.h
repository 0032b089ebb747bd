#pragma once
// TTrackingPanel ('TraP'): where the user sets up the heads-up display: the rows its box
// shows (a list of check boxes over the display's chooser atoms), when it comes up (after a
// delay, with keys), where it stands, its colours and its font. It changes the display's
// settings in place; the box shows them the next time it is drawn.
#include <cstdint>

#include "foundation/messaging/broadcaster.h"
#include "framework/views/view.h"

inline constexpr uint32_t kTrackingPanelClassID = 0x54726150;   // 'TraP'
inline constexpr uint32_t kChooserBrowserClassID = 0x54724272;  // 'TrBr'

class TTrackingPanel : public LView, public LListener {
public:
    explicit TTrackingPanel(LStream* stream);
    ~TTrackingPanel() override;

    // Lists the chooser atoms by title and sets every control from the display.
    void OnCreationComplete() override;
    // A control's message (its own pane id) changes the setting it stands for.
    void ReceiveMessage(TMessage* message) override;

private:
    void BuildChooserBrowser();
    void BindControls();
    void EnableGroup(PaneIDT group, bool on);
};

void RegisterTrackingPanelClasses();
