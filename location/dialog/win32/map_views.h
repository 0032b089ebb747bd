#pragma once
// The map of the body on which the observer stands, in the location dialog's surface pane:
// a picture view showing the body's plate carrée map (longitude -180° at the left edge,
// +90° latitude at the top) with a frame, the body's night side shaded, and a cross at
// the observer. A click or drag on the map moves the observer there.
#include "horizon/win32/picture_view.h"
#include "foundation/messaging/broadcaster.h"
#include "location/location.h"
#include "location/map_geometry.h"

class TPlanetLocation;
class TScene;

inline constexpr uint32_t kLocationMapClassID = 0x4C6F5375;   // 'LoSu', also its pane id

class TMapView : public TQTImageView {
public:
    explicit TMapView(LStream* stream) : TQTImageView(stream) {}

    // Longitude and latitude (radians) to a point of the view, and back (longitude in [-π, π)).
    MapPoint LonLatToViewPoint(double longitude, double latitude);
    void ViewPointToLonLat(MapPoint point, double& longitude, double& latitude);
    // Frame and night side.
    void DrawOverlay() override;

protected:
    // The view's frame and the part of the picture it shows.
    MapFrame CurrentFrame();
    void DrawNightSide(const MapFrame& frame);
    void DrawNightStrip(const NightStrip& strip, bool gl);

    TScene* mScene = nullptr;   // shows the dialog's situation; not owned, may be null
    int32_t mBodyCode = 0;      // 0 while no body is known, 1 the Sun
};

class TLocationMapView : public TMapView, public LListener, public TLocationAssociationMixin {
public:
    explicit TLocationMapView(LStream* stream);
    ~TLocationMapView() override;

    void OnCreationComplete() override;
    void OnClick(SMouseDownEvent& event) override;
    void DrawOverlay() override;
    void SetLocation(TLocation* location) override;
    // 9600, 9601 and 9603 of a surface location load its body's map again.
    void ReceiveMessage(TMessage* message) override;

    // The body's surface map becomes the picture; a body without one keeps the old picture.
    void LoadMapImage(TPlanetLocation& place);
    void RefreshBodyAndScene();
    // Keeps the zoom and centres on the observer as far as the picture allows.
    void CentreOnLocation();
    MapPoint LocationToViewPoint(const TPlanetLocation& place);
    TPlanetLocation* Place() const;
};

// One press on the map: the observer follows the pointer while the button is held.
class TMapperCmd : public TLocationAssociationMixin {
public:
    TMapperCmd(QDPoint start, TLocationMapView& view, TPlanetLocation& place);
    ~TMapperCmd() override;
    TMapperCmd(const TMapperCmd&) = delete;
    TMapperCmd& operator=(const TMapperCmd&) = delete;

    void BeginTrack();
    void ContinueTrack(QDPoint point, bool moved);
    void EndTrack() {}
    // The observer to the longitude and latitude under the point; on the Earth the time zone
    // of the nearest named place.
    void ApplyPoint(QDPoint point);
    // Begin, follow the pointer until the button is up, end.
    void RunDragLoop();

private:
    TLocationMapView& mView;
    QDPoint mStart;
    FPoint mLast{};
};
