#pragma once
// The coordinate panels of the go-to dialog: two text fields holding the two angles of a
// point of the sky in one frame. Directions go in and out as unit vectors of the J2000
// equatorial frame; the panel converts them to and from its own frame for the current
// scene's time and place. TEquatorialPanel shows right ascension and declination,
// TLocalPanel azimuth (measured the other way round from the frame's longitude) and
// altitude.
#include "foundation/geometry/vectors.h"
#include "foundation/messaging/broadcaster.h"
#include "framework/views/view.h"

inline constexpr uint32_t kGotoPanelClassID = 0x5061476F;        // 'PaGo'
inline constexpr uint32_t kEquatorialPanelClassID = 0x50614571;  // 'PaEq'
inline constexpr uint32_t kLocalPanelClassID = 0x50614C6F;       // 'PaLo'
inline constexpr PaneIDT kGotoPanelPaneID = 0x50616E6C;          // 'Panl'
inline constexpr PaneIDT kOppositePointPaneID = 0x416E7469;      // 'Anti'

// How the fields were read by the last GetDirection: unreadable as well when the second
// angle lies past a pole.
enum class GotoFieldsRead { kValid, kEmpty, kUnreadable };

class TGotoPanelBase : public LView, public LListener {
public:
    // The view's record, then the latitude field id, the longitude field id and the frame.
    explicit TGotoPanelBase(LStream* stream);

    void OnCreationComplete() override;

    // The fields' point (written even when an angle is invalid); true only when both
    // angles were read. Without a current scene nothing is written and the answer is false.
    virtual bool GetDirection(TCartesian& direction);
    virtual void SetFromDirection(const TCartesian& direction);
    // One angle typed and the other left out is no point to go to: the empty field is
    // named in an alert and the answer is true. Both empty or both typed: false.
    bool RefuseOneEmptyField();
    // 'Anti' replaces the point by the opposite point of the sky; the fields' own messages
    // are not used.
    void ReceiveMessage(TMessage* message) override;
    virtual void AdjustLongitude(TSpherical& angles) const {}

    bool GetFollowFlag() const { return mFollow; }
    int32_t GetFrame() const { return mFrame; }
    // A frame outside the seven sky frames leaves the panel without a frame: it neither
    // reads nor shows a point.
    bool HasValidFrame() const { return mFrame >= 1 && mFrame <= 7; }
    GotoFieldsRead GetLastRead() const { return mLastRead; }
    PaneIDT GetLongitudeFieldID() const { return mLongitudeField; }
    PaneIDT GetLatitudeFieldID() const { return mLatitudeField; }

protected:
    // The angles of the direction in the panel's frame, longitude in [0, 2π); false without
    // a current scene or a valid frame.
    bool AnglesInFrame(const TCartesian& direction, TSpherical& angles);
    void SetFieldTexts(const LString& longitude, const LString& latitude);

    bool mFollow = true;

private:
    int32_t mFrame = 0;
    PaneIDT mLongitudeField = 0;
    PaneIDT mLatitudeField = 0;
    GotoFieldsRead mLastRead = GotoFieldsRead::kEmpty;
};

class TEquatorialPanel : public TGotoPanelBase {
public:
    explicit TEquatorialPanel(LStream* stream) : TGotoPanelBase(stream) {}
    void SetFromDirection(const TCartesian& direction) override;
};

class TLocalPanel : public TGotoPanelBase {
public:
    explicit TLocalPanel(LStream* stream) : TGotoPanelBase(stream) { mFollow = false; }
    void SetFromDirection(const TCartesian& direction) override;
    // Azimuth runs the other way round from the frame's longitude.
    void AdjustLongitude(TSpherical& angles) const override;
};
