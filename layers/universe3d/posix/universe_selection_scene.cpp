// Without scenes a galaxy's commands only change the filter and travel moves the situation.
#include "layers/universe3d/universe_selection.h"
#include "location/location.h"

TScene* Find3dScene(TSituation*) { return nullptr; }

void Redraw3dScene(TScene*, const TNembraAttribute*, bool) {}

void Apply3dViewChange(TScene*, std::unique_ptr<TLocation>, const T3dSelection&, int16_t) {}
