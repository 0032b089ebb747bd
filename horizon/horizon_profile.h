#pragma once
// The elements of a scenery horizon: each stands at a horizontal distance from the observer.
// A profile is a skyline of (azimuth, height) nodes at one distance, its height between the
// nodes a staircase or a smooth cubic; the far horizon is a profile without nodes, level at
// height 0, whose distance grows with the size of the body the observer stands on.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"

class T3DHorizonDrawer;
class TSelection;

struct TProfilePoint {
    double azimuth = 0.0;   // degrees, the longitude of the local horizon frame
    double height = 0.0;    // metres above the horizon's ground level
};

class THorizonElement {
public:
    explicit THorizonElement(double distance) : mDistance(distance) {}
    virtual ~THorizonElement() = default;

    // The element's lines of the scenery text file.
    virtual void WriteText(std::string& out) const = 0;
    virtual bool IsProfile() const { return false; }
    virtual void DrawEditMarks(T3DHorizonDrawer& /*drawer*/, const TSelection* /*selection*/) {}
    virtual void Draw(T3DHorizonDrawer& /*drawer*/, const TRGBColor& /*colour*/, bool /*translucent*/) {}
    virtual void PreparePicture(T3DHorizonDrawer& /*drawer*/) {}
    virtual void DrawPicture(T3DHorizonDrawer& /*drawer*/) {}
    virtual double GetDistance(const T3DHorizonDrawer& /*drawer*/) const { return mDistance; }
    virtual void SetDistance(double distance) = 0;
    // Smaller is closer; 0x7FFF nothing hit.
    virtual int16_t HitTest(T3DHorizonDrawer& /*drawer*/, float /*v*/, float /*h*/) { return 0x7FFF; }

    double GetStoredDistance() const { return mDistance; }

protected:
    double mDistance;   // metres
};

// Item n of the scenery file's words (string list 10068).
std::string SceneryWord(int16_t item);
// The nearest whole number, halves away from zero; never a negative zero.
double WholeNumber(double value);
// Fixed notation without decimals, of WholeNumber (value).
std::string WholeNumberText(double value);

// Farther first, by stored distance.
bool IsFartherElement(const THorizonElement* a, const THorizonElement* b);

// Azimuths into [0, 360), sorted; a node closer than 0.33 degrees to the last one kept
// (also across north) dropped; the level nodes at 0, 90, 180 and 270 degrees added to one to
// three nodes where no node stands near. Finishing finished nodes changes nothing.
void FinishProfileNodes(std::vector<TProfilePoint>& nodes);
// A node as the scenery file holds it: whole degrees in [0, 360) and whole metres.
TProfilePoint WrittenNode(const TProfilePoint& node);
// The node's line of the scenery file.
std::string NodeLine(const TProfilePoint& node);

class THorizonProfile : public THorizonElement {
public:
    static constexpr double kNearest = 30.0;
    static constexpr double kFarthest = 1000000.0;

    THorizonProfile(double distance, const TRGBColor& day, const TRGBColor& night, bool smooth);

    // The nodes written are the nodes rounded and finished again, as reading gives them.
    void WriteText(std::string& out) const override;
    bool IsProfile() const override { return true; }
    // A small square at each node in front of the viewer: yellow, the selected node red.
    void DrawEditMarks(T3DHorizonDrawer& drawer, const TSelection* selection) override;
    void Draw(T3DHorizonDrawer& drawer, const TRGBColor& colour, bool translucent) override;
    void SetDistance(double distance) override;

    void SetColours(const TRGBColor& day, const TRGBColor& night);
    const TRGBColor& GetDayColour() const { return mDay; }
    const TRGBColor& GetNightColour() const { return mNight; }
    bool IsSmooth() const { return mSmooth; }

    // Appends a node as read, unsorted; FinishNodes completes the profile.
    void AddNode(double azimuth, double height);
    // FinishProfileNodes over the nodes read.
    void FinishNodes();
    const std::vector<TProfilePoint>& Nodes() const { return mNodes; }
    std::vector<TProfilePoint>& Nodes() { return mNodes; }

    // The 1-based index of the first node whose azimuth is greater than a (n + 1 past the
    // last, 0 without nodes).
    int32_t FindNextNode(double azimuth) const;
    // Metres at the azimuth (degrees): staircase or cubic through two nodes on each side,
    // for any number of nodes.
    double GetHeightAt(double azimuth) const;
    // The point of the skyline at the azimuth on the screen; true when it lies in front.
    bool ProjectPoint(double azimuth, const T3DHorizonDrawer& drawer, FPoint& out) const;

protected:
    // " : day : night", each colour as three decimal channels.
    void AppendColours(std::string& out) const;

private:
    TRGBColor mDay;
    TRGBColor mNight;
    bool mSmooth;
    std::vector<TProfilePoint> mNodes;
};

class TFarHorizonProfile : public THorizonProfile {
public:
    static constexpr double kEarthDistance = 225000.0;   // metres
    static constexpr TRGBColor kDayColour{0, 17476, 0};
    static constexpr TRGBColor kNightColour{0, 4369, 0};

    TFarHorizonProfile(const TRGBColor& day = kDayColour, const TRGBColor& night = kNightColour);
    void WriteText(std::string& out) const override;
    // 225 km times the observer's body's radius in Earth radii.
    double GetDistance(const T3DHorizonDrawer& drawer) const override;
};

// The far horizon's distance for a body of the radius and size factor (AU, factor).
double FarHorizonDistance(double scaledRadius, double sizeFactor);
