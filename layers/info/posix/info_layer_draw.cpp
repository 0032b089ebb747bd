// Without a drawing port the overlay draws nothing and its block has no height.
#include "layers/info/info_layer.h"

void TInfoLayer::Draw(TScene*, intptr_t, bool) {}
bool TInfoLayer::IsShownIn(bool interactive) const {
    return IsShown() && !(mOptions->Get(TInfoOptions::kShowOnlyWhileMoving) && !interactive);
}
int16_t TInfoLayer::BeginTextBlock(TScene*) { return 0; }
void TInfoLayer::DrawTextLine(const LString&) { AdvanceLine(); }
void TInfoLayer::AdvanceLine() {}
bool TInfoLayer::DrawNotes(TScene*) { return false; }
void TInfoLayer::DrawDirectionArrows(TScene*) {}
void DrawCompass(TScene*, const FRect&) {}
