/*
 * Draws the coordinate guides of one reference frame: grid, equator, main meridian and labelled
 * crosses. DrawGuides first asks the virtual IsShown, then runs DrawSkyGrid and DrawPoles, which
 * subclasses may extend. DrawSkyGrid turns the angle of a pixel into extents, looks these up in
 * spacing tables to get columns and rows, and hands the resulting chunk cells to the arc
 * functions. The tables are loaded once and shared by all guide layers, while the options object
 * decides which parts appear. Families are told apart by address, and MakeGuideOptions and
 * CreateLayer must agree on that choice.
 */
#include "layers/guides/guides_layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/foundation_string_lists.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/text/angle_text.h"
#include "foundation/values/rgb_color.h"
#include "location/location.h"
#include "panels/panel_string_lists.h"
#include "scene/labels/real_estate.h"
#include "scene/situation/situation.h"
#include "scene/view/grid_projection.h"
#include "stars/chunks/bitmap_chunker.h"
#include "stars/chunks/coordinate_grid.h"
#include "stars/chunks/grid_arcs.h"
#include "stars/chunks/sparse_chunker.h"

namespace {

constexpr double kWideField = 0.6981317007977318;   // 40 degrees
constexpr int16_t kSpacingLists[4] = {10075, 10076, 10077, 10078};
constexpr TRGBColor kPoleRed{0xFFFF, 0, 0};

TRGBColor Busy(TRGBColor colour, bool busy) {
    if (busy) InvertRGB(colour);
    return colour;
}

bool IsBlack(const TRGBColor& c) { return c.Red() == 0 && c.Green() == 0 && c.Blue() == 0; }

// The fixed grid of 5-degree cells that the densest grid code draws.
constexpr int32_t kFixedColumns = 72;
constexpr int32_t kFixedRows = 36;
constexpr uint8_t kFixedGridDensity = 7;

// Built on the first call and kept for the life of the program. The returned tables refer to
// arrays inside the same static object, so that object must never be copied or moved. Each array
// has one entry more than there are cells because n cells have n + 1 edges: column 18 lies at 18 *
// 360 / 72 = 90 degrees, row 18 at a polar angle of 90 degrees, the equator.
const TGridTables& FixedGridTables() {
    static const struct Tables {
        double raCos[kFixedColumns + 1], raSin[kFixedColumns + 1];
        double polarSin[kFixedRows + 1], polarCos[kFixedRows + 1];
        TGridTables tables;
        Tables() {
            for (int32_t i = 0; i <= kFixedColumns; ++i) {
                raCos[i] = std::cos(i * kAngleTwoPi / kFixedColumns);
                raSin[i] = std::sin(i * kAngleTwoPi / kFixedColumns);
            }
            for (int32_t j = 0; j <= kFixedRows; ++j) {
                polarSin[j] = std::sin(j * std::numbers::pi / kFixedRows);
                polarCos[j] = std::cos(j * std::numbers::pi / kFixedRows);
            }
            tables = {raCos, raSin, polarSin, polarCos};
        }
    } fixed;
    return fixed.tables;
}

}  // namespace

TGuidesLayerBase::TGuidesLayerBase(int32_t frame, TSituation* situation, TLayerHandler* handler,
                                   std::unique_ptr<TGuideOptionsBase> options)
    : TLayer(situation, handler), mGuideOptions(options.get()), mFrame(frame) {
    // The initialiser list has already taken the raw pointer, because options is empty after this
    // move. The options must not be null, as the lines below use them at once.
    SetOptions(std::move(options));
    for (int slot = 0; slot < 4; ++slot) GetSpacingTable(TableSlot(slot));
    const TGuideFamily& family = mGuideOptions->GetFamily();
    mGuideOptions->SetGridDensity(family.layerDensity);
    mSouthPoleLabel.AssignStringListItem(kGuideTextsListID, family.southPoleItem);
    mNorthPoleLabel.AssignStringListItem(kGuideTextsListID, family.northPoleItem);
}

TGuidesLayerBase::~TGuidesLayerBase() = default;

// ---- spacing ----

TGridSpaceTable TGuidesLayerBase::ParseSpacingTable(const std::vector<LStr255>& items) {
    TGridSpaceTable table;
    for (const LStr255& item : items) {
        const uint8_t* text = item.TextPtr();
        int32_t comma = 0;
        while (comma < item.Length() && text[comma] != ',') ++comma;
        // The first comma splits the item; an item without one is skipped, and further commas stay
        // in the spacing text.
        if (comma >= item.Length()) continue;
        LStr255 first, second;
        first.AssignRaw(text, size_t(comma));
        second.AssignRaw(text + comma + 1, size_t(item.Length() - comma - 1));
        bool ok1 = true, ok2 = true;
        const double t = ParseAngleText(first, ok1), spacing = ParseAngleText(second, ok2);
        // An entry without a usable spacing would give no division count.
        if (!ok1 || !ok2 || !(spacing > 0) || !std::isfinite(t)) continue;
        // The 0.2 keeps the truncation below from losing a division to rounding: 15 degrees gives
        // 24.2 and so 24, even if the quotient came out as 23.9999. A spacing that does not divide
        // the circle is mostly rounded down, as 50 degrees gives 7.4 and so 7.
        const double divisions = kAngleTwoPi / spacing + 0.2;
        // A tiny spacing could exceed the int32_t range, where the conversion is undefined. The
        // negated test also drops a NaN.
        if (!(divisions < 2147483647.0)) continue;
        table.push_back(TGridSpaceInfo{t, std::max(int32_t(divisions), 1)});
    }
    if (table.empty()) table.push_back(TGridSpaceInfo{0.0, 18});
    return table;
}

// Each slot is read from its string list once, and the returned reference stays valid because a
// loaded table is not assigned again. A list without usable entries also counts as loaded and
// keeps the built-in entry.
const TGridSpaceTable& TGuidesLayerBase::GetSpacingTable(TableSlot slot) {
    static TGridSpaceTable tables[4];
    static bool loaded[4] = {false, false, false, false};
    if (!loaded[slot]) {
        std::vector<LStr255> items;
        for (int16_t item = 1;; ++item) {
            LStr255 text;
            text.AssignStringListItem(kSpacingLists[slot], item);
            // String list items count from 1 and the first empty one ends the list, so a blank
            // item in the middle hides those after it.
            if (text.Length() == 0) break;
            items.push_back(text);
        }
        tables[slot] = ParseSpacingTable(items);
        loaded[slot] = true;
    }
    return tables[slot];
}

// The first entry with a threshold below the extent wins, so the list must run from the largest
// threshold to the smallest. With thresholds 0.5 and 0.1, an extent of 0.3 passes over the first
// and takes the second. An extent equal to a threshold does not match it. When nothing matches, 36
// divisions give 10-degree spacing.
int32_t TGuidesLayerBase::ChooseDivisions(const TGridSpaceTable& table, double extent) {
    for (const TGridSpaceInfo& entry : table)
        if (entry.threshold < extent) return entry.divisions;
    return 36;
}

void TGuidesLayerBase::ChooseGridSize(double latitudeExtent, double longitudeExtent, int32_t longitudeStyle,
                                      int32_t latitudeStyle, uint8_t density, int32_t& columns, int32_t& rows) {
    columns = ChooseDivisions(GetSpacingTable(longitudeStyle == 1 ? kLongitudeHours : kLongitudeOther), longitudeExtent);
    // Tables count divisions of a full circle, but latitude spans only half of one: 36 divisions
    // become 18 rows of 10 degrees. A count of 1 becomes 0 here, which ApplyDensity raises to 1
    // again.
    rows = ChooseDivisions(GetSpacingTable(latitudeStyle == 2 ? kLatitudeSigned : kLatitudeOther), latitudeExtent) / 2;
    ApplyDensity(density, columns, rows);
}

void TGuidesLayerBase::ApplyDensity(uint8_t density, int32_t& columns, int32_t& rows) {
    if (density == 2 || density == 3 || density == 6) {
        columns *= 2;
        rows *= 2;
    } else if (density == 5 || density == 7) {
        columns /= 2;
        rows /= 2;
    }
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
}

void TGuidesLayerBase::GetGridExtents(const TGuideView& view, double& latitudeExtent, double& longitudeExtent) const {
    latitudeExtent = view.outputScale * 1000.0 * view.projection->GetPixelAngle();
    longitudeExtent = kAngleTwoPi;
    if (latitudeExtent > kWideField) return;
    // If either pole is in view, all longitudes meet there, so the extent stays the full circle
    // set above.
    for (double z : {1.0, -1.0}) {
        FPoint p;
        if (view.projection->ProjectFromFrame(mFrame, TCartesian(0, 0, z), p) && p.h >= view.viewRect.left &&
            p.h < view.viewRect.right && p.v >= view.viewRect.top && p.v < view.viewRect.bottom)
            return;
    }
    const FPoint centre = view.projection->GetScreenCentre();
    TCartesian direction;
    if (!view.projection->UnprojectFPointToFrame(mFrame, centre.h, centre.v, direction)) return;
    direction.Normalize();
    // This is the cosine of the latitude at the view's centre; max guards against z rounding to
    // just beyond 1. Meridians crowd together by this factor, so the same field spans more
    // longitude: with z = 0.8 the cosine is 0.6, and a field of 0.3 covers 0.5 radians of
    // longitude.
    const double c = std::sqrt(std::max(0.0, 1.0 - direction.z * direction.z));
    longitudeExtent = c > 0 ? latitudeExtent / c : kAngleTwoPi;
    // A NaN pixel angle passes the wide-field test, since comparisons with NaN are false, and
    // std::clamp would hand it on unchanged. It must therefore be replaced before the clamp.
    if (std::isnan(longitudeExtent)) longitudeExtent = std::numbers::pi;
    longitudeExtent = std::clamp(longitudeExtent, 0.0, kAngleTwoPi);
}

std::unique_ptr<TSparseChunker> TGuidesLayerBase::MakeGridChunker(const TGuideView& view) const {
    double latitudeExtent = 0, longitudeExtent = 0;
    GetGridExtents(view, latitudeExtent, longitudeExtent);
    // The styles come straight from the options rather than from GetLabelStyles, which returns
    // zeros while labels are hidden. Switching labels off thus leaves the grid spacing unchanged.
    const std::array<int32_t, 4> styles = mGuideOptions->GetGridLabelStyles();
    int32_t columns = 0, rows = 0;
    ChooseGridSize(latitudeExtent, longitudeExtent, styles[0], styles[1], mGuideOptions->GetGridDensity(), columns,
                   rows);
    return std::make_unique<TSparseChunker>(mFrame, columns, rows, nullptr);
}

std::array<int32_t, 4> TGuidesLayerBase::GetLabelStyles() const {
    if (!mGuideOptions->AreLabelsShown()) return {0, 0, 0, 0};
    return mGuideOptions->GetGridLabelStyles();
}

// ---- drawing ----

void TGuidesLayerBase::DrawSkyGrid(const TGuideView& view) {
    const TGuideOptionsBase& o = *mGuideOptions;
    const TRGBColor gridColour = Busy(o.GetGridColour(), view.busy);
    const TRGBColor circleColour = Busy(o.GetCircleColour(), view.busy);
    // This density bypasses the spacing tables and the sparse chunker: its cells stay 5 degrees at
    // every zoom. The style holds the addresses of the two local colours, so it must not outlive
    // this call.
    if (o.GetGridDensity() == kFixedGridDensity) {
        TChunker chunker(mFrame, kFixedColumns, kFixedRows, &FixedGridTables(), nullptr);
        chunker.UpdateWantedCells(view.projection, view.updateRect, false);
        TCoordinateGridStyle style;
        style.lineColour = &gridColour;
        style.accentColour = &circleColour;
        style.gridCode = kFixedGridDensity;
        style.hourDirection = mLongitudeLabelsDirect;
        style.labels = o.AreLabelsShown();
        style.allLines = o.IsGridShown();
        style.centralMeridian = o.IsMeridianShown();
        style.equator = o.IsEquatorShown();
        style.textScale = view.outputScale;
        DrawCoordinateGrid(chunker, *view.canvas, style);
        return;
    }
    const std::array<int32_t, 4> s = GetLabelStyles();
    std::unique_ptr<TSparseChunker> chunker = MakeGridChunker(view);
    chunker->UpdateWantedCells(view.projection, view.updateRect, false);
    // Truncation makes the width grow in whole steps: a scale of 1 or 3 gives 1, a scale of 4
    // gives 2.04 and so 2.
    const float w = float(std::max(1, int32_t(view.lineWidthScale * 0.51)));
    TGridArcContext context;
    context.canvas = view.canvas;
    context.frameRect = view.viewRect;
    context.registry = view.registry;
    context.port = view.port;
    context.textDrawer = view.textDrawer;
    context.angledLabels = view.angledLabels;
    // All three drawing calls share one context, so pen has to run before each of them or the
    // previous colour and width carry over. Black lines stay 1 wide at any scale; the test sees
    // the colour after Busy has handled it.
    auto pen = [&](const TRGBColor& colour) {
        context.colour = TFloatColour::FromRGB(colour);
        context.width = IsBlack(colour) ? 1.0f : w;
    };
    if (o.IsMeridianShown()) {
        pen(circleColour);
        DrawMainMeridianArcs(*chunker, context, s[2]);
    }
    if (o.IsEquatorShown()) {
        pen(circleColour);
        DrawEquatorArcs(*chunker, context, s[3]);
    }
    if (o.IsGridShown()) {
        pen(gridColour);
        DrawGridArcs(*chunker, context, mLongitudeLabelsDirect, s[0], s[1], s[2], s[3], o.IsEquatorShown(),
                     o.IsMeridianShown());
    }
}

void TGuidesLayerBase::MarkDirection(const TGuideView& view, const TCartesian& direction, const LString& label) const {
    FPoint p;
    if (view.canvas == nullptr || !view.projection->ProjectFromFrame(mFrame, direction, p)) return;
    const QDPoint q = p.ToQDPoint();
    if (q.h < view.viewRect.left || q.h >= view.viewRect.right || q.v < view.viewRect.top || q.v >= view.viewRect.bottom)
        return;
    view.canvas->DrawCrossMarker(FPoint{float(q.v), float(q.h)}, label, kPoleRed);
}

void TGuidesLayerBase::DrawPoles(const TGuideView& view) {
    if (!mGuideOptions->ArePolesShown()) return;
    MarkDirection(view, TCartesian(0, 0, 1), mNorthPoleLabel);
    MarkDirection(view, TCartesian(0, 0, -1), mSouthPoleLabel);
}

void TGuidesLayerBase::DrawGuides(const TGuideView& view) {
    if (!IsShown() || view.projection == nullptr) return;
    const TGuideOptionsBase& o = *mGuideOptions;
    // Poles are drawn outside this condition, so markers still appear when every line is switched
    // off.
    if (o.IsGridShown() || o.IsEquatorShown() || o.IsMeridianShown()) DrawSkyGrid(view);
    DrawPoles(view);
}

// ---- visibility ----

bool TGuidesLayerBase::BaseIsShown() const {
    const TGuideOptionsBase& o = *mGuideOptions;
    if (!(o.IsGridShown() || o.IsEquatorShown() || o.IsMeridianShown() || o.HasMarkers() || o.Is3dShown()))
        return false;
    TSituation* situation = GetSituation();
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    // Without a location there is no distance to test and the guides stay visible. A distance
    // exactly at the limit still counts as within it.
    return location == nullptr || IsWithinGuidesDistance(location->GetDistance());
}

bool TGuidesLayerBase::IsWithinGuidesDistance(double distance) { return distance <= kFarthestGuidesDistance; }

bool TGuidesLayerBase::IsShown() const { return BaseIsShown(); }

TLocalLayer::TLocalLayer(TSituation* situation, TLayerHandler* handler)
    : TGuidesLayerBase(kHorizonGuides.frame, situation, handler, MakeGuideOptions(kHorizonGuides)) {
    SetLongitudeLabelsDirect(false);
}

bool TLocalLayer::IsShown() const {
    TSituation* situation = GetSituation();
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    // Stricter than BaseIsShown, which accepts a missing location. DrawGuides calls the virtual
    // IsShown, so this also stops the drawing.
    if (location == nullptr || location->GetKind() != kLocationKindSurface) return false;
    return BaseIsShown();
}

TSkyGuidesLayer::TSkyGuidesLayer(const TGuideFamily& family, TSituation* situation, TLayerHandler* handler)
    : TGuidesLayerBase(family.frame, situation, handler, MakeGuideOptions(family)) {}

TEclipticLayer::TEclipticLayer(TSituation* situation, TLayerHandler* handler)
    : TSkyGuidesLayer(kEclipticGuides, situation, handler) {}

void TEclipticLayer::DrawPoles(const TGuideView& view) {
    TGuidesLayerBase::DrawPoles(view);
    // The cast holds because the constructor passes kEclipticGuides, for which MakeGuideOptions
    // creates TEclipticOptions. The base call above may return early with the poles hidden, yet
    // these points follow their own switches.
    const auto& o = static_cast<const TEclipticOptions&>(GuideOptions());
    // In ecliptic longitude the directions are 0, 180, 90 and 270 degrees, with one switch for
    // each opposite pair.
    const struct {
        bool shown;
        TCartesian direction;
        int16_t item;
    } points[] = {{o.AreEquinoxesShown(), TCartesian(1, 0, 0), 14}, {o.AreEquinoxesShown(), TCartesian(-1, 0, 0), 15},
                  {o.AreSolsticesShown(), TCartesian(0, 1, 0), 16}, {o.AreSolsticesShown(), TCartesian(0, -1, 0), 17}};
    for (const auto& point : points) {
        if (!point.shown) continue;
        LStr255 label;
        label.AssignStringListItem(kGuideTextsListID, point.item);
        MarkDirection(view, point.direction, label);
    }
}

// ---- handlers ----

std::unique_ptr<TGuideOptionsBase> MakeGuideOptions(const TGuideFamily& family) {
    // Families are compared by address, not by content. A copy of a family constant would match
    // none of these tests and get the extragalactic options.
    if (&family == &kHorizonGuides) return std::make_unique<TLocalOptions>();
    if (&family == &kEquatorialGuides) return std::make_unique<TEquatorialOptions>();
    if (&family == &kEclipticGuides) return std::make_unique<TEclipticOptions>();
    if (&family == &kGalacticGuides) return std::make_unique<TGalacticOptions>();
    return std::make_unique<TExtragalacticOptions>();
}

TGuidesLH::TGuidesLH(const TGuideFamily& family) : TLayerHandler(family.kind, family.order), mFamily(family) {
    LStr255 name;
    name.AssignStringListItem(kOptionRowNamesListID, family.handlerNameItem);
    SetName(name);
    SetOptionSets(MakeGuideOptions(family), MakeGuideOptions(family));
    RegisterGuideOptionClasses();
}

std::unique_ptr<TLayer> TGuidesLH::CreateLayer(TSituation* situation) {
    // Works only because mFamily is a reference that keeps the address of the constant; a member
    // held by value would never match. Families not named here share TSkyGuidesLayer.
    if (&mFamily == &kHorizonGuides) return std::make_unique<TLocalLayer>(situation, this);
    if (&mFamily == &kEclipticGuides) return std::make_unique<TEclipticLayer>(situation, this);
    return std::make_unique<TSkyGuidesLayer>(mFamily, situation, this);
}
