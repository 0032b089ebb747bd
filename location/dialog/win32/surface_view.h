#pragma once
// The panel around the location dialog's map: zoom in and out, two scroll bars that pan the
// zoomed map and follow it, and a button that centres the map on the observer.
#include "foundation/messaging/broadcaster.h"
#include "framework/views/view_with_location.h"

class LControl;
class TLocationMapView;

inline constexpr uint32_t kSurfaceViewClassID = 0x53754C6F;   // 'SuLo'
inline constexpr PaneIDT kMapZoomInID = 0x5A6F496E;           // 'ZoIn'
inline constexpr PaneIDT kMapZoomOutID = 0x5A6F4F75;          // 'ZoOu'
inline constexpr PaneIDT kMapHorizontalID = 0x486F727A;       // 'Horz'
inline constexpr PaneIDT kMapVerticalID = 0x56657274;         // 'Vert'
inline constexpr PaneIDT kMapCentreID = 0x43656E74;           // 'Cent'
inline constexpr double kMapZoomStep = 1.2;

class TSurfaceView : public TViewWithLocation, public LListener {
public:
    explicit TSurfaceView(LStream* stream) : TViewWithLocation(stream) {}

    void OnCreationComplete() override;
    void SetLocation(TLocation* location) override;
    void ReceiveMessage(TMessage* message) override;

    TLocationMapView* Map();

private:
    LControl* Bar(PaneIDT id);
    // A click on a scroll bar's arrow or page area, or its thumb moved.
    void ScrollStep(TMessage& message);
    // The bars show the map's zoom and centre.
    void FollowMap();
};
