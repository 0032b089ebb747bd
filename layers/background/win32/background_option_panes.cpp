// The background options in the sky options panel: the daylight box (20200) and the
// light-pollution choice (20201: 1 none, 2 mild, 3 strong).
#include "framework/controls/control.h"
#include "toolbox/result_codes.h"
#include "framework/views/view.h"
#include "layers/background/background_options.h"

namespace {

// The star magnitude panes that a light-pollution preset overrides.
constexpr PaneIDT kOverriddenPanes[] = {PaneIDT(FourCC("nuMs")), PaneIDT(FourCC("MCut")), PaneIDT(FourCC("DCut"))};

LControl* ControlIn(LView& view, int32_t id) { return dynamic_cast<LControl*>(view.FindPaneWithId(PaneIDT(id))); }

}  // namespace

void TBackgroundOptions::AttachPanes(LView& view) {
    TOptions::AttachPanes(view);
    for (int32_t id : {msg_DaylightControl, msg_LightPollutionControl})
        if (LControl* control = ControlIn(view, id)) control->AttachListener(this);
}

void TBackgroundOptions::UpdatePanes(LView& view) {
    TOptions::UpdatePanes(view);
    const bool listening = IsListening();
    StopListening();
    if (LControl* daylight = ControlIn(view, msg_DaylightControl)) daylight->SetNumericValue(mDaylight ? 1 : 0);
    if (LControl* pollution = ControlIn(view, msg_LightPollutionControl))
        pollution->SetNumericValue(mStrong ? 3 : mMild ? 2 : 1);
    SetListening(listening);
    if (!mStrong && !mMild) return;
    for (PaneIDT id : kOverriddenPanes)
        if (LPane* pane = view.FindPaneWithId(id)) pane->DisablePane();
}
