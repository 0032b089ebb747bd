/*
 * Lets a profile node or a picture be picked under the mouse, nudged with the arrow keys and
 * dragged. Picking creates the selection, and keys and drags then change the element through the
 * selection's setters. The accessors compare the remembered read generation with the drawer's
 * before they follow the element pointer. The setters themselves do not mark the drawer as
 * modified; the key and drag handlers do that, while a change of distance also sorts the drawer's
 * elements again.
 */
#include "horizon/scenery/horizon_selection.h"

#include <cmath>

#include "foundation/time/localizer.h"
#include "horizon/horizon_drawer.h"
#include "horizon/scenery/picture_horizon.h"
#include "horizon/scenery/scenery_text.h"
#include "location/location_string_lists.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kNodeNameItem = 17;
constexpr double kNodeLowest = 0.0000001;
constexpr double kNodeHighest = 359.999999;
constexpr double kNeighbourGap = 1.0;          // degrees
constexpr double kPickReach = 10.0;            // pixels
constexpr double kAzimuthStep = 4.0;
constexpr double kNodeHeightStep = 5.0;
constexpr double kPictureDistanceStep = 5.0;

bool IsArrow(int32_t c) { return c >= kKeyLeftArrow && c <= kKeyDownArrow; }

}  // namespace

// ---- base ----

THorizonSelection::THorizonSelection(T3DHorizonDrawer* drawer)
    : TSelection(0, 0, kHorizonSelectionLabelOrder), mDrawer(drawer),
      mGeneration(drawer != nullptr ? drawer->GetReadGeneration() : 0) {}

// The generation is copied with the selection, so a clone goes stale together with its source. The
// drawer itself must outlive both, as its pointer is followed here.
bool THorizonSelection::IsCurrent() const { return mDrawer != nullptr && mDrawer->GetReadGeneration() == mGeneration; }

bool THorizonSelection::IsValid() const { return IsCurrent() && TSelection::IsValid(); }

void THorizonSelection::MarkModified() const {
    if (IsCurrent()) mDrawer->SetModified(true);
}

// PickHorizonElement depends on this order: it lets later elements win a tie.
void THorizonSelection::ResortDrawer() const {
    if (IsCurrent()) mDrawer->SortElements();
}

void THorizonSelection::GetDirection(TSituation* situation, TCartesian& out, double) const {
    // Gives the caller a unit vector even when the selection is stale.
    out = TCartesian(0.0, 0.0, 1.0);
    if (!IsCurrent()) return;
    TCartesian local;
    mDrawer->MakeHorizonVector(GetAzimuth(), GetDistance(), GetHeight(), local);
    // Without a situation or its localizer the direction is handed out in the local frame,
    // unconverted.
    TLocalizer* localizer = situation != nullptr ? situation->GetLocalizer() : nullptr;
    if (localizer != nullptr)
        localizer->Convert(kFrameLocal, kFrameJ2000, local, out);
    else
        out = local;
}

// ---- nodes ----

TNodeSelection::TNodeSelection(T3DHorizonDrawer* drawer, THorizonProfile* profile, int32_t index)
    : THorizonSelection(drawer), mProfile(profile), mIndex(index) {}

// Compares the profile's address without following it, so a stale selection can be asked too.
bool TNodeSelection::IsSameObject(const TSelection& other) const {
    const auto* node = dynamic_cast<const TNodeSelection*>(&other);
    return node != nullptr && node->mProfile == mProfile && node->mIndex == mIndex;
}

void TNodeSelection::GetDisplayName(LString& name, TSituation*, bool) const {
    name.AssignStringListItem(kSceneryTextsListID, kNodeNameItem);
}

double TNodeSelection::GetDistance() const { return IsCurrent() ? mProfile->GetStoredDistance() : 0.0; }

void TNodeSelection::SetDistance(double distance) {
    if (!IsCurrent()) return;
    mProfile->SetDistance(distance);
    ResortDrawer();
}

double TNodeSelection::GetAzimuth() const {
    if (!IsCurrent() || mIndex < 1 || size_t(mIndex) > mProfile->Nodes().size()) return 0.0;
    return mProfile->Nodes()[size_t(mIndex - 1)].azimuth;
}

double TNodeSelection::GetHeight() const {
    if (!IsCurrent() || mIndex < 1 || size_t(mIndex) > mProfile->Nodes().size()) return 0.0;
    return mProfile->Nodes()[size_t(mIndex - 1)].height;
}

void TNodeSelection::SetAzimuth(double azimuth) {
    if (!IsCurrent()) return;
    auto& nodes = mProfile->Nodes();
    const int32_t n = int32_t(nodes.size());
    if (mIndex < 1 || mIndex > n) return;
    // mIndex counts from 1, so the previous node is at mIndex - 2 and the next one at mIndex.
    // Between neighbours at 40 and 50 degrees, a value must lie strictly between 41 and 49; 41
    // itself is refused. A refused value is dropped, not moved to the limit, and so the nodes keep
    // their order by azimuth.
    const double lo = mIndex > 1 ? nodes[size_t(mIndex - 2)].azimuth + kNeighbourGap : kNodeLowest;
    const double hi = mIndex < n ? nodes[size_t(mIndex)].azimuth - kNeighbourGap : kNodeHighest;
    if (lo < azimuth && azimuth < hi) nodes[size_t(mIndex - 1)].azimuth = azimuth;
}

void TNodeSelection::SetHeight(double height) {
    if (!IsCurrent() || mIndex < 1 || size_t(mIndex) > mProfile->Nodes().size()) return;
    mProfile->Nodes()[size_t(mIndex - 1)].height = height < 0.0 ? 0.0 : height;
}

bool TNodeSelection::HandleKey(int32_t c, bool control) {
    if (!IsArrow(c)) return false;
    // Ctrl makes the finer step, which can succeed where the plain one is refused: from 46 degrees
    // with a neighbour at 50, the plain left arrow asks for 50 and fails, while Ctrl asks for 47.
    const double turn = control ? 1.0 : kAzimuthStep;
    const double rise = control ? 1.0 : kNodeHeightStep;
    if (c == kKeyLeftArrow) SetAzimuth(GetAzimuth() + turn);
    if (c == kKeyRightArrow) SetAzimuth(GetAzimuth() - turn);
    if (c == kKeyUpArrow) SetHeight(GetHeight() + rise);
    if (c == kKeyDownArrow) SetHeight(GetHeight() - rise);
    // Runs for every arrow key, whether or not the setter accepted the step.
    MarkModified();
    return true;
}

// ---- pictures ----

TPictureSelection::TPictureSelection(T3DHorizonDrawer* drawer, THorizonPict* picture)
    : THorizonSelection(drawer), mPicture(picture) {}

// The gate for the picture's accessors: they use mPicture only after this has returned non-null.
THorizonPict* TPictureSelection::GetPicture() const { return IsCurrent() ? mPicture : nullptr; }

bool TPictureSelection::IsSameObject(const TSelection& other) const {
    const auto* picture = dynamic_cast<const TPictureSelection*>(&other);
    return picture != nullptr && picture->mPicture == mPicture;
}

void TPictureSelection::GetDisplayName(LString& name, TSituation*, bool) const {
    if (THorizonPict* picture = GetPicture())
        picture->GetName(name);
    else
        name.AssignRaw("", 0);
}

double TPictureSelection::GetDistance() const { return GetPicture() != nullptr ? mPicture->GetStoredDistance() : 0.0; }

void TPictureSelection::SetDistance(double distance) {
    if (GetPicture() == nullptr) return;
    mPicture->SetDistance(distance);
    ResortDrawer();
}

double TPictureSelection::GetAzimuth() const { return GetPicture() != nullptr ? mPicture->GetAzimuth() : 0.0; }

void TPictureSelection::SetAzimuth(double azimuth) {
    if (GetPicture() != nullptr) mPicture->SetAzimuth(azimuth);
}

double TPictureSelection::GetHeight() const { return GetPicture() != nullptr ? mPicture->GetHeight() : 0.0; }

void TPictureSelection::SetHeight(double height) {
    if (GetPicture() != nullptr) mPicture->SetHeight(height);
}

double TPictureSelection::GetSize() const { return GetPicture() != nullptr ? mPicture->GetSize() : 0.0; }

void TPictureSelection::SetSize(double size) {
    if (GetPicture() != nullptr) mPicture->SetSize(size);
}

bool TPictureSelection::HandleKey(int32_t c, bool control) {
    if (!IsArrow(c)) return false;
    const double turn = control ? 1.0 : kAzimuthStep;
    const double step = control ? 1.0 : kPictureDistanceStep;
    if (c == kKeyLeftArrow) SetAzimuth(GetAzimuth() + turn);
    if (c == kKeyRightArrow) SetAzimuth(GetAzimuth() - turn);
    // The picture clamps its own distance, so repeated steps stop at the nearest or farthest
    // value.
    if (c == kKeyUpArrow) SetDistance(GetDistance() + step);
    if (c == kKeyDownArrow) SetDistance(GetDistance() - step);
    MarkModified();
    return true;
}

const THorizonPict* SelectedPicture(const TSelection* selection) {
    // A null selection, one of another kind and a stale picture all give null.
    const auto* picture = dynamic_cast<const TPictureSelection*>(selection);
    return picture != nullptr ? picture->GetPicture() : nullptr;
}

// ---- picking ----

std::unique_ptr<THorizonSelection> PickHorizonElement(T3DHorizonDrawer& drawer, float v, float h) {
    std::unique_ptr<THorizonSelection> best;
    // Starts at the pick limit, so an element farther off than 10 pixels is not taken.
    double bestReach = kPickReach;
    // Nearest elements last, so that a tie goes to what stands in front.
    for (const auto& element : drawer.Elements()) {
        if (auto* picture = dynamic_cast<THorizonPict*>(element.get())) {
            const int16_t hit = picture->HitTest(drawer, v, h);
            // The host build's HitTest answers 0x7FFF, far above the limit, so no picture is
            // picked there.
            if (hit <= bestReach) {
                bestReach = hit;
                best = std::make_unique<TPictureSelection>(&drawer, picture);
            }
            continue;
        }
        auto* profile = dynamic_cast<THorizonProfile*>(element.get());
        if (profile == nullptr) continue;
        const auto& nodes = profile->Nodes();
        for (size_t i = 0; i < nodes.size(); ++i) {
            FPoint p;
            // p holds a usable point only when the projection succeeds, so other nodes are passed
            // over.
            if (!drawer.ProjectHorizonPoint(nodes[i].azimuth, nodes[i].height, profile->GetDistance(drawer), p)) continue;
            // The sum of both offsets, not the straight distance: 6 down and 4 across is just
            // within reach, 6 and 5 is not.
            const double reach = std::fabs(p.v - v) + std::fabs(p.h - h);
            if (reach <= bestReach) {
                bestReach = reach;
                best = std::make_unique<TNodeSelection>(&drawer, profile, int32_t(i + 1));
            }
        }
    }
    return best;
}

// ---- dragging ----

void DragNode(TNodeSelection& node, FPoint p, bool control) {
    T3DHorizonDrawer* drawer = node.GetDrawer();
    if (drawer == nullptr || !node.IsValid()) return;
    // Set before the point is converted, so it holds even when the conversion fails and the node
    // stays put.
    drawer->SetModified(true);
    double azimuth = 0.0;
    if (control) {
        double distance = 0.0;
        if (!drawer->DistanceForScreenPoint(p, distance, azimuth, node.GetHeight())) return;
        // The distance applies to the whole profile and stays changed even if the azimuth is then
        // refused near a neighbour.
        node.SetDistance(distance);
        node.SetAzimuth(azimuth);
        return;
    }
    double height = 0.0;
    if (!drawer->AzimuthHeightForScreenPoint(p, node.GetDistance(), azimuth, height)) return;
    // Height and azimuth are set separately, so a node held back by a neighbour still follows the
    // mouse up and down.
    node.SetHeight(height);
    node.SetAzimuth(azimuth);
}

void DragPicture(TPictureSelection& picture, FPoint start, FPoint p, bool control) {
    T3DHorizonDrawer* drawer = picture.GetDrawer();
    if (drawer == nullptr || !picture.IsValid()) return;
    drawer->SetModified(true);
    double azimuth = 0.0;
    if (control) {
        double height = 0.0;
        if (!drawer->AzimuthHeightForScreenPoint(p, picture.GetDistance(), azimuth, height)) return;
        picture.SetHeight(height);
        picture.SetAzimuth(azimuth);
        return;
    }
    const double dv = double(p.v) - double(start.v);
    FPoint q = p;
    // With a height of 50, a movement of 20 pixels counts as 2, since 20 / 8 is cut from 2.5; with
    // a height of 150 it counts as 20. Cutting goes toward zero, so less than 8 pixels either way
    // leaves the depth at its start. The horizontal movement is not slowed.
    q.v = float(double(start.v) + (picture.GetHeight() > 100.0 ? dv : std::trunc(dv / 8.0)));
    double distance = 0.0;
    if (!drawer->DistanceForScreenPoint(q, distance, azimuth, picture.GetHeight())) return;
    // Across the screen line of the farthest distance the picture goes as far as it can.
    FPoint far;
    if (drawer->ProjectHorizonPoint(azimuth, picture.GetHeight(), THorizonProfile::kFarthest, far)) {
        // Tests whether the drag went from one side of that line to the other. With the line at
        // 300, a drag from 340 to 290 crosses it and the computed distance is replaced.
        // SetDistance then clamps the value to the picture's own range.
        if ((start.v > far.v && q.v < far.v) || (start.v <= far.v && q.v > far.v)) distance = THorizonProfile::kFarthest;
    }
    picture.SetDistance(distance);
    picture.SetAzimuth(azimuth);
}
