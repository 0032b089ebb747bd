// The information rows that describe the view (where it looks, how wide it is, the
// limiting magnitude and the time) and the small services the scene offers its overlays.
#include <algorithm>
#include <cmath>

#include "foundation/geometry/angle_functions.h"
#include "foundation/text/angle_text.h"
#include "foundation/time/calendar.h"
#include "foundation/time/date_text.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "framework/windows/window.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "toolbox/file_spec.h"

namespace {

constexpr int16_t kInfoRowsListID = 10100;
constexpr int16_t kInsetMargin = 10;
constexpr int16_t kFullScreenTopMargin = 30;
constexpr int32_t kFullScreenWindowMode = 8102;

struct RowSpec {
    int32_t id;
    int16_t group;
    int16_t labelItem;   // 0: no label
};

// Rows appear in this order. Items 3, 6, 7, 9 and 10 of the same string list are no labels but the
// templates that GetAtomValueText fills in.
constexpr RowSpec kRows[] = {
    {kAtomViewDirection, kAtomGroupView, 5},    {kAtomViewAltitude, kAtomGroupView, 0},
    {kAtomFieldWidth, kAtomGroupView, 8},       {kAtomFieldHeight, kAtomGroupView, 0},
    {kAtomLimitingMagnitude, kAtomGroupView, 11}, {kAtomJulianDay, kAtomGroupTime, 1},
    {kAtomDeltaT, kAtomGroupTime, 2},           {kAtomDateTime, kAtomGroupTime, 4},
};

// The template's first occurrence of the placeholder, when there is one, becomes the value.
void Replace(LString& text, const char* placeholder, const LString& value) {
    // Position 0 means not found, so the test skips the replacement. Search and replacement both
    // count two bytes: a placeholder must be exactly two characters long, such as @1.
    if (const uint8_t at = text.FindBytes(placeholder, 2, 1)) text.ReplaceRange(at, 2, value.TextPtr(), value.Length());
}

void FromTemplate(LString& out, int16_t item, const LString& value) {
    LStr255 text(kInfoRowsListID, item);
    Replace(text, "@1", value);
    out.Assign(text);
}

}  // namespace

// A given context takes precedence over the atom's own scene. When it is not a TScene the cast
// yields null and the text stays as it was, with no return to mScene.
void TSceneAtom::GetValueText(LString& text, TClockScene* context) const {
    TScene* scene = context != nullptr ? dynamic_cast<TScene*>(context) : mScene;
    if (scene != nullptr) scene->GetAtomValueText(GetId(), text);
}

// Rows are appended, so what the vector already holds stays in front of them.
void TScene::BuildInfoAtoms(std::vector<std::unique_ptr<TSceneAtom>>& rows) {
    for (const RowSpec& row : kRows) {
        LStr255 label;
        if (row.labelItem != 0) label.AssignStringListItem(kInfoRowsListID, row.labelItem);
        rows.push_back(std::make_unique<TSceneAtom>(this, row.id, row.group, label));
    }
}

// The text is assigned only when a value exists: an unknown id, a missing star layer or a missing
// time leaves the caller's earlier content in place.
void TScene::GetAtomValueText(int32_t id, LString& text) {
    LStr255 value;
    switch (id) {
        case kAtomViewDirection: {
            TSpherical gaze;
            mProjector->GetGazeInMainFrame(gaze);
            // The wording and the number both come from this one azimuth, so the two parts of the
            // row agree.
            const double azimuth = AzimuthOfHorizonLongitude(gaze.longitude);
            LStr255 direction;
            DescribeDirection(azimuth, direction, true);
            FormatDegrees(azimuth, value, 0, true);
            LStr255 out(kInfoRowsListID, 6);
            Replace(out, "@1", direction);
            Replace(out, "@2", value);
            text.Assign(out);
            break;
        }
        case kAtomViewAltitude: {
            TSpherical centre;
            mProjector->GetCentreSkyPosition(GetViewRectF(), kFrameLocal, centre);
            FormatDegrees(centre.latitude, value, 0, true);
            FromTemplate(text, 7, value);
            break;
        }
        case kAtomFieldWidth:
        case kAtomFieldHeight: {
            const TFieldOfView field = GetFieldOfViewExtents(true);
            FormatDegrees(id == kAtomFieldWidth ? field.horizontal : field.vertical, value, 2, true);
            FromTemplate(text, id == kAtomFieldWidth ? 9 : 10, value);
            break;
        }
        case kAtomLimitingMagnitude: {
            TLayer* stars = mSituation != nullptr ? mSituation->FindLayer(kStarKindId) : nullptr;
            if (stars == nullptr) break;
            // The layer keeps its limit in hundredths of a magnitude: 650 is shown as 6.5.
            text.AssignDouble(stars->GetMagnitudeLimit() / 100.0, 'f', 1);
            break;
        }
        case kAtomJulianDay:
        case kAtomDeltaT:
        case kAtomDateTime: {
            TFlowingTime* time = mSituation != nullptr ? mSituation->GetTime() : nullptr;
            if (time == nullptr) break;
            if (id == kAtomJulianDay) {
                // Five decimals of a day are steps of 0.864 seconds, just fine enough to follow
                // single seconds.
                text.AssignDouble(time->GetJulianDay(), 'f', 5);
            } else if (id == kAtomDeltaT) {
                // Days become seconds here: 0.0008 days give 69.12, shown as 69.1.
                value.AssignDouble(time->GetDeltaTDays() * 86400.0, 'f', 1);
                FromTemplate(text, 3, value);
            } else {
                DateTimeRecord date;
                JulianDayToDate(time->GetJulianDay(), &date);
                FormatTime(date, text, true, 1);
            }
            break;
        }
        default:
            break;
    }
}

// A frame of 600 by 800 pixels at the origin gives top 10, left 10, bottom 590, right 790; in the
// full-screen mode the top moves on to 40.
void TScene::GetInsetFrame(QDRect& frame) {
    GetFrameRect(frame);
    frame.top += kInsetMargin;
    frame.left += kInsetMargin;
    frame.bottom -= kInsetMargin;
    frame.right -= kInsetMargin;
    LWindow* window = GetOwnerWindow();
    if (window != nullptr && window->GetWindowMode() == kFullScreenWindowMode) frame.top += kFullScreenTopMargin;
}

// The scene takes ownership, and an object held before is destroyed by the assignment. Passing
// null just empties the slot; the answer is true in every case.
bool TScene::SetOverlayObject(std::unique_ptr<TSceneOverlayObject> object) {
    mOverlayObject = std::move(object);
    return true;
}

void TScene::SetMediaFile(const FSSpec& file) {
    if (!mMedia) return;
    const std::string path = FileSpecPath(file);
    // Without a separator find_last_of returns npos, and adding 1 wraps to 0, so the whole path
    // serves as the name.
    const std::string name = path.substr(path.find_last_of("\\/") + 1);
    // The bare name is tried only after the full path has failed to open, and playback starts only
    // when one of the two succeeded.
    if (mMedia->SetFile(path, 0) || mMedia->ResolveFile(name)) mMedia->Play();
}

void TScene::DrawOverlayObject() {
    if (!mOverlayObject) return;
    const FRect view = GetViewRectF();
    FPoint centre;
    // The point lies below the middle, at about 72 percent of the height: in a view from 0 to 900
    // it is 450 + 200 = 650.
    centre.v = (view.top + view.bottom) / 2.0f + (view.bottom - view.top) / 4.5f;
    centre.h = (view.left + view.right) / 2.0f;
    mOverlayObject->DrawOverGLFrame(*this, centre);
    // The slot is tested again because the object was handed the scene while drawing and could
    // have had it emptied through SetOverlayObject.
    if (mOverlayObject && mOverlayObject->IsDone()) mOverlayObject.reset();
}

// This reports the situation's White Sky option, not whether the current frame was really
// inverted, which mDrawnOnWhite records.
bool TScene::IsDocumentFlagSet() const { return mSituation != nullptr && mSituation->GetOptions().whiteSky; }
