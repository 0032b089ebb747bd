#pragma once
// The location scroller: a drag moves the observer instead of the view. On a body's surface
// it walks (the place follows the whole drag from where it began); high above it, or fixed
// in space, it swings the observer round its target; in space, with the view held on the
// local horizon, it turns the observer on the spot; with r held it rolls, with e held it
// moves nearer or farther.
#include "scene/tracking/tracker.h"

class TLocation;

// True while a location drag is under way; the star layer reads it.
bool IsLocationScrollerActive();

class TLocScrollerCmd final : public TXTracker {
public:
    TLocScrollerCmd(QDPoint point, TScene* scene, TLocation* location);
    ~TLocScrollerCmd() override;

    void BeginTrack() override;
    void ContinueTrack(QDPoint anchor, QDPoint point, bool moved) override;
    void EndTrack() override;

private:
    void StepRange(FPoint point);
    void Roll(FPoint point);
    void Turn(FPoint point);
    void Swing(FPoint point);
    void WalkSurface(QDPoint anchor, FPoint point);
    void Redraw();
    double Gain() const;

    double startLongitude = 0.0;
    double startLatitude = 0.0;
    TLocation* location;
};
