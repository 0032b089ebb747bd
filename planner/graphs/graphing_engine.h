#pragma once
// TGraphingEngine: the model behind one graph pane: the graphed objects (the selection
// list of a private situation that mirrors the scene's observer), the time window around
// the scene's time and a ring of samples that only recomputes the instants a slide brings
// into view, and the value range the drawing maps.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/geometry/vectors.h"
#include "foundation/messaging/broadcaster.h"
#include "foundation/values/rgb_color.h"
#include "planner/graphs/graph_appearance.h"
#include "scene/options/scene_association.h"

class TGraphingEngine;
class TLocation;
class TSelection;
class TSituation;

// A radius the object does not report.
inline constexpr float kGraphNoRadius = -9999.0f;

struct GraphSample {
    double time = 0.0;   // Julian day (UT); not a number until computed
    int32_t quantity = 0;
    float top = 0.0f;    // the largest known value at this instant
    // Value of object k (0-based); not a number where the object reports none.
    float values[kGraphCurveCount] = {};
    float topRadius = 0.0f;
    float radii[kGraphCurveCount] = {};
    TRGBColor skyColour;
};

// A value the object reports (magnitudes and distances may be unknown).
inline bool IsKnownGraphValue(float value) { return value == value; }

// The list that names the graphed objects, one row each.
class TGraphRows {
public:
    virtual ~TGraphRows() = default;
    // Takes the object; the rows show it against the scene's situation.
    virtual void AddGraphRow(std::unique_ptr<TSelection> object, TSituation* sceneSituation) = 0;
    virtual void RemoveAllGraphRows() = 0;
};

// What the engine needs of its pane: the appearance it samples for, the scene's parts, and
// telling the user the graph is full.
class TGraphPaneLink {
public:
    virtual ~TGraphPaneLink() = default;
    virtual SGraphAppearance& GetAppearance() = 0;
    virtual TGraphingEngine& GetEngine() = 0;
    // The scene's situation and the graph list of its window (either may be null).
    virtual void FindSceneParts(TSceneAssociationHost* scene, TSituation*& situation, TGraphRows*& rows) = 0;
    virtual void TellGraphFull() = 0;
    // The curve colour of the object's position in the graph; unchanged when not graphed.
    void GetCurveColour(const TSelection& object, TRGBColor& out);
};

class TGraphingEngine : public LListener, public LBroadcaster, public TSceneAssociationMixin {
public:
    static constexpr double kShortestSpan = 5.7870370370370366e-05;   // five seconds
    static constexpr double kLongestSpan = 365250.0;                  // a thousand years
    static constexpr double kDefaultSpan = 2.0;

    explicit TGraphingEngine(TGraphPaneLink& view);
    ~TGraphingEngine() override;

    void ReceiveMessage(TMessage* message) override;
    // Follows the scene's situation and finds the window's graph list; graphs the Sun and
    // the Moon.
    void SetScene(TSceneAssociationHost* scene) override;
    // The same for a situation and a list given directly (no scene: stops following).
    void FollowSituation(TSituation* sceneSituation, TGraphRows* rows);

    // ---- the graphed objects ----
    bool IsGraphed(const TSelection& object) const;
    // False when the object is graphed already or the graph is full (the user is told).
    bool AddSelection(const TSelection& object);
    void RemoveSelection(const TSelection& object);
    void RemoveAllSelections();
    // 1-based position of the object among the graphed ones, 0 when not graphed.
    int32_t GetCurveIndex(const TSelection& object) const;
    int32_t CountGraphed() const;

    // ---- time window and samples ----
    void SetTimeSpan(double days);
    void Recompute() { Invalidate(); }
    void SetCentreTime(double julianDay);
    void UpdateSamples(float plotWidth, const SGraphAppearance& appearance);
    const GraphSample* GetSample(int32_t i) const;
    double GetValueRange() const;

    double GetSpan() const { return mSpan; }
    double GetCentre() const { return mCentre; }
    int32_t GetSampleCount() const { return mSampleCount; }
    double GetFirstInstant() const { return mFirstInstant; }
    double GetStep() const { return mStep; }
    double GetValueMaximum() const { return mValueMaximum; }
    double GetValueMinimum() const { return mValueMinimum; }
    bool IsDirty() const { return mDirty; }
    TSituation& GetSituation() { return *mSituation; }
    TSituation* GetSceneSituation() const { return mSceneSituation; }
    TGraphPaneLink& GetView() { return mView; }
    TGraphRows* GetRows() const { return mRows; }
    // Samples computed since the engine was made (each one object pass over the graph).
    int64_t GetComputedSampleCount() const { return mComputedSamples; }

    // Fills one sample at its time; the reference receives object 1's direction.
    void ComputeSample(GraphSample& sample, TCartesian& reference, bool radiusCurves, bool skyBackground);

    // ---- the text export ----
    // The highest value of a sample computed for the export (degrees, magnitude or AU).
    float ComputeGroupValue(const GraphSample& sample) const;
    // One line of the export for the instant, appended to out.
    void WriteExportRow(double julianDay, int32_t quantity, std::string& out);
    // The 101 lines over the span around the centre.
    std::string MakeExportText(double centre, int32_t quantity);

private:
    void Invalidate();
    void CopySceneLocation();
    void ListenToSceneLocation();
    void RebuildRows();
    void AddRow(const TSelection& object);
    void SlideTo(double centre);
    void ComputeValueRange(int32_t quantity, bool radiusCurves, double smallestTop, double largestTop,
                           double smallestRadius, double largestRadius);

    TGraphPaneLink& mView;
    std::unique_ptr<TSituation> mSituation;
    TSituation* mSceneSituation = nullptr;   // not owned
    TLocation* mSceneLocation = nullptr;     // not owned
    TGraphRows* mRows = nullptr;             // not owned
    bool mDirty = true;
    int32_t mSampleCount = 0;
    std::unique_ptr<GraphSample[]> mSamples;
    int32_t mRingStart = 0;
    double mFirstInstant = 0.0;
    double mStep = 0.0;
    double mValueMaximum = 0.0;
    double mValueMinimum = 0.0;
    double mCentre = 0.0;
    double mSpan = kDefaultSpan;
    int64_t mComputedSamples = 0;
};
