#pragma once
// Selections of a scenery horizon's elements while the horizon is edited: a profile node or
// a picture. Arrow keys nudge them; the trackers drag them. A selection keeps its drawer's
// read generation: once the scenery is read again its element is gone, and the selection
// acts as empty (invalid, every change refused).
#include <cstdint>
#include <memory>

#include "scene/selection/selection.h"

class T3DHorizonDrawer;
class THorizonElement;
class THorizonPict;
class THorizonProfile;

constexpr int32_t kHorizonSelectionLabelOrder = 60000;
enum : int32_t { kKeyLeftArrow = 28, kKeyRightArrow = 29, kKeyUpArrow = 30, kKeyDownArrow = 31 };

class THorizonSelection : public TSelection {
public:
    explicit THorizonSelection(T3DHorizonDrawer* drawer);
    THorizonSelection(const THorizonSelection& other) = default;

    uint32_t GetClassId() const override { return 'HOSe'; }
    // Not kept with documents.
    void WriteToStream(LStream&) const override {}
    bool IsValid() const override;
    void GetDirection(TSituation* situation, TCartesian& out, double) const override;

    // The arrow keys (character codes 28-31); true for them (also when the move was refused).
    virtual bool HandleKey(int32_t charCode, bool control) { return false; }
    virtual void SetDistance(double distance) = 0;
    virtual double GetDistance() const = 0;
    virtual double GetAzimuth() const = 0;
    virtual void SetAzimuth(double azimuth) = 0;
    virtual double GetHeight() const = 0;
    virtual void SetHeight(double height) = 0;

    T3DHorizonDrawer* GetDrawer() const { return mDrawer; }

protected:
    // The drawer's elements are still the ones this selection was made from.
    bool IsCurrent() const;
    void MarkModified() const;
    // The drawer's list kept far to near after a distance changed.
    void ResortDrawer() const;

private:
    T3DHorizonDrawer* mDrawer;
    uint32_t mGeneration;
};

class TNodeSelection : public THorizonSelection {
public:
    // index from 1 in the profile's nodes.
    TNodeSelection(T3DHorizonDrawer* drawer, THorizonProfile* profile, int32_t index);
    TNodeSelection(const TNodeSelection& other) = default;

    uint32_t GetClassId() const override { return 'PrSe'; }
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<TNodeSelection>(*this); }
    bool IsSameObject(const TSelection& other) const override;
    void GetDisplayName(LString& name, TSituation*, bool) const override;

    bool HandleKey(int32_t charCode, bool control) override;
    // The whole profile moves (30 m .. 1,000 km).
    void SetDistance(double distance) override;
    double GetDistance() const override;
    double GetAzimuth() const override;
    // Refused unless the node stays more than a degree from its neighbours (and inside the turn).
    void SetAzimuth(double azimuth) override;
    double GetHeight() const override;
    // Below 0 is 0.
    void SetHeight(double height) override;

    THorizonProfile* GetProfile() const { return mProfile; }
    int32_t GetIndex() const { return mIndex; }

private:
    THorizonProfile* mProfile;
    int32_t mIndex;
};

class TPictureSelection : public THorizonSelection {
public:
    TPictureSelection(T3DHorizonDrawer* drawer, THorizonPict* picture);
    TPictureSelection(const TPictureSelection& other) = default;

    uint32_t GetClassId() const override { return 'ElSe'; }
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<TPictureSelection>(*this); }
    bool IsSameObject(const TSelection& other) const override;
    void GetDisplayName(LString& name, TSituation*, bool) const override;

    // Left and right turn it, up and down move it farther and nearer.
    bool HandleKey(int32_t charCode, bool control) override;
    // 4 .. 10,000 m.
    void SetDistance(double distance) override;
    double GetDistance() const override;
    // Any value: pictures' azimuths are not wrapped.
    double GetAzimuth() const override;
    void SetAzimuth(double azimuth) override;
    double GetHeight() const override;
    void SetHeight(double height) override;
    double GetSize() const;
    void SetSize(double size);

    // Null once the scenery was read again.
    THorizonPict* GetPicture() const;

private:
    THorizonPict* mPicture;
};

// One mouse position of a drag: p is the element's anchor where the drag began plus the
// mouse's movement. A node follows on its profile's wall (height and azimuth), or with
// Ctrl in depth (the whole profile's distance); a picture moves in depth at its height
// (an eighth as fast for pictures up to 100 m), or with Ctrl on its wall. Points that
// cannot be turned back into a sky direction change nothing.
void DragNode(TNodeSelection& node, FPoint p, bool control);
void DragPicture(TPictureSelection& picture, FPoint start, FPoint p, bool control);

// The nearest element under the screen point while the horizon is edited, as a new
// selection (null when nothing is near).
std::unique_ptr<THorizonSelection> PickHorizonElement(T3DHorizonDrawer& drawer, float v, float h);
