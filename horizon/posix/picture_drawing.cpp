#include "horizon/scenery/picture_horizon.h"

// Without textures a picture has no size on the screen: nothing is drawn or hit.
TTexture* THorizonPict::GetTexture(T3DHorizonDrawer&) { return nullptr; }
void THorizonPict::DrawPicture(T3DHorizonDrawer&) {}
void THorizonPict::DrawEditMarks(T3DHorizonDrawer&, const TSelection*) {}
int16_t THorizonPict::HitTest(T3DHorizonDrawer&, float, float) { return 0x7FFF; }
