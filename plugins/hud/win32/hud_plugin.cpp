#include "plugins/hud/hud_plugin.h"

THUDPlugin::THUDPlugin() { SetHoverBoxStyle(&mStyle); }

THUDPlugin::~THUDPlugin() {
    if (&GetHoverBoxStyle() == &mStyle) SetHoverBoxStyle(nullptr);
}

void THUDPlugin::RestoreDefaults() {
    const THoverBoxStyle defaults;
    mStyle.font.CopyFrom(&defaults.font);
    mStyle.corner = defaults.corner;
    mStyle.titleColour = defaults.titleColour;
    mStyle.valueColour = defaults.valueColour;
}
