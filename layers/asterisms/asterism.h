#pragma once
// Asterisms: named stick figures between stars, in groups read from value-list text files.
// Every point keeps a copy of its star's 28-byte catalogue record, so drawing never searches
// a catalogue; a point written by name alone is looked up once, while its file is read.
// Writing a group back is an explicit step through a temporary file (WriteToFile).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "foundation/values/rgb_color.h"
#include "toolbox/file_spec.h"

class TConstellationLayer;
struct TConstellationView;
class TGridProjection;
class TScene;
class TSituation;
class TValueList;

constexpr int16_t kAsterismKeysListID = 10117;
constexpr uint8_t kNoConstellation = 100;
constexpr size_t kStarRecordSize = 28;
using TStarRecord = std::array<uint8_t, kStarRecordSize>;

// Finds the star of an exact name among the Hipparcos-Tycho stars and copies its record;
// false when there is none (or it is of another catalogue).
using TStarNameSearch = std::function<bool(const LString& name, TStarRecord& record)>;

// How a frame sees the points: from the observer's place when it is more than 0.01 parsec
// from the Sun, else at the date when the stars' proper motion is on, else as catalogued.
struct TAsterismSight {
    bool farFromSun = false;
    TCartesian observerPc;          // the observer from the Sun, parsecs, catalogue frame
    double observerParsecs = 0.0;   // its distance from the Sun
    bool properMotion = false;
    double centuriesTT = 0.0;       // Julian centuries of dynamical time since J2000
};
// The sight of the situation's observer, clock and star options (catalogue directions when
// the situation has no star layer).
TAsterismSight AsterismSightOf(TSituation* situation);

class TAsterismPoint {
public:
    virtual ~TAsterismPoint() = default;
    // Parses the point text; without a record, looks the name up. resolvedByName is set when
    // the lookup gave the record.
    void ReadFromText(const LString& text, bool& resolvedByName, const TStarNameSearch& search);
    // The record's catalogue direction (a unit vector); false without a record.
    bool GetCatalogueDirection(TCartesian& out) const;
    // The direction as the sight sees it (a unit vector); false without a record.
    bool GetDirection(const TAsterismSight& sight, TCartesian& out) const;
    // The projected point of the direction the scene's situation sees; false without a
    // record or behind.
    bool Project(TScene* scene, FPoint& point) const;
    void GetName(LString& out) const;
    // The record form: marker, 56 hexadecimal digits, a space, the name; the name alone
    // without a record.
    void WriteText(LString& out) const;

    bool HasRecord() const { return mHasRecord; }
    void ForgetName() { mName.reset(); }
    const TStarRecord& GetRecord() const { return mRecord; }
    void SetRecord(const TStarRecord& record) {
        mRecord = record;
        mHasRecord = true;
    }

private:
    TStarRecord mRecord{};
    std::optional<LStr255> mName;
    bool mHasRecord = false;
};

class TAsterismLine {
public:
    TAsterismLine(const LString& text, bool& resolvedByName, const TStarNameSearch& search);
    virtual ~TAsterismLine() = default;
    bool IsComplete() const { return from.HasRecord() && to.HasRecord(); }
    TAsterismPoint from;
    TAsterismPoint to;
};

class TAsterism {
public:
    static constexpr TRGBColor kDefaultColour{0x0444, 0x4444, 0x8888};
    static constexpr TRGBColor kDefaultSecondColour{0x7444, 0x9444, 0x0888};

    virtual ~TAsterism() = default;
    void ReadFromValueList(const TValueList* list, int32_t n, bool& resolvedByName, const TStarNameSearch& search);
    // As figure n; false when it is not written whole (no name, or a line left out).
    bool WriteToValueList(TValueList& list, int32_t n) const;
    // A name of more than blanks, which a list keeps.
    bool HasName() const;
    void GetBaseName(LString& out) const;
    void GetBaseAltName(LString& out) const;
    void GetName(LString& out) const;
    void GetAltName(LString& out) const;
    // The figure's lines in the port's current colour; nothing for a figure wholly outside
    // the view.
    void DrawLines(TScene* scene) const;
    // Each line whose two stars lie in front, as screen points; near the Sun none when the
    // box of the projected centre widened by twice the radius misses the view (from afar the
    // centre does not describe the figure).
    void ForEachVisibleLine(TGridProjection& projection, const FRect& view,
                            const std::function<void(FPoint, FPoint)>& segment,
                            const TAsterismSight& sight = {}) const;
    // The label (the given text, else the name) at the centre, through the layer's labels.
    void DrawLabel(TConstellationLayer* layer, const TConstellationView& view, const LString* label) const;

    void ComputeCentre();
    void ComputeRadius();

    const std::vector<std::unique_ptr<TAsterismLine>>& GetLines() const { return mLines; }
    const TCartesian& GetCentre() const { return mCentre; }
    double GetRadius() const { return mRadius; }
    uint8_t GetConstellationIndex() const { return mConstellation; }
    const TRGBColor& GetColour() const { return mColour; }
    const TRGBColor& GetSecondColour() const { return mSecondColour; }

private:
    void ResolveNames();

    std::vector<std::unique_ptr<TAsterismLine>> mLines;
    TRGBColor mColour = kDefaultColour;
    TRGBColor mSecondColour = kDefaultSecondColour;
    TCartesian mCentre{0.0, 0.0, 1.0};
    double mRadius = 0.0;
    uint8_t mConstellation = kNoConstellation;
    std::optional<LStr255> mBaseName;
    std::optional<LStr255> mBaseAltName;
    std::optional<LStr255> mDisplayName;
    std::optional<LStr255> mDisplayAltName;
};

class TAsterismGroup {
public:
    TAsterismGroup();
    virtual ~TAsterismGroup() = default;
    void ReadFromValueList(const TValueList* list, const TStarNameSearch& search);
    // False when a figure could not be written whole; the others are written in their order.
    bool WriteToValueList(TValueList* list) const;
    // Writes the group to the file through a temporary file that replaces it only when whole:
    // 0, or the failure with the file as it was (paramErr for a set that would not read
    // back whole).
    int16_t WriteToFile(const FSSpec& spec) const;
    void DrawLines(TScene* scene) const;
    void DrawLabels(TConstellationLayer* layer, const TConstellationView& view) const;
    TAsterism* FindAsterismByName(const LString& name) const;
    TAsterism* FindAsterismByConstellation(uint8_t index) const;

    const std::vector<std::unique_ptr<TAsterism>>& GetAsterisms() const { return mAsterisms; }
    const LStr255& GetName() const { return mName; }
    const LStr255& GetDisplayName() const { return mDisplayName; }
    bool IsSearchable() const { return mSearchable; }
    int32_t GetId() const { return mId; }
    void SetId(int32_t id) { mId = id; }
    // Whether a kept asterism had a point found by its name (a file worth writing back).
    bool WasResolvedByName() const { return mResolvedByName; }

private:
    std::vector<std::unique_ptr<TAsterism>> mAsterisms;
    LStr255 mName;
    LStr255 mDisplayName;
    bool mSearchable = true;
    bool mResolvedByName = false;
    int32_t mId = 0;
};
