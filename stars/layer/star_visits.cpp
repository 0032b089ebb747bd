// The stars the catalogues yield: projected, drawn with their marks, labelled, placed among
// the objects near the observer and offered to the plug-ins' hooks.
#include <cmath>

#include "plugins/bridge/plugin_hooks.h"
#include "plugins/bridge/plugin_ids.h"
#include "scene/situation/situation.h"
#include "scene/view/grid_projection.h"
#include "stars/catalogues/plugin_star_line.h"
#include "stars/layer/star_layer.h"

TStarPass TStarLayer::Pass() const {
    TStarPass pass;
    pass.options = mStarOptions;
    pass.levelLimit = LevelLimit();
    pass.sizeReference = mSizeReference;
    pass.farFromSun = mFarFromSun;
    pass.fastStarMode = mFastStarMode;
    pass.properMotionThreshold = mProperMotionThreshold;
    pass.projected = mFrame.projection != nullptr;
    if (pass.projected) pass.pixelAngle = mFrame.projection->GetPixelAngle();
    pass.centuriesTT = mFrame.centuriesTT;
    pass.observer = mFrame.observerPosition;
    return pass;
}

uint32_t TStarLayer::PixelOf(const TShownStar& star) const {
    const TStarColors* colours = mFrame.colours;
    const bool black = mStarOptions->blackStars;
    if (colours == nullptr || (star.plain && !black)) return 0;
    return colours->GetStarPixel(star.plain ? 0 : star.colourIndex, mFrame.pixelFormat, black);
}

void TStarLayer::DrawShownStar(TStarSource& source, const TShownStar& star) {
    FPoint point;
    if (!ProjectStar(star.direction, point)) return;
    bool atMinimum = false;
    if (DrawStarGDI(point.h, point.v, star.sizeLevel, PixelOf(star), atMinimum, star.motionRA, star.motionDec,
                    star.variableClass, star.multiple, star.direction))
        QueueStarLabel(source, star);
    if (star.inSpace) OfferStarInSpace(source, star, point);
    // Stars raised to the smallest disc go only to the hooks that take every star.
    if (PluginHooksActive()) OfferStarToHooks(source, star, point, atMinimum);
}

void TStarLayer::DrawShownStarWhiteSky(TStarSource& source, const TShownStar& star) {
    FPoint point;
    bool inView = false;
    if (DrawStarWhiteSky(star.direction, star.sizeLevel, point, inView, star.motionRA, star.motionDec,
                         star.variableClass, star.multiple))
        QueueStarLabel(source, star);
    if (!inView) return;
    if (star.inSpace) OfferStarInSpace(source, star, point);
    if (PluginHooksActive() && source.OffersWhiteSkyStars()) OfferStarToHooks(source, star, point, false);
}

void TStarLayer::QueueStarLabel(TStarSource& source, const TShownStar& star) {
    TStarLabel label;
    label.level = star.recordLevel;
    source.LabelStar(star, *mStarOptions, label);
    if (label.text.Length() > 0) AddStarLabel(star.direction, label.text, label.level, label.key, label.symbolFirst);
}

// A star placed in space goes to the situation's collection of objects near a guide's target,
// and to the scene's nearest-object probes when one of them would keep it.
void TStarLayer::OfferStarInSpace(TStarSource& source, const TShownStar& star, FPoint point) {
    TSituation* situation = GetSituation();
    if (situation != nullptr && situation->GetNearCollection().CollectsStars())
        situation->ConsiderNearStar(int16_t(star.recordLevel), star.fromSun,
                                    [&]() -> std::unique_ptr<TSelection> { return source.MakeStarSelection(star); });
    TStarProbes* probes = mFrame.probes;
    if (probes == nullptr) return;
    const double lightYears = star.parsecs * 3.261633;
    // A selection only for a star a probe keeps.
    if (probes->WouldAccept(point, lightYears)) probes->Offer(point, lightYears, source.MakeStarSelection(star));
}

// Its direction, identity, magnitude and colour index as the catalogue holds them, its place in
// the view and, when a plug-in asks for it, its data line.
void TStarLayer::OfferStarToHooks(TStarSource& source, const TShownStar& star, FPoint point, bool flaggedOnly) {
    PluginHookRecord hook{};
    InitHookRecord(hook);
    hook.direction[0] = star.direction.x;
    hook.direction[1] = star.direction.y;
    hook.direction[2] = star.direction.z;
    TStarHookFields fields;
    source.StarHookFields(star, fields);
    hook.layerValue24 = fields.lookupPoint;
    hook.layerValue28 = fields.starNumber;
    hook.catalogue = fields.catalogue;
    hook.magnitude = star.recordLevel;
    hook.secondPhotometry = fields.secondPhotometry;
    hook.catalogueNumber = fields.catalogueNumber;
    hook.h = int16_t(std::trunc(point.h));
    hook.v = int16_t(std::trunc(point.v));
    hook.layerFlag = fields.flag;
    hook.scene = GetPluginIds().IdFor(GetScene(), TPluginIdKind::kScene);
    if (hook.text != nullptr && PluginTextRequested()) {
        LStr255 line;
        source.StarInfoLine(star, *mStarOptions, line);
        CopyPluginLine(line, hook.text);
    }
    CallHooks(hook, flaggedOnly);
}
