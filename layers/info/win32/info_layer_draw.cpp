// The information overlay's drawing through the drawing port.
#include <cmath>
#include <optional>

#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/matrices.h"
#include "foundation/geometry/unit_factors.h"
#include "foundation/text/angle_text.h"
#include "foundation/text/number_text.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "foundation/values/product_identity.h"
#include "framework/drawing/savers.h"
#include "framework/drawing/text_drawing.h"
#include "framework/drawing/text_layout.h"
#include "layers/info/info_layer.h"
#include "location/location.h"
#include "plugins/online/background_downloads.h"
#include "render/port/font_face.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"

namespace {

// The kind handed to FindLayer when the magnitude limit line needs the layer to read.
constexpr int32_t kStarLayerKind = 9000;
constexpr double kFarthestMetres = 1.2771715070277535e26;   // about 13.5 billion light years
// Added under the picture's lower edge when printing, so the first printed line stands clear of
// it.
constexpr int16_t kPrintGap = 15;
// Items 9, 10, 11 and 25 are templates in the string list kInfoTextsListID; DrawDirectionLine
// picks one by the height of the view centre and the edition.
constexpr int16_t kLevelDirectionItem = 11;
constexpr int16_t kUpDirectionItem = 9;
constexpr int16_t kDownDirectionItem = 10;
constexpr int16_t kProfessionalDirectionItem = 25;

// The device context's state, put back when the scope ends.
class StDCState {
public:
    StDCState() : mLevel(TTavrinGDI::Get().SaveDCState()) {}
    ~StDCState() { TTavrinGDI::Get().RestoreDCState(mLevel); }
    // Not copyable, since a second destructor would restore the same saved level again.
    StDCState(const StDCState&) = delete;
    StDCState& operator=(const StDCState&) = delete;

private:
    int mLevel;
};

// Clips the device context to the rectangle (local coordinates); an empty one clips
// everything away.
void SelectClip(const QDRect& rect) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    HDC dc = gdi.CurrentDC();
    if (dc == nullptr) return;
    // Only the height decides emptiness. The all-zero rectangle still yields a real region with no
    // area, which hides all drawing, whereas passing a null region to SelectClipRgn would lift the
    // clipping.
    const RECT r = rect.bottom > rect.top ? gdi.ToWindowsRect(rect) : RECT{0, 0, 0, 0};
    HRGN region = CreateRectRgnIndirect(&r);
    if (region == nullptr) return;
    SelectClipRgn(dc, region);
    // SelectClipRgn works on a copy of the region, so this handle is still ours and would leak if
    // it were not deleted here.
    DeleteObject(region);
}

int16_t Half(int32_t value) { return int16_t(value / 2); }

void DrawCentred(const LString& text, int16_t centre, int16_t baseline) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    // With centre 400 and a text 101 wide, Half gives 50 and the text starts at 350. The width is
    // measured in the port's current font, so the font must be set beforehand.
    gdi.MovePenTo(int16_t(centre - Half(gdi.MeasurePString(text.PStringPtr()))), baseline);
    gdi.DrawPString(text.PStringPtr());
}

// The frame of the outermost view around the pane, in the pane's coordinates; the whole
// page when the pane stands alone.
QDRect OutermostFrame(TScene* scene) {
    LView* top = scene->GetSuperView();
    while (top != nullptr && top->GetSuperView() != nullptr) top = top->GetSuperView();
    QDRect frame;
    // Without a parent view, or when the outermost frame is unavailable or has no height, this
    // stands in for the whole page; its edges still fit the 16-bit coordinates.
    if (top == nullptr || !top->GetFrameRectInWindow(frame) || frame.bottom <= frame.top)
        return QDRect{-16000, -16000, 16000, 16000};
    scene->WindowRectToLocal(frame);
    return frame;
}

bool IsSunSelection(const TSelection* selection, TSituation* situation) {
    // The key is compared only after the planet test, because 1 is taken to mean the Sun among
    // planets alone.
    return selection->IsPlanet() && selection->GetLookupKey(situation) == 1;
}

}  // namespace

bool TInfoLayer::IsShownIn(bool interactive) const {
    const TScene* scene = GetScene();
    // On paper the "only while moving" option is ignored: a page is not an interactive redraw, so
    // the option would otherwise keep the block off every print.
    if (scene != nullptr && scene->IsPrinting()) return IsShown();
    return IsShown() && !(mOptions->Get(TInfoOptions::kShowOnlyWhileMoving) && !interactive);
}

void TInfoLayer::AdvanceLine() {
    const TScene* scene = GetScene();
    // A bottom corner fills upward from the lower edge, so the line drawn first ends up lowest. A
    // printed block starts below the picture and runs down whatever the corner. With a line height
    // of 14, a baseline at 597 goes to 583 on screen in a bottom corner.
    const bool down = (scene != nullptr && scene->IsPrinting()) || !mOptions->IsBottomCorner();
    mLineY = int16_t(mLineY + (down ? mLineHeight : -mLineHeight));
    TTavrinGDI::Get().MovePenTo(mLineX, mLineY);
}

void TInfoLayer::DrawTextLine(const LString& text) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    int16_t x = mLineX;
    // For the right corners mLineX is the right edge of the text, so each line is measured and
    // starts its own width to the left.
    if (mOptions->IsRightCorner()) x = int16_t(x - gdi.MeasurePString(text.PStringPtr()));
    gdi.MovePenTo(x, mLineY);
    gdi.DrawPString(text.PStringPtr());
    AdvanceLine();
}

bool TInfoLayer::DrawNotes(TScene* scene) {
    const std::string* notes = mOptions->GetNotes();
    if (!mOptions->Get(TInfoOptions::kShowNotes) || notes == nullptr) return false;
    QDRect area;
    scene->GetInsetFrame(area);
    // The notes take the half of the inset frame away from the text block. For a frame from 0 to
    // 801 half is 400: a right corner leaves 0 to 401 for the notes, a left corner 400 to 801.
    const int16_t half = Half(area.right - area.left);
    if (mOptions->IsRightCorner()) area.right = int16_t(area.right - half);
    else area.left = int16_t(area.left + half);
    DrawTextJustified(notes->data(), int32_t(notes->size()), area,
                      mOptions->IsRightCorner() ? teFlushLeft : teFlushRight);
    return true;
}

// Sets up the colour, font, line height and starting baseline that the line-drawing methods rely
// on, then hands over to DrawBlock. BeginTextBlock runs this same path to measure, so a change to
// the line flow here changes the reported height too.
void TInfoLayer::Draw(TScene* scene, intptr_t, bool interactive) {
    if (scene == nullptr) return;
    SetScene(scene);
    mInteractive = interactive;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const bool printing = scene->IsPrinting();
    TRGBColor colour = mOptions->GetLabelColour();
    if (printing) InvertRGB(colour);   // dark text on the white page
    gdi.SetDrawColor(&colour);
    ApplyLabelFont(scene->GetPrintScaleV());
    // Notes need only the enabled overlay, not IsShownIn, so they stay visible while the view
    // rests even if the other lines show only during movement.
    if (mOptions->IsEnabled()) DrawNotes(scene);
    FontMetricsRecord metrics;
    // Must follow ApplyLabelFont, because the line height and first baseline come from the font
    // now in the port.
    gdi.GetFontMetrics(metrics);
    mLineHeight = int16_t(metrics.ascent + metrics.descent + metrics.leading);
    QDRect r;
    scene->GetInsetFrame(r);
    // mLineY is a baseline. With the frame's bottom at 600, ascent 11 and descent 3, printing
    // starts at 626, below the picture, and a bottom corner at 597, which leaves room for
    // descenders.
    if (printing) mLineY = int16_t(r.bottom + metrics.ascent + kPrintGap);
    else if (mOptions->IsBottomCorner()) mLineY = int16_t(r.bottom - metrics.descent);
    else mLineY = int16_t(r.top + metrics.ascent);
    mLineX = mOptions->IsRightCorner() ? r.right : r.left;
    // Kept as the reference point: DrawBlock compares against it to see whether a line was
    // written, and BeginTextBlock takes the block's height from it.
    mStartY = mLineY;

    StClipRegionSaver clip;
    std::optional<StDCState> printState;
    // Printed lines lie below the pane, so the clip is widened to the outermost frame. While
    // measuring this is skipped, since it would replace the empty clip of BeginTextBlock and put
    // the trial run on the page.
    if (printing && !mMeasuring) {
        const QDRect page = OutermostFrame(scene);
        ClipPortToRect(page);
        printState.emplace();
        SelectClip(page);
    }
    // Comes before the visibility test, so the download status does not depend on the overlay
    // being shown.
    if (const TBackgroundDownloads* downloads = GetBackgroundDownloads()) DrawQueueStatusLine(*downloads, *this);
    if (!IsShownIn(interactive)) return;
    DrawBlock(scene, interactive);
}

void TInfoLayer::DrawBlock(TScene* scene, bool) {
    TSituation* situation = GetSituation();
    QDRect r;
    scene->GetInsetFrame(r);
    // The location, and then the time, receive the overlay itself and can write into the running
    // block; their order here is the order of the lines.
    if (situation != nullptr && situation->GetLocation() != nullptr) situation->GetLocation()->DrawInfoLines(*this);
    if (situation != nullptr && situation->GetTime() != nullptr)
        situation->GetTime()->ExpandPlaceholders(*this, mOptions->Get(TInfoOptions::kShowJulianDay),
                                                 mOptions->Get(TInfoOptions::kShowUniversalTime));
    // The centred lines stand below the top edge: each moves down a line before it is drawn,
    // so the first has its letters' tops on the edge rather than its baseline (which cut them).
    FontMetricsRecord metrics;
    TTavrinGDI::Get().GetFontMetrics(metrics);
    // Starts one line too high because the centred drawers advance first. With top 0, ascent 11
    // and line height 14 it is -3, so the baselines fall at 11 and 25. It is passed by reference
    // so that the direction line lands below the distances.
    int16_t centredY = int16_t(r.top + metrics.ascent - mLineHeight);
    const int16_t centre = int16_t(r.left + Half(r.right - r.left));
    if (mOptions->Get(TInfoOptions::kShowDistances)) DrawCentredLines(scene, centredY, centre);
    if (mOptions->Get(TInfoOptions::kShowDirection)) DrawDirectionLine(scene, centredY, centre);
    DrawLayerLines(scene);
    // A blank line separates the selection lines from the text above, but only if something has
    // moved the baseline already.
    if (mLineY != mStartY) DrawTextLine(LStr255());
    if (mOptions->Get(TInfoOptions::kShowSelectionLines) && situation != nullptr) {
        const TSelectionList& list = situation->GetSelectionList();
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            const TSelection* item = list.GetItem(i);
            if (item == nullptr) continue;
            LStr255 line;
            item->GetOverlayLine(line, situation);
            // An item without overlay text is skipped so that it leaves no gap in the block.
            if (line.Length() > 0) DrawTextLine(line);
        }
    }
    if (mOptions->Get(TInfoOptions::kShowDirectionArrows)) DrawDirectionArrows(scene);
    if (mOptions->Get(TInfoOptions::kShowCompass) && !scene->IsPrinting()) {
        const float right = float(r.right - 20);
        // A square of 120 at a fixed height near the top right, whichever corner the text uses.
        // For a right edge of 800 it spans 660 to 780 across and 35 to 155 down.
        DrawCompass(scene, FRect{35.0f, right - 120.0f, 155.0f, right});
    }
}

void TInfoLayer::DrawCentredLines(TScene* scene, int16_t& centredY, int16_t centre) {
    TSituation* situation = GetSituation();
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    if (location == nullptr) return;
    const double d = location->GetDistance() * kMetresPerAU;
    // Written as a negated comparison so that a NaN distance also ends the method, which "d >=
    // limit" would let through.
    if (!(d < kFarthestMetres)) return;
    LStr255 line, value;
    GetLineTemplate(TInfoTemplate::kSunDistance, line);
    if (HasMarker(line, "@1")) {
        FormatDistanceText(d, 3, value, kDistanceAutomatic);
        ReplaceFirstMarker(line, "@1", value);
    }
    // The Sun line is drawn before the selection is looked at, so it appears even when nothing is
    // selected.
    centredY = int16_t(centredY + mLineHeight);
    DrawCentred(line, centre, centredY);
    const TSelectionList& list = situation->GetSelectionList();
    const TSelection* selection = list.GetCount() > 0 ? list.GetItem(0) : nullptr;
    // Only the first selected object gets a distance line, and the Sun gets none because the line
    // above already gives its distance.
    if (selection == nullptr || IsSunSelection(selection, situation)) return;
    // An object whose distance is unknown gets no line rather than a negative one.
    const double distance = selection->GetDistanceFromObserver(situation);
    if (!std::isfinite(distance) || distance < 0.0) return;
    centredY = int16_t(centredY + mLineHeight);
    GetLineTemplate(TInfoTemplate::kSelectionDistance, line);
    if (HasMarker(line, "@2")) {
        selection->GetName(value, situation);
        ReplaceFirstMarker(line, "@2", value);
    }
    if (HasMarker(line, "@1")) {
        FormatDistanceText(distance, 3, value, kDistanceAutomatic);
        ReplaceFirstMarker(line, "@1", value);
    }
    DrawCentred(line, centre, centredY);
}

void TInfoLayer::DrawDirectionLine(TScene* scene, int16_t& centredY, int16_t centre) {
    TSpherical position;
    scene->GetProjector().GetCentreSkyPosition(scene->GetViewRectF(), kFrameLocal, position);
    const double lat = position.latitude;
    int16_t item = lat >= 0.0 ? kUpDirectionItem : kDownDirectionItem;
    // Within 2 degrees of the horizon the level wording replaces up or down: 1.5 degrees takes
    // item 11, 30 takes item 9 and -10 takes item 10. The professional edition then overrides all
    // three.
    if (std::fabs(lat) * kDegreesPerRadian < 2.0) item = kLevelDirectionItem;
    const TProductIdentity* edition = GetProductIdentity(false);
    if (edition != nullptr && edition->HasProfessionalFeatures()) item = kProfessionalDirectionItem;
    LStr255 line, value;
    line.AssignStringListItem(kInfoTextsListID, item);
    const double azimuth = AzimuthOfHorizonLongitude(position.longitude);
    // Each template uses only some of the markers, and a value is formatted only if its marker is
    // present: @1 and @2 give the azimuth in words and as an angle, @3 and @4 the altitude in two
    // styles.
    if (HasMarker(line, "@1")) {
        DescribeDirection(azimuth, value, true);
        ReplaceFirstMarker(line, "@1", value);
    }
    if (HasMarker(line, "@2")) {
        FormatAngleBySwitch(azimuth, value, false);
        ReplaceFirstMarker(line, "@2", value);
    }
    if (HasMarker(line, "@3")) {
        FormatAngleLargestUnit(lat, value, true);
        ReplaceFirstMarker(line, "@3", value);
    }
    if (HasMarker(line, "@4")) {
        FormatAngleStyled(lat, value, false, 4);
        ReplaceFirstMarker(line, "@4", value);
    }
    // Centred, the line uses the shared centredY and leaves the corner block alone; otherwise it
    // becomes an ordinary line of that block and adds to its measured height.
    if (mOptions->Get(TInfoOptions::kCentreDirection)) {
        centredY = int16_t(centredY + mLineHeight);
        DrawCentred(line, centre, centredY);
    } else {
        DrawTextLine(line);
    }
}

void TInfoLayer::DrawLayerLines(TScene* scene) {
    LStr255 line, value;
    if (mOptions->Get(TInfoOptions::kShowFieldOfView)) {
        GetLineTemplate(TInfoTemplate::kFieldOfView, line);
        if (HasMarker(line, "@1")) {
            FormatDegrees(scene->GetFieldOfViewExtents(false).horizontal, value, 2, true);
            ReplaceFirstMarker(line, "@1", value);
        }
        DrawTextLine(line);
    }
    if (mOptions->Get(TInfoOptions::kShowMagnitudeLimit)) {
        GetLineTemplate(TInfoTemplate::kMagnitudeLimit, line);
        TLayer* stars = GetSituation() != nullptr ? GetSituation()->FindLayer(kStarLayerKind) : nullptr;
        if (HasMarker(line, "@1") && stars != nullptr) {
            // The layer keeps its limit in hundredths of a magnitude, so 650 is shown as 6.5.
            value.AssignDouble(stars->GetMagnitudeLimit() / 100.0, 1, 1);
            ReplaceFirstMarker(line, "@1", value);
        }
        DrawTextLine(line);
    }
}

// Projects two short steps on the sky, west and north from the view centre, and moves the
// resulting arrows into the text block. They therefore show the directions at the centre of the
// view, including any mirroring or rotation by the projector.
void TInfoLayer::DrawDirectionArrows(TScene* scene) {
    TProjector& projector = scene->GetProjector();
    const double r = 1.5 * mLineHeight;
    // The arrow length on screen, turned into an angle on the sky by the projector's scale: 21
    // pixels at a scale of 1000 give 0.021 radians.
    const double a = r / projector.GetScale();
    const bool first = projector.IsMirroredLeftRight();
    const bool second = projector.IsMirroredTopBottom();
    if (first || second) {
        LStr255 line;
        line.AssignStringListItem(kInfoTextsListID, first && second ? 17 : second ? 15 : 16);
        DrawTextLine(line);
    }
    const bool down = scene->IsPrinting() || !mOptions->IsBottomCorner();
    // Leaves 1.5 line heights for the arrows before the origin and two more after it. Going down
    // with a line height of 14, a baseline at 100 puts the origin at 121 and the next line at 149.
    mLineY = int16_t(down ? std::trunc(mLineY + r) : std::trunc(mLineY - r));
    const FPoint origin{float(mLineY), float(mLineX + (mOptions->IsRightCorner() ? -2 : 2) * mLineHeight)};
    mLineY = int16_t(mLineY + (down ? 2 : -2) * mLineHeight);

    TSpherical centreSky;
    projector.GetCentreSkyPosition(scene->GetViewRectF(), kFrameEquatorOfDate, centreSky);
    TCartesian c;
    c.SetFromSpherical(TSpherical(centreSky.longitude, centreSky.latitude, 1.0));
    // Circles of declination shrink toward the poles, so the turn is enlarged to keep the west
    // arrow's length: at 60 degrees it is about twice the angle. Taking off 0.001 keeps the cosine
    // from reaching zero at a pole.
    const double theta = a / std::cos(std::fabs(centreSky.latitude) - 0.001);
    // A turn about the polar axis that lowers the longitude by theta, which is westward in the
    // equatorial frame.
    const TCartesian westTip(c.x * std::cos(theta) + c.y * std::sin(theta), -c.x * std::sin(theta) + c.y * std::cos(theta),
                             c.z);
    TCartesian northTip;
    // Held at the pole, since a latitude above 90 degrees would come down on the other side; close
    // to the pole the north arrow gets shorter.
    northTip.SetFromSpherical(TSpherical(centreSky.longitude, std::min(centreSky.latitude + a, kAnglePi / 2.0), 1.0));
    FPoint centre, tip1, tip2;
    projector.ProjectFromFrame(kFrameEquatorOfDate, c, centre);
    projector.ProjectFromFrame(kFrameEquatorOfDate, westTip, tip1);
    projector.ProjectFromFrame(kFrameEquatorOfDate, northTip, tip2);
    tip1 = origin.Plus(tip1.Minus(centre));
    tip2 = origin.Plus(tip2.Minus(centre));

    TTavrinGDI& gdi = TTavrinGDI::Get();
    StTextStateSaver text;
    TFontFace face;
    face.SetDefaultFamily();
    face.SetSize(mOptions->GetTextStyle().size);
    face.ApplyToPort(scene->GetPrintScaleH());
    gdi.MovePenToF(origin);
    gdi.DrawLineToF(tip1);
    // The pen rests at the arrow's tip after the line, so the label starts there. The second label
    // belongs to the west arrow and the first to the north arrow.
    gdi.DrawPString(mSecondArrowLabel.PStringPtr());
    gdi.MovePenToF(origin);
    gdi.DrawLineToF(tip2);
    gdi.DrawPString(mFirstArrowLabel.PStringPtr());
    // Puts the pen back at the block's next line, which the arrows and labels had left.
    gdi.MovePenTo(mLineX, mLineY);
}

// Finds the block's height by running Draw with everything clipped away and seeing how far the
// baseline moved. Notes and centred lines do not move mLineY, so they do not count.
int16_t TInfoLayer::BeginTextBlock(TScene* scene) {
    if (scene == nullptr) return 0;
    struct Measuring {
        bool& flag;
        explicit Measuring(bool& f) : flag(f) { flag = true; }
        // Clearing the flag in a destructor covers the early return below as well; left set, it
        // would stop later prints from widening their clip.
        ~Measuring() { flag = false; }
    } measuring(mMeasuring);
    StTextStateSaver text;
    SetScene(scene);
    if (!IsShownIn(false)) return 0;
    StClipRegionSaver clip;
    // Both the port's clip and the device context's are emptied, and the savers declared before
    // them restore each on leaving.
    ClipPortToRect(QDRect{0, 0, 0, 0});
    StDCState state;
    SelectClip(QDRect{0, 0, 0, 0});
    Draw(scene, 0, false);
    // The baseline moves up in a bottom corner, hence the absolute value: from 597 to 527 is a
    // height of 70, or five lines of 14.
    return int16_t(std::abs(mLineY - mStartY));
}
