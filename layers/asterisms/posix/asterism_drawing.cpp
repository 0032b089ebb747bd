// The native build draws nothing.
#include "layers/asterisms/asterism.h"

bool TAsterismPoint::Project(TScene*, FPoint&) const { return false; }
void TAsterism::DrawLines(TScene*) const {}
