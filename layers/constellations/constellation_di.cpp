/*
 * Answers which constellation holds a direction by narrowing the sky to one coarse grid cell and
 * then running exact outline tests on that cell's few candidates. The constructor takes the grid
 * and directory, fills the trigonometric tables and copies the names; the outlines wait until a
 * boundary query first needs them. Directory, grid and outlines are views into the resource bytes,
 * decoded at each query after a bounds check. Names are copied instead, with their translations,
 * so they outlast the translator. One shared instance is made on demand at the end.
 */
#include "layers/constellations/constellation_di.h"

#include "layers/asterisms/asterism.h"

#include <cmath>
#include <new>
#include <numbers>

#include "foundation/core/exceptions.h"
#include "foundation/values/translator.h"
#include "foundation/io/stream.h"
#include "framework/framework_string_lists.h"
#include "layers/constellations/constellation_geometry.h"
#include "layers/constellations/sky_illustration.h"
#include "scene/layers/handler_list.h"
#include "toolbox/memory_handles.h"
#include "toolbox/resource_files.h"

namespace geometry = constellation_geometry;

namespace {

constexpr size_t kDirectoryEntrySize = 104;
constexpr size_t kReferenceOffset = 76;
constexpr size_t kZodiacOffset = 102;
constexpr size_t kCellSize = 6;
constexpr size_t kPackedSize = 12;
constexpr int16_t kTablesAlertItem = 3;
// Rows of mNames; each translated row directly follows its plain one.
enum { kFirstName, kFirstNameTranslated, kAltName, kAltNameTranslated };

// Resource numbers are stored high byte first whatever the processor: bytes 00 00 01 2C give 300.
// The casts come before the shifts so that a high bit in p[0] cannot overflow a signed int.
uint32_t ReadU32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint16_t ReadU16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }

TCartesian Unpack(const uint8_t* p) { return geometry::UnpackDirection(p); }

// The span points straight into the resource's memory, so the handle is locked to keep it from
// moving and stays locked. The found flag tells a missing resource from one that is present but
// empty.
std::span<const uint8_t> ProgramResource(int16_t id, bool& found) {
    Handle h = GetResource(kConstellationResourceType, id);
    found = h != nullptr;
    if (h == nullptr) return {};
    LockMemoryHandle(h);
    return {reinterpret_cast<const uint8_t*>(*h), size_t(GetMemoryHandleSize(h))};
}

std::span<const uint8_t> Required(const TConstellationDI::TResourceSource& source, int16_t id) {
    bool found = false;
    std::span<const uint8_t> bytes = source(id, found);
    if (!found) ThrowLException(kNilPointerCode);
    return bytes;
}

std::unique_ptr<TConstellationDI> gProgramDI;
bool gProgramDILooked = false;

}  // namespace

TConstellationDI::TConstellationDI(std::unique_ptr<TLanguageTranslator> translator)
    : TConstellationDI(ProgramResource, std::move(translator)) {}

// The translator must be in place before LoadNames, which is where translations are looked up. The
// source is kept as well, because GetBoundaryResources calls it later.
TConstellationDI::TConstellationDI(TResourceSource source, std::unique_ptr<TLanguageTranslator> translator,
                                   TTableAllocator allocator)
    : mSource(std::move(source)), mTranslator(std::move(translator)) {
    mGrid = Required(mSource, 2);
    mDirectory = Required(mSource, 1);
    BuildGridTables(allocator);
    LoadNames();
}

// Defined here, where the illustration type is complete; the header only declares it, and the
// unique_ptr members need the full type to delete it.
TConstellationDI::~TConstellationDI() = default;

void TConstellationDI::BuildGridTables(const TTableAllocator& allocator) {
    auto allocate = [&](size_t count) -> double* {
        // TTable frees with delete[], so a supplied allocator must return memory from new
        // double[]. The default is the nothrow form, so running out of memory arrives as the null
        // tested below.
        return allocator ? allocator(count) : new (std::nothrow) double[count];
    };
    // One more value than there are cells, so both edges of the last cell can be looked up without
    // wrapping.
    const size_t sizes[4] = {geometry::kColumns + 1, geometry::kColumns + 1, geometry::kRows + 1,
                             geometry::kRows + 1};
    for (size_t t = 0; t < 4; ++t) {
        mTables[t].values = allocate(sizes[t]);
        if (mTables[t].values == nullptr) {
            LStr255 message, none;
            message.AssignStringListItem(kProgramMessagesListID, kTablesAlertItem);
            GetStartupReporter().ShowAlert(0, message, none, 0);
            GetStartupReporter().ExitProgram(0, 1);
            return;   // a reporter that returns leaves the tables it could not make empty
        }
    }
    for (int i = 0; i <= geometry::kColumns; ++i) {
        // Columns span the full circle: with 60 of them, column 15 is at pi/2 and column 60 is
        // back at the angle of column 0. Rows below span only half a circle, from 0 to pi.
        const double a = double(i) * 2.0 * std::numbers::pi / geometry::kColumns;
        mTables[0].values[i] = std::cos(a);
        mTables[1].values[i] = std::sin(a);
    }
    for (int j = 0; j <= geometry::kRows; ++j) {
        const double a = double(j) * std::numbers::pi / geometry::kRows;
        mTables[2].values[j] = std::sin(a);
        mTables[3].values[j] = std::cos(a);
    }
}

void TConstellationDI::GetGridTables(const double* out[4]) const {
    for (size_t t = 0; t < 4; ++t) out[t] = mTables[t].values;
}

// Each entry owns two neighbouring list items: entry 0 has items 1 and 2, entry 88 has 177 and
// 178. A translated slot left null means that no translation was found.
void TConstellationDI::LoadNames() {
    for (uint32_t i = 0; i < geometry::kEntryCount; ++i) {
        for (auto& table : mNames) table[i].reset();
        LStr255 first, alt, translated;
        first.AssignStringListItem(kConstellationNamesListID, int16_t(2 * i + 1));
        mNames[kFirstName][i] = std::make_unique<LStr255>(first);
        if (GetLocalizedName(first, first, translated))
            mNames[kFirstNameTranslated][i] = std::make_unique<LStr255>(translated);
        alt.AssignStringListItem(kConstellationNamesListID, int16_t(2 * i + 2));
        mNames[kAltName][i] = std::make_unique<LStr255>(alt);
        // The first name is the context for the alternate name too, so the translator sees which
        // entry it belongs to.
        if (GetLocalizedName(first, alt, translated))
            mNames[kAltNameTranslated][i] = std::make_unique<LStr255>(translated);
    }
}

bool TConstellationDI::GetLocalizedName(const LString& context, const LString& text, LString& out) const {
    out.AssignRaw(nullptr, 0);
    if (mTranslator == nullptr) return false;
    return mTranslator->Translate(context, text, out);
}

void TConstellationDI::ReleaseTranslator() { mTranslator.reset(); }

namespace {
// False means only that no translation exists; out may still hold the plain name.
bool CopyName(const std::unique_ptr<LStr255>& translated, const std::unique_ptr<LStr255>& plain, LString& out) {
    out.AssignRaw(nullptr, 0);
    if (translated != nullptr) {
        out.Assign(*translated);
        return true;
    }
    if (plain != nullptr) out.Assign(*plain);
    return false;
}
}  // namespace

bool TConstellationDI::GetConstellationName(uint32_t index, LString& out) const {
    if (index >= geometry::kEntryCount) {
        out.AssignRaw(nullptr, 0);
        return false;
    }
    return CopyName(mNames[kFirstNameTranslated][index], mNames[kFirstName][index], out);
}

bool TConstellationDI::GetConstellationAltName(uint32_t index, LString& out) const {
    if (index >= geometry::kEntryCount) {
        out.AssignRaw(nullptr, 0);
        return false;
    }
    return CopyName(mNames[kAltNameTranslated][index], mNames[kAltName][index], out);
}

void TConstellationDI::GetRawConstellationName(uint32_t index, LString& out) const {
    out.AssignRaw(nullptr, 0);
    if (index < geometry::kEntryCount && mNames[kFirstName][index] != nullptr) out.Assign(*mNames[kFirstName][index]);
}

void GetConstellationNameResource(uint32_t index, LString& out) {
    out.AssignStringListItem(kConstellationLabelsListID, int16_t(index < 76 ? index + 1 : index));
}

// ---- boundaries ----

void TConstellationDI::GetBoundaryResources(bool defaultSet, std::span<const uint8_t>& figureData,
                                            std::span<const uint8_t>& polygonData) {
    if (!mBoundariesLoaded) {
        mFigures = Required(mSource, 3);
        mPolygons = Required(mSource, 0);
        mDefaultFigures = Required(mSource, 4);
        // Set last, so if one of the three is missing and Required throws, the next call tries
        // again.
        mBoundariesLoaded = true;
    }
    figureData = defaultSet ? mDefaultFigures : mFigures;
    polygonData = mPolygons;
}

void TConstellationDI::GetCellCandidates(int column, int row, uint16_t& n, uint8_t& c1, uint8_t& c2, uint8_t& c3,
                                         uint8_t& c4) const {
    n = 0;
    c1 = c2 = c3 = c4 = geometry::kNoConstellation;
    if (column < 0 || column >= geometry::kColumns || row < 0 || row >= geometry::kRows) return;
    // Cells run down the rows of one column before the next: column 59, row 44 starts at (59 x 45
    // + 44) x 6 = 16194 and ends at 16200.
    const size_t at = (size_t(column) * geometry::kRows + size_t(row)) * kCellSize;
    if (at + kCellSize > mGrid.size()) return;
    const uint8_t* cell = mGrid.data() + at;
    n = ReadU16(cell);
    c1 = cell[2];
    c2 = cell[3];
    c3 = cell[4];
    c4 = cell[5];
}

// Needs GetBoundaryResources to have run first; until then mPolygons is empty and the answer is
// false.
bool TConstellationDI::ReadOutline(uint32_t index, std::vector<TCartesian>& outline) {
    outline.clear();
    if ((size_t(index) + 1) * kDirectoryEntrySize > mDirectory.size()) return false;
    const size_t offset = ReadU32(mDirectory.data() + size_t(index) * kDirectoryEntrySize);
    // The offset is compared first, so the subtraction cannot wrap below zero.
    if (offset > mPolygons.size() || mPolygons.size() - offset < 4) return false;
    const size_t count = ReadU32(mPolygons.data() + offset);
    // Dividing the room left avoids overflow from multiplying a huge count. With 40 bytes from the
    // offset on, (40 - 4) / 12 allows at most 3 vertices.
    if (count > (mPolygons.size() - offset - 4) / kPackedSize) return false;
    outline.reserve(count);
    for (size_t k = 0; k < count; ++k) outline.push_back(Unpack(mPolygons.data() + offset + 4 + k * kPackedSize));
    return true;
}

bool TConstellationDI::GetOutline(uint32_t index, std::vector<TCartesian>& outline) {
    outline.clear();
    std::span<const uint8_t> figures, polygons;
    GetBoundaryResources(false, figures, polygons);
    return index < geometry::kEntryCount && ReadOutline(index, outline);
}

bool TConstellationDI::IsInsideConstellation(const TCartesian& direction, uint32_t index) {
    if (index >= geometry::kEntryCount) return false;
    // Outlines are stored in the boundary frame, so the direction must be turned into it before
    // the sum is taken.
    const TCartesian q = geometry::ToBoundaryFrame(direction);
    std::span<const uint8_t> figures, polygons;
    GetBoundaryResources(false, figures, polygons);
    // mOutline is reused to spare an allocation per test; each call overwrites it.
    if (polygons.empty() || !ReadOutline(index, mOutline)) return false;
    return geometry::SumMeansInside(geometry::OutlineSum(q, mOutline), index);
}

uint8_t TConstellationDI::FindConstellationAt(const TCartesian& direction) {
    int column = 0, row = 0;
    if (!geometry::GridCellOf(geometry::ToBoundaryFrame(direction), column, row)) return geometry::kNoConstellation;
    uint16_t n;
    uint8_t c[4];
    GetCellCandidates(column, row, n, c[0], c[1], c[2], c[3]);
    const unsigned tests = n & 0xFF;
    // The candidate after the tested ones is the fallback, so 3 tests already use all four slots
    // and a larger count would index past c.
    if (tests > 3) return geometry::kNoConstellation;
    // With n = 2, c[0] and c[1] are tested and c[2] is the answer if both fail; with n = 0, c[0]
    // is returned untested.
    uint8_t result = c[tests];
    for (unsigned k = 0; k < tests; ++k) {
        // Takes the original direction, not the converted one, because IsInsideConstellation does
        // its own frame conversion.
        if (IsInsideConstellation(direction, c[k])) {
            result = c[k];
            break;
        }
    }
    return result >= geometry::kEntryCount ? geometry::kNoConstellation : result;
}

bool TConstellationDI::IsZodiac(uint32_t index) const {
    const size_t at = size_t(index) * kDirectoryEntrySize + kZodiacOffset;
    return index < geometry::kEntryCount && at < mDirectory.size() && mDirectory[at] != 0;
}

bool TConstellationDI::GetReferenceDirection(uint32_t index, TCartesian& out) const {
    const size_t at = size_t(index) * kDirectoryEntrySize + kReferenceOffset;
    if (index >= geometry::kEntryCount || at + kPackedSize > mDirectory.size()) return false;
    out = Unpack(mDirectory.data() + at);
    return true;
}

// ---- the program's one ----

TConstellationDI* GetConstellationDI() {
    if (gProgramDI == nullptr && !gProgramDILooked) {
        // Set before the attempt, so a failed construction is remembered and later calls return
        // null without loading again.
        gProgramDILooked = true;
        try {
            // Made without a translator, so its name getters give the plain names and return
            // false.
            gProgramDI = std::make_unique<TConstellationDI>();
        } catch (const LException&) {
            gProgramDI.reset();
        }
    }
    return gProgramDI.get();
}

// Destroys the previous instance, so pointers obtained earlier from GetConstellationDI become
// invalid.
void SetConstellationDI(std::unique_ptr<TConstellationDI> di) {
    gProgramDI = std::move(di);
    gProgramDILooked = gProgramDI != nullptr;
}
