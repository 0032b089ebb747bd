#pragma once
// TTimePopupHelper: the popup of the date and time field: now, the date picker, the Julian
// date dialog, one clock for all windows, and the Sun's and Moon's rise, transit and set
// around the time shown, each with its local time in the item.
#include "panels/popup_helper.h"
#include "panels/panel_commands.h"
#include "panels/panel_messages.h"
#include <memory>

class LBroadcaster;
class TScene;
class TSelection;

class TTimePopupHelper : public TPopupHelper {
public:
    TTimePopupHelper(LBroadcaster* editor, TScene* scene, const TSelection* sun, const TSelection* moon);

    void BuildMenu(HMENU menu) override;
    bool ChoiceMade(int32_t command) override;

private:
    // Rise, transit and set of a body around the scene's time, in universal time.
    struct Events {
        bool found = false;
        double days[3] = {0, 0, 0};
    };
    Events Solve(const TSelection* body);
    void AppendEvents(HMENU menu, const Events& events, int16_t firstText, const int32_t (&commands)[3]);

    LBroadcaster* mEditor;
    TScene* mScene;
    const TSelection* mSun;
    const TSelection* mMoon;
    // Found when the menu was built, and set from there.
    Events mSunEvents;
    Events mMoonEvents;
};
