#pragma once
// The geometry of a body's map in the location dialog: a plate carrée picture (longitude
// -180° at the left edge to +180° at the right, latitude +90° at the top to -90° at the
// bottom) shown with a zoom and a centre, the night side's strips between terminator points
// and the dark pole, and the scroll steps of the map's panel. No window is needed.
#include <cstdint>
#include <vector>

// The frame of the view and what part of the picture it shows.
struct MapFrame {
    double left = 0.0, top = 0.0, width = 0.0, height = 0.0;
    double zoom = 1.0;                   // 1 .. 20
    double centreU = 0.5, centreV = 0.5;   // fractions of the picture across and down
};

struct MapPoint {
    double x = 0.0, y = 0.0;
};

// Picture fractions (u across, v down) to a view point, and back.
MapPoint FractionToViewPoint(const MapFrame& frame, double u, double v);
void ViewPointToFraction(const MapFrame& frame, MapPoint point, double& u, double& v);
// Longitude and latitude (radians) to a view point; back, the longitude in [-π, π).
MapPoint LonLatToViewPoint(const MapFrame& frame, double longitude, double latitude);
void ViewPointToLonLat(const MapFrame& frame, MapPoint point, double& longitude, double& latitude);

// One shaded quadrilateral: from a to b along the terminator, then down (or up) to the dark pole.
struct NightStrip {
    MapPoint a, b;
    double poleY = 0.0;
};
// The strips between consecutive terminator points (view points) and from the last back to
// the first. A segment that crosses the map's left and right seam is drawn on both sides of
// it; strips wholly outside the frame across are left out. Fewer than two points shade nothing.
std::vector<NightStrip> NightStrips(const MapFrame& frame, const std::vector<MapPoint>& terminator, double poleY);

// Scroll bar parts.
enum : int16_t { kScrollArrowBack = 20, kScrollArrowOn = 21, kScrollPageBack = 22, kScrollPageOn = 23 };
// The change of the scroll fraction that a click on the part makes at that zoom.
double ScrollStep(double zoom, int16_t part);
// A scroll bar's value as a fraction; a bar whose maximum is 0 stands in the middle.
double ScrollBarFraction(int32_t value, int32_t maximum);
// The centre fraction for a scroll fraction, and back (0.5 at zoom 1).
double ScrollToCentre(double scroll, double zoom);
double CentreToScroll(double centre, double zoom);
