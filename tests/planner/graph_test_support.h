#pragma once
// A graph engine over a test sky: the real Sun and Moon seen from an observer on the Earth,
// a small fake of the graph pane (its appearance, its list of rows, the note when the graph
// is full) and objects that report no magnitude or distance.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/time/calendar.h"
#include "foundation/time/flowing_time.h"
#include "planner/graphs/graphing_engine.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"
#include "solarsystem/selection/planet_selection.h"
#include "tests/scene/visibility_test_support.h"
#include "tests/solarsystem/selection/planet_selection_support.h"
#include "support/angle_units.h"

namespace graph_test {

using caelix_test::kDegree;
constexpr double kGreenwichLatitude = 51.4769, kGreenwichLongitude = -0.0005;

inline double UT(int year, int month, int day, int hour, int minute, double second = 0.0) {
    return CalendarToJulianDay(year, month, day, hour, minute, 0) + second / 86400.0;
}

// Names of the rows the engine made, in order.
class TFakeRows : public TGraphRows {
public:
    void AddGraphRow(std::unique_ptr<TSelection> object, TSituation* situation) override {
        LStr255 name;
        object->GetDisplayName(name, situation, false);
        names.emplace_back(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
    }
    void RemoveAllGraphRows() override {
        names.clear();
        ++clears;
    }
    std::vector<std::string> names;
    int clears = 0;
};

class TFakeGraphPane : public TGraphPaneLink {
public:
    SGraphAppearance& GetAppearance() override { return appearance; }
    TGraphingEngine& GetEngine() override { return engine; }
    void FindSceneParts(TSceneAssociationHost*, TSituation*& situation, TGraphRows*& found) override {
        situation = nullptr;
        found = &rows;
    }
    void TellGraphFull() override { ++fullNotes; }

    SGraphAppearance appearance;
    TFakeRows rows;
    int fullNotes = 0;
    TGraphingEngine engine{*this};
};

// An object at a fixed J2000 direction; with no magnitude, no distance and no size unless
// given. Two are the same object when their numbers are equal.
class TPlainObject : public TSelection {
public:
    TPlainObject(int number, double rightAscension, double declination, double magnitude = kNoMagnitude,
                 double metres = kUnknownDistance)
        : mNumber(number), mRA(rightAscension), mDec(declination), mMagnitude(magnitude), mMetres(metres) {}
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<TPlainObject>(*this); }
    void GetDirection(TSituation*, TCartesian& out, double) const override {
        out = TCartesian(std::cos(mDec) * std::cos(mRA), std::cos(mDec) * std::sin(mRA), std::sin(mDec));
    }
    double GetVisualMagnitude(TSituation*) const override { return mMagnitude; }
    double GetDistanceFromObserver(TSituation*) const override { return mMetres; }
    void GetDisplayName(LString& name, TSituation*, bool) const override {
        const std::string text = "Object " + std::to_string(mNumber);
        name.AssignRaw(text.data(), text.size());
    }
    bool IsSameObject(const TSelection& other) const override {
        auto* plain = dynamic_cast<const TPlainObject*>(&other);
        return plain != nullptr && plain->mNumber == mNumber;
    }

private:
    int mNumber;
    double mRA, mDec, mMagnitude, mMetres;
};

// A scene situation at Greenwich and a pane whose engine follows it.
class GraphSky : public planet_selection_test::SolarSystemProgram {
protected:
    void SetUp() override {
        planet_selection_test::SolarSystemProgram::SetUp();
        scene = std::make_unique<TSituation>();
        visibility_test::StandOnEarth(*scene, kGreenwichLatitude, kGreenwichLongitude);
        pane = std::make_unique<TFakeGraphPane>();
        engine().FollowSituation(scene.get(), &pane->rows);
    }
    void TearDown() override {
        pane.reset();
        scene.reset();
        planet_selection_test::SolarSystemProgram::TearDown();
    }
    TGraphingEngine& engine() { return pane->engine; }
    // One frame's worth of sampling at the centre.
    void Sample(double centre, float width = 300.0f) {
        engine().SetCentreTime(centre);
        engine().UpdateSamples(width, pane->appearance);
    }

    std::unique_ptr<TSituation> scene;
    std::unique_ptr<TFakeGraphPane> pane;
};

}  // namespace graph_test
