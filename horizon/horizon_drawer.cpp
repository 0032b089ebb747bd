/*
 * Draws one scenery horizon from far to near and converts between screen points and azimuth,
 * height and distance. DrawPass copies the pass record into mPass, and ElementColour and the
 * geometry functions read it there, so conversions made after a pass answer for that pass.
 * Painting nearer things over farther ones relies on the element order that SortElements sets. A
 * forced ground colour is set before a pass and dropped at its end.
 */
#include "horizon/horizon_drawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/geometry/refraction.h"
#include "foundation/geometry/vectors.h"
#include "foundation/time/localizer.h"
#include "scene/view/projector.h"

namespace {

constexpr double kDegrees = std::numbers::pi / 180.0;
constexpr uint16_t kFarChannelLimit = 10000;

}  // namespace

T3DHorizonDrawer::T3DHorizonDrawer() : mFarHorizon(std::make_unique<TFarHorizonProfile>()) {}

T3DHorizonDrawer::~T3DHorizonDrawer() = default;

void T3DHorizonDrawer::SetGroundColour(const TRGBColor& colour) {
    mForcedColour = true;
    mGroundColour = colour;
}

void T3DHorizonDrawer::AddElement(std::unique_ptr<THorizonElement> element) {
    mElements.push_back(std::move(element));
    SortElements();
}

// Elements at one distance keep their order, so that a file read again is written the same.
void T3DHorizonDrawer::SortElements() {
    std::stable_sort(mElements.begin(), mElements.end(),
              [](const auto& a, const auto& b) { return IsFartherElement(a.get(), b.get()); });
}

int32_t T3DHorizonDrawer::CountProfilesNearerThan(double distance) const {
    return int32_t(std::count_if(mElements.begin(), mElements.end(), [&](const auto& e) {
        return e->IsProfile() && e->GetDistance(*this) < distance;
    }));
}

// In a busy pass brighter colours turn darker: black gives 65535 and white 32768. A green of 17476
// alone gives 65535 - 17476 / 6 = 62623, or 31311 when groundMode is 0.
TRGBColor T3DHorizonDrawer::ElementColour(const TRGBColor& day, const TRGBColor& night) const {
    TRGBColor colour = mForcedColour ? mGroundColour : mPass.dark ? night : day;
    if (mPass.busy) {
        int32_t g = 65535 - (int32_t(colour.Red()) + colour.Green() + colour.Blue()) / 6;
        if (mPass.groundMode == 0) g >>= 1;
        colour = TRGBColor(uint16_t(g), uint16_t(g), uint16_t(g));
    }
    return colour;
}

// Pictures wait until the next profile (or the end of the list) and are drawn before it, so
// that they stand between the profiles they lie between.
void T3DHorizonDrawer::DrawPass(const THorizonPass& pass, bool translucent) {
    mPass = pass;
    const double far = mFarHorizon->GetDistance(*this);
    if (CountProfilesNearerThan(far) == 0) {
        TRGBColor colour = ElementColour(mFarHorizon->GetDayColour(), mFarHorizon->GetNightColour());
        // The cap comes after ElementColour, so it also holds for forced and busy colours;
        // profiles are drawn without it.
        colour = TRGBColor(std::min(colour.Red(), kFarChannelLimit), std::min(colour.Green(), kFarChannelLimit),
                           std::min(colour.Blue(), kFarChannelLimit));
        mFarHorizon->Draw(*this, colour, translucent);
    }
    size_t firstPending = 0;
    for (size_t p = 0; p < mElements.size(); ++p) {
        THorizonElement& element = *mElements[p];
        const bool last = p + 1 == mElements.size();
        if (!element.IsProfile() && !last) continue;
        if (mPass.showPictures) {
            // A profile ends the run before itself, while a picture that closes the list belongs
            // to the run. For picture, picture, profile, picture the runs are 0 to 1, then 3
            // alone.
            const size_t end = element.IsProfile() ? p : p + 1;
            for (size_t i = firstPending; i < end; ++i) mElements[i]->PreparePicture(*this);
            for (size_t i = firstPending; i < end; ++i) mElements[i]->DrawPicture(*this);
        }
        if (auto* profile = dynamic_cast<THorizonProfile*>(&element); profile != nullptr && profile->GetDistance(*this) < far)
            profile->Draw(*this, ElementColour(profile->GetDayColour(), profile->GetNightColour()), translucent);
        firstPending = p + 1;
    }
    mForcedColour = false;
}

// ---- geometry ----

void T3DHorizonDrawer::MakeHorizonVector(double azimuth, double distance, double height, TCartesian& out) const {
    const double a = azimuth * kDegrees;
    // Height is taken relative to the eye: ground at 1000 m seen from 2 m up on the Earth gets z =
    // 0 - 2 - 9.89 = -11.89 before scaling to unit length.
    out.Set(distance * std::cos(a), distance * std::sin(a), height - mPass.elevation - RefractionTerm() * distance);
    out.Normalize();
}

bool T3DHorizonDrawer::ProjectHorizonPoint(double azimuth, double height, double distance, FPoint& out) const {
    if (mPass.projector == nullptr) return false;
    TCartesian v;
    MakeHorizonVector(azimuth, distance, height, v);
    // The lowered point is where the sky behind it lies; it is drawn where that sky is seen.
    if (mPass.skyRefracted) RefractLocal(v);
    return mPass.projector->ProjectFromFrame(kFrameLocal, v, out);
}

namespace {

// The unit vector under the point and its azimuth in degrees; false when it cannot be
// unprojected or has no horizontal component (straight up or down).
bool HorizonDirection(const THorizonPass& pass, FPoint point, TCartesian& c, double& azimuth, double& r) {
    if (pass.projector == nullptr) return false;
    const FPoint whole{float(int16_t(point.v)), float(int16_t(point.h))};
    if (!pass.projector->UnprojectToFrame(kFrameLocal, whole, c)) return false;
    if (pass.skyRefracted) UnrefractLocal(c);
    r = std::hypot(c.x, c.y);
    // Also rejects NaN, and keeps r fit for the division in AzimuthHeightForScreenPoint.
    if (!(r > 1e-12)) return false;
    azimuth = std::atan2(c.y, c.x) / kDegrees;
    if (azimuth < 0.0) azimuth += 360.0;
    return true;
}

}  // namespace

bool T3DHorizonDrawer::DistanceForScreenPoint(FPoint point, double& distance, double& azimuth, double height) const {
    TCartesian c;
    double r = 0.0;
    if (!HorizonDirection(mPass, point, c, azimuth, r)) return false;
    // A level ray would divide by zero, so a slight slope replaces it; the distance is capped at
    // kFarthest.
    const double cz = c.z == 0.0 ? 0.0001 : c.z;
    double dh = height - mPass.elevation;
    distance = std::min(r * std::fabs(dh / cz), THorizonProfile::kFarthest);
    if (mPass.onEarth) {
        // The refraction term needs the distance being sought, so the first result supplies it.
        // With height 0, elevation 2, r near 1 and c.z -0.01, 200 m becomes about 398 m.
        dh -= kEarthRefraction * distance;
        distance = std::min(r * std::fabs(dh / cz), THorizonProfile::kFarthest);
    }
    return true;
}

bool T3DHorizonDrawer::AzimuthHeightForScreenPoint(FPoint point, double distance, double& azimuth, double& height) const {
    TCartesian c;
    double r = 0.0;
    if (!HorizonDirection(mPass, point, c, azimuth, r)) return false;
    // Undoes MakeHorizonVector: the ray is scaled to the wanted distance, then the elevation and
    // the refraction term are added back.
    height = c.z * (distance / r) + mPass.elevation + RefractionTerm() * distance;
    return true;
}

namespace {

THorizonSaveAsker gSaveAsker = nullptr;

}  // namespace

void SetHorizonSaveAsker(THorizonSaveAsker asker) { gSaveAsker = asker; }

std::string T3DHorizonDrawer::GetFileName() const {
    if (!HasFile()) return std::string();
    const std::string path = FileSpecPath(mFile);
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
    // returned.
    return path.substr(path.find_last_of("/\\") + 1);
}

bool T3DHorizonDrawer::AskSaveChanges() {
    if (!mModified) return true;
    const std::string name = GetFileName();
    switch (gSaveAsker != nullptr ? gSaveAsker(name) : AskToSaveHorizon(name)) {
        case THorizonSaveAnswer::kSave:
            if (const OSErr err = WriteFile(); err != noErr) TellHorizonSaveFailed(err);
            break;
        case THorizonSaveAnswer::kDiscard: ReadFile(); break;
        case THorizonSaveAnswer::kCancel: break;
    }
    // The outcome is read from the flag, not from the answer, so a failed write counts as unsaved
    // while the flag stays set.
    return !mModified;
}

T3DHorizonDrawer& FlatHorizonDrawer() {
    // Starts without elements, so no profile suppresses its far horizon.
    static T3DHorizonDrawer drawer;
    return drawer;
}
