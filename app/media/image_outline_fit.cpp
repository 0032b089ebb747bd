#include "app/media/image_outline_fit.h"

#include <cmath>

#include "layers/images/image_object.h"

namespace {
double Chord(const TCartesian& a, const TCartesian& b) {
    TCartesian d;
    return TCartesian::Subtract(d, a, b).Length();
}

// The two ends of one side: through the side's middle along from - to, at half the height.
void PlaceSide(TCartesian& from, TCartesian& to, double halfHeight) {
    TCartesian middle;
    middle.SetMidDirection(from, to);
    TCartesian along;
    TCartesian::Subtract(along, from, to);
    along.SetLength(halfHeight);
    TCartesian::Add(from, middle, along);
    from.Normalize();
    TCartesian::Subtract(to, middle, along);
    to.Normalize();
}
}  // namespace

void FitOutlineToPicture(TImageObject& image, double ratio) {
    if (!(ratio > 0.0) || !std::isfinite(ratio)) return;
    TCartesian corners[4] = {image.Corner(1), image.Corner(2), image.Corner(3), image.Corner(4)};
    const double width = (Chord(corners[0], corners[1]) + Chord(corners[2], corners[3])) / 2.0;
    const double halfHeight = ratio * width / 2.0;
    PlaceSide(corners[0], corners[2], halfHeight);
    PlaceSide(corners[1], corners[3], halfHeight);
    image.SetCorners(corners);   // re-derives width, height, rotation and radius
}
