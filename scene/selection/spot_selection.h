#pragma once
// Bare places as selections: a direction on the sky (the spot under a right click, a look
// direction, the centre a deep zoom follows) and a point in space. They belong to no layer,
// have no name of their own and are never put into the selection list.
#include "scene/selection/selection.h"

constexpr uint32_t kSpotSelectionClassId = 'SpSe';
constexpr uint32_t kSpotSelection3DClassId = 'Sp3D';

class TSpotSelection : public TSelection {
public:
    // direction in the J2000 equatorial frame; it is normalised, and a zero or non-finite
    // one becomes (0, 0, 1).
    explicit TSpotSelection(const TCartesian& direction);
    TSpotSelection(const TSpotSelection& other);
    // The direction in its packed form after the base's record.
    explicit TSpotSelection(LStream& stream);
    TSpotSelection(const TValueList& list, int32_t n);

    static void Register();

    uint32_t GetClassId() const override { return kSpotSelectionClassId; }
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<TSpotSelection>(*this); }
    bool IsSelectable() const override { return false; }
    // Its own entries: the go-to, the situation's view switches and the finder indicator.
    void AddContextMenuItems(TScene* scene, TSituation* situation, QDPoint point,
                             std::vector<TContextualMenuItem>& items, bool listRow) const override;
    void GetDirection(TSituation*, TCartesian& out, double) const override { out = mDirection; }
    uint32_t GetLookupKey(TSituation*) const override;
    void GetDisplayName(LString& name, TSituation*, bool) const override;
    bool IsSameObject(const TSelection& other) const override;
    // A bare direction has no description file to look for.
    bool HasDescription(TSituation*) override { return false; }

protected:
    void WriteData(LStream& stream) const override;
    void WriteValues(TValueList& list, int32_t n) const override;

private:
    TCartesian mDirection;
};

class TSpotSelection3D : public TSelection {
public:
    // point in astronomical units in the J2000 equatorial frame, from the origin of the
    // observer's position.
    explicit TSpotSelection3D(const TCartesian& point);
    TSpotSelection3D(const TSpotSelection3D& other);
    // A point that is not finite refuses the read.
    explicit TSpotSelection3D(LStream& stream);
    TSpotSelection3D(const TValueList& list, int32_t n);

    uint32_t GetClassId() const override { return kSpotSelection3DClassId; }
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<TSpotSelection3D>(*this); }
    bool IsSelectable() const override { return false; }
    // Metres from the observer.
    double GetDistanceFromObserver(TSituation* situation) const override;
    // Toward the point from the observer; (0, 0, 1) from the point itself.
    void GetDirection(TSituation* situation, TCartesian& out, double) const override;
    bool GetPosition(TCartesian& out, TSituation*) const override {
        out = mPoint;
        return true;
    }
    uint32_t GetLookupKey(TSituation*) const override;
    void GetDisplayName(LString& name, TSituation*, bool) const override;
    bool IsSameObject(const TSelection& other) const override;
    // point - the observer's position (AU, J2000 equatorial).
    virtual bool GetOffsetFromObserver(TCartesian& out, TSituation* situation) const;

protected:
    void WriteData(LStream& stream) const override;
    void WriteValues(TValueList& list, int32_t n) const override;

private:
    TCartesian mPoint;
};
