/*
 * Draws constellation boundaries, pictures, figures and labels for one view, and answers identify
 * and find requests over the same data. DrawFrame runs the grid pass first, in which DrawChunker
 * marks the entries found in the wanted cells and DrawConstellationParts draws each marked one;
 * figures, labels and automatic identification follow on top. mView and mCrowded carry values
 * through that pass and are reset after it, while the marks live in the data interface.
 * DrawHighlighted reuses the same drawing steps with the options changed for the moment, and
 * AutoIdentify builds its fading on that.
 */
#include "layers/constellations/constellation_layer.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/sky_frames.h"
#include "foundation/os/memory_margin.h"
#include "layers/asterisms/asterism.h"
#include "layers/constellations/constellation_di.h"
#include "layers/constellations/constellation_geometry.h"
#include "layers/constellations/constellation_selection.h"
#include "layers/constellations/sky_illustration.h"
#include "location/location.h"
#include "scene/find/search_query.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "scene/view/grid_projection.h"

namespace geometry = constellation_geometry;

namespace {

constexpr int32_t kLayerSearchOrder = 2000;
constexpr uint64_t kSmallMemory = 24000000;
constexpr int32_t kCrowdedCells = geometry::kColumns * geometry::kRows / 15;
constexpr double kMeridianStep = 0.08726646259971647;   // 5 degrees

// The comparisons are strict: rectangles that merely touch do not overlap, and neither does one
// with no height or width.
bool Overlaps(const FRect& a, const FRect& b) {
    return std::max(a.top, b.top) < std::min(a.bottom, b.bottom) &&
           std::max(a.left, b.left) < std::min(a.right, b.right);
}

TRGBColor Faded(const TRGBColor& colour, const TRGBColor& background, double f) {
    auto channel = [&](uint16_t c, uint16_t b) {
        // The two products are cut to whole numbers separately, so equal colours can come out one
        // lower: 65535 over 65535 at f = 0.5 gives 32767 + 32767 = 65534.
        const int32_t sum = int32_t(c * f) + int32_t(b * (1.0 - f));
        return uint16_t(std::clamp(sum, 0, 65535));
    };
    return TRGBColor(channel(colour.Red(), background.Red()), channel(colour.Green(), background.Green()),
                     channel(colour.Blue(), background.Blue()));
}

// Changes the options quietly and puts them and the colour mode back, also quietly, however
// the drawing ends: the scene hears none of it and so asks for no redraw.
class TQuietChange {
public:
    TQuietChange(TConstellationOptions& options, uint8_t& colourMode)
        : mOptions(options), mColourMode(colourMode), mSavedMode(colourMode), mWasBroadcasting(options.IsBroadcasting()) {
        mOptions.SetBroadcasting(false);
        mSaved.CopyFrom(options);
    }
    ~TQuietChange() {
        // The values go back while broadcasting is still off; turning it on first would announce
        // the restore.
        mOptions.CopyFrom(mSaved);
        mColourMode = mSavedMode;
        mOptions.SetBroadcasting(mWasBroadcasting);
    }
    TQuietChange(const TQuietChange&) = delete;
    TQuietChange& operator=(const TQuietChange&) = delete;

private:
    TConstellationOptions& mOptions;
    uint8_t& mColourMode;
    uint8_t mSavedMode;
    bool mWasBroadcasting;
    TConstellationOptions mSaved;
};

}  // namespace

TConstellationLayer::TConstellationLayer(TSituation* situation, TLayerHandler* handler, TConstellationDI* di)
    : TChunkedLayer(situation, handler, kFrameJ2000, true), mDI(di) {
    auto options = std::make_unique<TConstellationOptions>();
    // The pointer is taken before the move, since the unique pointer is empty after it; mOptions
    // is a second, non-owning way to the same object.
    mOptions = options.get();
    SetOptions(std::move(options));
    SetSearchOrder(kLayerSearchOrder);
    if (mDI != nullptr) {
        const double* tables[4];
        mDI->GetGridTables(tables);
        const TGridTables grid{tables[0], tables[1], tables[2], tables[3]};
        AddChunker(std::make_unique<TChunker>(kFrameJ2000, geometry::kColumns, geometry::kRows, &grid, nullptr));
    }
}

TConstellationLayer::~TConstellationLayer() = default;

void TConstellationLayer::DebugReportTitle() {
    if (TFrameStatistics* window = GetFrameStatistics()) {
        LStr255 title;
        title.AssignStringListItem(10010, 2);
        char text[256];
        title.ToCString(text);
        window->AddTextLine(text);
    }
}

bool TConstellationLayer::IsShown() const {
    // Automatic identification counts by itself, because it draws highlights even with the other
    // options off.
    const TConstellationOptions& o = *mOptions;
    return o.AreFiguresShown() || o.AreBoundariesShown() || o.AreLabelsShown() || o.AreIllustrationsShown() ||
           o.IsAutoIdentifyOn();
}

TAsterismGroup* TConstellationLayer::CurrentFigureSet() const {
    return mDI != nullptr ? mDI->GetFigureSet(mOptions->GetFigureSet()) : nullptr;
}

const TAsterism* TConstellationLayer::FigureOfConstellation(uint32_t index) const {
    // This also turns away kNoConstellation, which is 100.
    if (mDI == nullptr || index > 88) return nullptr;
    // The lookup goes to the alternate or the default set: with another set chosen, such as the
    // zodiac one, the default figures are used.
    const uint32_t id = mOptions->IsAlternateFigureSetCurrent() ? mDI->GetAlternateFigureSet() : mDI->GetDefaultFigureSet();
    const TAsterismGroup* set = mDI->GetFigureSet(id);
    return set != nullptr ? set->FindAsterismByConstellation(uint8_t(index)) : nullptr;
}

// ---- colours ----

TRGBColor TConstellationLayer::BoundaryColour(const TConstellationView& view) const {
    // This comes before the highlight colour, so that a port without colour prints a highlight in
    // black too.
    if (view.printing && !view.colourPort) return TRGBColor(0, 0, 0);
    if (mColourMode == kHighlightColours) return ConstellationHighlight().colour;
    return mOptions->BoundaryDrawColour(view.busy);
}

TRGBColor TConstellationLayer::FigureColour(const TConstellationView& view) const {
    if (view.printing && !view.colourPort) return TRGBColor(0, 0, 0);
    return mOptions->FigureDrawColour(view.busy);
}

TRGBColor TConstellationLayer::LabelColour(const TConstellationView& view) const {
    if (view.printing && !view.colourPort) return TRGBColor(0, 0, 0);
    if (mColourMode == kLeaveColours) return TRGBColor(0xFFFF, 0xFFFF, 0xFFFF);
    if (mColourMode == kHighlightColours) {
        TRGBColor c = ConstellationHighlight().colour;
        // c is a copy, so the shared highlight colour keeps its value.
        if (view.busy) InvertRGB(c);
        return c;
    }
    return mOptions->LabelDrawColour(view.busy);
}

// ---- the frame ----

bool TConstellationLayer::DrawFrame(const TConstellationView& view, bool& redraw) {
    redraw = false;
    if (!IsShown() || view.projection == nullptr || view.canvas == nullptr || mDI == nullptr) return false;
    // A figure set of 0 is taken as no choice yet; filling it in before CurrentFigureSet lets this
    // same frame use the default.
    if (mOptions->GetFigureSet() == 0) mOptions->SetFigureSet(mDI->GetDefaultFigureSet());
    if (mOptions->AreBoundariesShown() || mOptions->AreIllustrationsShown()) {
        // DrawChunker gets no view argument, so it reads this pointer; clearing it afterwards
        // makes a call from outside the pass return at once.
        mView = &view;
        VRect rect;
        rect.SetFromFRect(view.viewRect);
        DrawPasses(view.projection, rect, false);
        mView = nullptr;
    }
    TAsterismGroup* set = CurrentFigureSet();
    if (mOptions->AreFiguresShown() && set != nullptr)
        for (const auto& figure : set->GetAsterisms()) DrawFigure(view, *figure);
    if (mOptions->AreLabelsShown() && set != nullptr) set->DrawLabels(this, view);
    if (mOptions->IsAutoIdentifyOn()) redraw = AutoIdentify(view);
    return true;
}

void TConstellationLayer::DrawChunker(TChunker* chunker, TGridProjection*) {
    if (chunker == nullptr || mView == nullptr) return;
    // The order matters: marking fills the marks and mCrowded, which the drawing then reads.
    // mCrowded is cleared afterwards so that later highlights are not planned as crowded.
    MarkVisibleConstellations(*chunker, mCrowded);
    DrawMarkedBoundaries(*mView);
    mCrowded = false;
}

void TConstellationLayer::MarkVisibleConstellations(TChunker& chunker, bool& crowded) {
    std::array<uint8_t, 89>& marks = mDI->Marks();
    marks.fill(0);
    crowded = false;
    int32_t count = 0;
    const TWantedRange& range = chunker.GetWantedRange();
    for (int32_t column = range.firstColumn; column < range.endColumn; ++column) {
        for (int32_t row = range.firstRow; row < range.endRow; ++row) {
            if (!chunker.IsWanted(column, row)) continue;
            ++count;
            uint16_t n = 0;
            uint8_t c[4];
            // A column outside the grid is wrapped round the circle: -2 becomes 58 and 61 becomes
            // 1. Rows are not wrapped.
            mDI->GetCellCandidates(((column % geometry::kColumns) + geometry::kColumns) % geometry::kColumns, row, n,
                                   c[0], c[1], c[2], c[3]);
            // n counts the candidates beyond the first, so 0 means one and 3 fills c. A cell with
            // a larger n is skipped, since the loop below would run past the array.
            if (n > 3) continue;
            // The bound keeps values such as kNoConstellation, 100, from indexing past the 89
            // marks.
            for (uint16_t k = 0; k <= n; ++k)
                if (c[k] < geometry::kEntryCount) marks[c[k]] = 1;
        }
    }
    const uint64_t memory = GetRecordedPhysicalMemory();
    // More than 60 * 45 / 15 = 180 wanted cells are needed, and a recorded memory of 0 does not
    // count as small.
    crowded = count > kCrowdedCells && memory != 0 && memory < kSmallMemory;
}

void TConstellationLayer::DrawMarkedBoundaries(const TConstellationView& view) {
    // No figure is passed, because DrawFrame draws the figures of the whole set itself.
    for (uint32_t index = 0; index < geometry::kEntryCount; ++index)
        if (mDI->Marks()[index] != 0) DrawConstellationParts(view, nullptr, index, false);
}

void TConstellationLayer::DrawConstellationParts(const TConstellationView& view, const TAsterism* figure,
                                                 uint32_t index, bool drawFigureAnyway) {
    // With the zodiac set current, an entry outside the zodiac loses its boundary and picture as
    // well as its figure.
    if (mOptions->IsZodiacFigureSetCurrent() && !mDI->IsZodiac(index)) return;
    if (mOptions->AreBoundariesShown() && mDI->GetOutline(index, mOutline)) {
        // The outline is copied: a highlighted draw may read another one meanwhile.
        const std::vector<TCartesian> outline = mOutline;
        DrawBoundaryPolygon(view, outline);
    }
    // A wanted picture that is not drawn (printing, none, too small or large) leaves the
    // figure to stand in for it when asked to.
    bool noIllustration = index > 88;
    // With pictures switched off, or the observer at or beyond the distance limit, the flag stays
    // false for 0 to 88, and the figure then depends on its own option alone.
    if (mOptions->AreIllustrationsShown() && index <= 88 && IsObserverNearTheSun())
        noIllustration = view.printing || !DrawIllustration(view, index, mCrowded);
    if (figure != nullptr && ((mOptions->AreFiguresShown()) || (noIllustration && drawFigureAnyway)))
        DrawFigure(view, *figure);
}

bool TConstellationLayer::DrawIllustration(const TConstellationView& view, uint32_t index, bool crowded) {
    TSkyIllustration* picture = mDI->GetIllustration(index);
    if (picture == nullptr || !picture->HasPicture()) return false;
    TIllustrationPlan plan;
    if (!picture->Plan(*view.projection, view.viewRect, mOptions->GetDetail(), crowded, plan)) return false;
    uint8_t level = plan.level;
    int32_t width = 0, height = 0;
    if (!view.canvas->LoadPicture(*picture, level, width, height)) return false;
    // The size is recorded even when the next line turns the picture down; magnification is judged
    // after the load because that is what supplies the width and height.
    picture->NoteLoadedSize(level, width, height);
    if (TSkyIllustration::IsOverMagnified(plan.measure, width, height)) return false;
    view.canvas->DrawPicture(*picture, plan.quad, mOptions->GetIntensity() / double(TConstellationOptions::kFullIntensity));
    return true;
}

bool TConstellationLayer::IsObserverNearTheSun() const {
    TSituation* situation = GetSituation();
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    // A missing situation or location counts as near.
    return location == nullptr || location->GetDistance() < kIllustrationDistanceLimit;
}

void TConstellationLayer::DrawBoundaryPolygon(const TConstellationView& view, const std::vector<TCartesian>& outline) {
    const size_t n = outline.size();
    if (n < 2) return;
    const TRGBColor colour = BoundaryColour(view);
    float width = view.openGL ? 1.3f : 1.0f;
    if (view.printing) width = float(0.6 * view.printScale);
    for (size_t k = 0; k < n; ++k) {
        const TCartesian& a = outline[k];
        const TCartesian& b = outline[(k + 1) % n];
        // This is the same tolerance as in EdgeCrossing, so that an edge is drawn as the kind it
        // is tested as.
        if (std::fabs(a.z - b.z) < 1e-6) {
            DrawParallelEdge(view, a, b, colour, width);
        } else {
            // Rounding can push the dot product of unit vectors past 1, where acos gives no
            // number, hence the clamp. An angle of 12 degrees gives int(2.4) + 1 = 3 pieces;
            // beyond 25 degrees the count stays at 6.
            const double angle = std::acos(std::clamp(a.x * b.x + a.y * b.y + a.z * b.z, -1.0, 1.0));
            DrawArc(view, geometry::MeridianEdgePoints(a, b, std::clamp(int(angle / kMeridianStep) + 1, 1, 6)), colour,
                    width);
        }
    }
}

void TConstellationLayer::DrawParallelEdge(const TConstellationView& view, const TCartesian& a, const TCartesian& b,
                                           const TRGBColor& colour, float width) {
    DrawArc(view, geometry::ParallelEdgePoints(a, b), colour, width);
}

void TConstellationLayer::DrawArc(const TConstellationView& view, const std::vector<TCartesian>& points,
                                  const TRGBColor& colour, float width) {
    FPoint previous;
    bool havePrevious = false;
    for (const TCartesian& p : points) {
        FPoint point;
        const bool front = view.projection->ProjectFromFrame(kFrameJ2000, geometry::ToCatalogueFrame(p), point);
        // A segment needs both ends to project. If the third of five points fails, 1-2 and 4-5 are
        // drawn and the gap between them stays open.
        if (front && havePrevious) view.canvas->DrawSegment(previous, point, colour, width);
        previous = point;
        havePrevious = front;
    }
}

void TConstellationLayer::DrawFigure(const TConstellationView& view, const TAsterism& figure) {
    const TRGBColor colour = FigureColour(view);
    // From a print scale of 2 upward the width is half the scale: 6 gives 3, while 1.5 keeps width
    // 1.
    const float width = view.printing && view.printScale >= 2.0 ? float(view.printScale / 2.0) : 1.0f;
    figure.ForEachVisibleLine(
        *view.projection, view.viewRect,
        [&](FPoint from, FPoint to) { view.canvas->DrawSegment(from, to, colour, width); },
        AsterismSightOf(GetSituation()));
}

// The direction is already in the catalogue frame, unlike the outline points given to DrawArc, so
// it is projected without being turned.
void TConstellationLayer::DrawLabel(const TConstellationView& view, const TCartesian& direction, const LString& text,
                                    bool passesZodiacFilter) {
    if (!mOptions->AreLabelsShown() || text.Length() == 0) return;
    if (mOptions->IsZodiacFigureSetCurrent() && !passesZodiacFilter) return;
    FPoint point;
    if (!view.projection->ProjectFromFrame(kFrameJ2000, direction, point)) return;
    const float s = float(view.labelSize);
    // A box that misses the view is dropped before the text is measured.
    if (!Overlaps(FRect{point.v - s, point.h, point.v + s, point.h + 40 * s}, view.viewRect) &&
        !Overlaps(FRect{point.v - s, point.h - 20 * s, point.v + s, point.h + 20 * s}, view.viewRect))
        return;
    view.canvas->DrawLabel(point, text, LabelColour(view));
}

// ---- highlighting ----

void TConstellationLayer::DrawHighlighted(const TConstellationView& view, const TAsterism* figure, uint32_t index,
                                          uint8_t colourMode, const LString& name) {
    if (mDI == nullptr) return;
    TConstellationOptions& o = *mOptions;
    // What is set on the options below lasts until quiet goes out of scope. mColourMode is changed
    // after this line, so that the old mode is the one saved.
    TQuietChange quiet(o, mColourMode);
    if (colourMode == kLeaveColours) {
        o.SetBoundariesShown(true);
        o.SetFigureSet(mDI->GetDefaultFigureSet());
        o.SetLabelsShown(true);
        o.SetIllustrationsShown(false);
        o.SetFiguresShown(true);
    } else {
        const TConstellationHighlight& h = ConstellationHighlight();
        o.SetBoundariesShown(h.boundary);
        o.SetFiguresShown(h.figure);
        o.SetIllustrationsShown(h.illustration);
        // The alternate set stays; another choice gives way to the default, so that a zodiac
        // choice does not filter out the highlighted entry.
        if (!o.IsAlternateFigureSetCurrent()) o.SetFigureSet(mDI->GetDefaultFigureSet());
        // A scene that never becomes current shows the highlight unnamed, its picture whole.
        const bool unnamed = view.unnamedHighlight;
        o.SetLabelsShown(h.label && !unnamed);
        if (unnamed) o.SetIntensity(TConstellationOptions::kFullIntensity);
    }
    mColourMode = colourMode;
    DrawConstellationParts(view, figure, index, true);
    if (figure != nullptr) {
        figure->DrawLabel(this, view, &name);
    } else if (index <= 88) {
        // An entry without a figure is named at its reference point.
        TCartesian at;
        LStr255 text;
        if (name.Length() > 0) text.Assign(name);
        else mDI->GetConstellationName(index, text);
        if (mDI->GetReferenceDirection(index, at)) DrawLabel(view, at, text, true);
    }
}

// Gives the share of the history held by the value at k, credited to its first place alone so that
// no constellation is drawn twice. For 7, 7, 3, 7, 3 the results for k = 0 to 4 are 0.6, 0, 0.4, 0
// and 0.
double TConstellationLayer::HistoryShare(const std::array<uint8_t, 5>& history, int k) {
    for (int j = 0; j < k; ++j)
        if (history[size_t(j)] == history[size_t(k)]) return 0.0;
    return double(std::count(history.begin(), history.end(), history[size_t(k)])) / 5.0;
}

bool TConstellationLayer::AutoIdentify(const TConstellationView& view) {
    // The shift starts at the oldest end, so that no value is overwritten before it has moved;
    // place 0 is the newest.
    for (size_t k = 4; k > 0; --k) mHistory[k] = mHistory[k - 1];
    const FPoint centre{(view.viewRect.top + view.viewRect.bottom) / 2, (view.viewRect.left + view.viewRect.right) / 2};
    TCartesian direction;
    mHistory[0] = view.projection->UnprojectFPointToFrame(kFrameJ2000, centre.h, centre.v, direction)
                      ? mDI->FindConstellationAt(direction)
                      : geometry::kNoConstellation;
    // A still image has no earlier frames to fade from, so the share becomes 1 at once.
    if (view.stillImage) mHistory.fill(mHistory[0]);
    const double f0 = HistoryShare(mHistory, 0);
    const TRGBColor background = view.background;
    const TConstellationHighlight saved = ConstellationHighlight();
    const int32_t intensity = mOptions->GetIntensity();
    for (int step = 0; step < 5; ++step) {
        // Past one half the newest constellation is drawn last and lies on top; until then the
        // older ones are drawn over it. After a plain crossing from one constellation to another
        // the order turns at the third frame, with a share of 0.6.
        const int k = f0 > 0.5 ? 4 - step : step;
        const double f = HistoryShare(mHistory, k);
        const uint8_t index = mHistory[size_t(k)];
        if (f <= 0 || index == geometry::kNoConstellation) continue;
        // The colour comes back even when a drawing step throws.
        struct Restore {
            const TConstellationHighlight& saved;
            ~Restore() { ConstellationHighlight() = saved; }
        } restore{saved};
        mOptions->SetIntensity(int32_t(intensity * f));
        ConstellationHighlight().colour = Faded(saved.colour, background, f);
        DrawHighlighted(view, FigureOfConstellation(index), index, kHighlightColours, LStr255());
        mOptions->SetIntensity(intensity);
    }
    // Shares go in fifths, so 0.8 still asks for another frame and 1.0 ends the fade: a change
    // settles once five frames in a row agree.
    return f0 < 0.9;
}

// ---- selections and searches ----

std::unique_ptr<TConstellationSelection> TConstellationLayer::MakeConstellationSelection(uint8_t index) const {
    const TAsterism* figure = FigureOfConstellation(index);
    LStr255 setName, figureName;
    if (figure != nullptr) {
        // A figure was found, so mDI is not null here. The set is picked by the same rule as in
        // FigureOfConstellation; otherwise the set name might not belong to the figure.
        const uint32_t id =
            mOptions->IsAlternateFigureSetCurrent() ? mDI->GetAlternateFigureSet() : mDI->GetDefaultFigureSet();
        mDI->GetFigureSetName(id, setName);
        figure->GetBaseName(figureName);
    }
    return std::make_unique<TConstellationSelection>(index, setName, figureName);
}

std::unique_ptr<TConstellationSelection> TConstellationLayer::IdentifyConstellationAt(const TCartesian& direction) const {
    if (mDI == nullptr) return nullptr;
    // An index above 88 still yields a selection, with the set and figure names left empty.
    return MakeConstellationSelection(mDI->FindConstellationAt(direction));
}

std::unique_ptr<TConstellationSelection> TConstellationLayer::SelectionAt(TGridProjection& projection, float x, float y) {
    TCartesian direction;
    if (mDI == nullptr || !projection.UnprojectFPointToFrame(kFrameJ2000, x, y, direction)) return nullptr;
    auto selection = IdentifyConstellationAt(direction);
    // The point lies within the constellation's area rather than near an object, so its distance
    // is zero.
    if (selection != nullptr) selection->SetPickDistance(0.0);
    return selection;
}

void TConstellationLayer::SearchByName(const TSearchQuery& query, TSelectionList& results) {
    const int32_t category = query.GetCategory();
    if (mDI == nullptr || category < 1000 || category > 1003) return;
    // Of the default and alternate sets one is left out, so that a constellation does not turn up
    // once from each.
    const uint32_t excluded = UsesDefaultFigureSet() ? mDI->GetAlternateFigureSet() : mDI->GetDefaultFigureSet();
    for (const auto& set : mDI->GetFigureSets()) {
        const uint32_t id = uint32_t(set->GetId());
        if (id == mDI->GetZodiacFigureSet() || id == excluded || !set->IsSearchable()) continue;
        for (const auto& figure : set->GetAsterisms()) {
            const uint8_t index = figure->GetConstellationIndex();
            const bool free = index == geometry::kNoConstellation;
            if ((free && category == 1001) || (!free && category == 1002)) continue;
            LStr255 name, base;
            figure->GetName(name);
            figure->GetBaseName(base);
            bool matched = query.Matches(LStr255(name).ToUpper());
            // A figure tied to a constellation can also be found by the constellation's own name;
            // a free one has none to try.
            if (!matched && !free) {
                LStr255 entry;
                mDI->GetConstellationName(index, entry);
                matched = query.Matches(entry.ToUpper());
            }
            std::unique_ptr<TConstellationSelection> selection;
            if (matched) {
                selection = std::make_unique<TConstellationSelection>(index, set->GetName(), base);
            } else {
                LStr255 alternate;
                figure->GetAltName(alternate);
                // The alternate name is tried last, and the selection then takes that name, so
                // that the result shows the name that matched.
                if (!query.Matches(LStr255(alternate).ToUpper())) continue;
                selection = std::make_unique<TConstellationSelection>(index, set->GetName(), base);
                selection->SetName(alternate);
            }
            results.Append(std::move(selection));
            // The limit applies to category 1000 alone and is checked after appending, so a match
            // is added even when the list is already full. The count covers everything in results,
            // including what was there before this call.
            if (category == 1000 && uint32_t(results.GetCount()) >= query.GetHitLimit()) return;
        }
    }
}
