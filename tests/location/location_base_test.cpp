// The location base: holders and listeners on destruction, the time-zone message, the
// position cache and its staleness, unbound frames, flight steps and the name's stream forms.
#include "location/location.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/io/memory_streams.h"
#include "foundation/time/localizer.h"
#include "foundation/time/time_instant.h"
#include "support/message_recorder.h"

namespace {

using caelix_test::MessageRecorder;

// Counts its position computations; stands at (3, 4, 0) AU.
class CountingLocation : public TLocation {
public:
    int computations = 0;

protected:
    // The numbers form a 3-4-5 triangle, so the distance stored with the position is its true
    // length: sqrt(9 + 16) = 5.
    void ComputePosition(TCartesian& out) override {
        ++computations;
        out = TCartesian(3.0, 4.0, 0.0);
        // The override stores the distance itself, which is how GetDistance can answer 5 without
        // any separate calculation in this class.
        SetCachedDistance(5.0);
    }
};

// Records, in one shared log, when it is told its location is gone.
class LoggingHolder : public TLocationAssociationMixin {
public:
    LoggingHolder(std::vector<std::string>& log, std::string name) : mLog(log), mName(std::move(name)) {}
    void SetLocation(TLocation* location) override {
        // Only a null location is logged, so attaching a holder adds no entry; the base call still
        // has to follow, as it is what updates the pointer GetLocation returns.
        if (location == nullptr) mLog.push_back(mName);
        TLocationAssociationMixin::SetLocation(location);
    }

private:
    // Held by reference, so the log must outlive the holder.
    std::vector<std::string>& mLog;
    std::string mName;
};

// Writes to the same log as the holders, which lets one comparison check the order between the two
// kinds.
class LoggingListener : public LListener {
public:
    explicit LoggingListener(std::vector<std::string>& log) : mLog(log) {}
    void ReceiveMessage(TMessage* message) override {
        if (message->GetNumber() == msg_LocationDying) mLog.push_back("dying");
    }

private:
    std::vector<std::string>& mLog;
};

}  // namespace

TEST(LocationBase, DestructionTellsEveryHolderBeforeAnyListener) {
    std::vector<std::string> log;
    LoggingListener listener(log);
    // Declared outside the inner block, so the holders outlive the location and can still be asked
    // for it afterwards.
    LoggingHolder a(log, "a"), b(log, "b"), c(log, "c");
    {
        CountingLocation location;
        location.AttachListener(&listener);
        a.SetLocation(&location);
        b.SetLocation(&location);
        c.SetLocation(&location);
        EXPECT_EQ(location.CountHolders(), 3);
    }
    // The listener was attached first yet comes last, so the order does not follow attachment
    // across the two kinds; among themselves the holders do keep theirs.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "dying"}));
    EXPECT_EQ(a.GetLocation(), nullptr);
    EXPECT_EQ(c.GetLocation(), nullptr);
}

TEST(LocationBase, SettingTheSameTimeZoneStillBroadcasts) {
    CountingLocation location;
    MessageRecorder recorder;
    location.AttachListener(&recorder);
    location.SetTimeZoneOffset(0);
    // This call repeats the value just set, so a count of 2 shows that the message does not depend
    // on a change.
    location.SetTimeZoneOffset(0);
    EXPECT_EQ(recorder.Count(msg_LocationTimeZoneSet), 2);
}

TEST(LocationBase, PositionIsRecomputedOncePerStaleness) {
    CountingLocation location;
    TCartesian p;
    location.GetPosition(kFrameJ2000, p);
    location.GetPosition(kFrameJ2000, p);
    EXPECT_EQ(location.computations, 1);
    // The message makes the cached position stale; of the two reads after it, only one computes,
    // taking the count from 1 to 2.
    TMessage time(msg_TimeChanged);
    location.ReceiveMessage(&time);
    location.GetPosition(kFrameJ2000, p);
    location.GetPosition(kFrameJ2000, p);
    EXPECT_EQ(location.computations, 2);
    // Messages outside the staleness list change nothing.
    TMessage other(msg_LocationTimeZoneSet);
    location.ReceiveMessage(&other);
    location.GetPosition(kFrameJ2000, p);
    EXPECT_EQ(location.computations, 2);
}

TEST(LocationBase, DistanceRefreshesWithoutClearingStaleness) {
    CountingLocation location;
    // Nothing has been computed yet, so asking for the distance runs ComputePosition once; the
    // position still counts as stale, and the read below computes it again.
    EXPECT_EQ(location.GetDistance(), 5.0);
    EXPECT_EQ(location.computations, 1);
    TCartesian p;
    location.GetPosition(kFrameJ2000, p);
    EXPECT_EQ(location.computations, 2);
}

TEST(LocationBase, UnboundLocationAnswersFrameFourWhateverIsAsked) {
    CountingLocation location;
    TCartesian p;
    location.GetPosition(kFrameEclipticOfDate, p);
    // The raw coordinates come back although another frame was asked for; a turn by the obliquity,
    // about 23.4°, would have changed y and z.
    EXPECT_EQ(p.x, 3.0);
    EXPECT_EQ(p.y, 4.0);
    EXPECT_EQ(p.z, 0.0);
}

TEST(LocationBase, FlightSteps) {
    struct Case {
        double range;
        bool below, outward, shift, control;
        double expected;
    };
    const double frame = 0.5;
    // At range 100 the speed is 200, so half a second gives 100 outward, -50 inward, 400 with
    // Shift and 25 with Ctrl. The climb from below the surface ignores the frame time: 250 + 1 =
    // 251.
    const Case cases[] = {
        {0.5, false, true, false, false, 8.0 * frame},            // r → 1, s → 8
        {1e30, false, true, false, false, 1.3244741554361888e25 * frame},
        {100.0, false, false, false, false, -0.5 * 200.0 * frame},  // inward factor F/(1+F)
        {100.0, false, true, true, false, 200.0 * frame * 4.0},
        {100.0, false, true, true, true, 200.0 * frame * 4.0},      // Shift wins over Ctrl
        {100.0, false, true, false, true, 200.0 * frame / 4.0},
        {-250.0, true, true, false, false, 251.0},                  // back to 1 m above
        {-250.0, true, false, false, false, 0.0},
    };
    for (const Case& c : cases) {
        // The fourth argument is the F of the inward factor; with 1.0 it is 1 / (1 + 1) = 0.5.
        EXPECT_DOUBLE_EQ(FlightStep(c.range, c.below, c.outward, 1.0, frame, c.shift, c.control), c.expected)
            << c.range << " outward " << c.outward;
    }
    // Tiny steps are raised to a centimetre either way; the frame time is at least 1/12 s.
    EXPECT_EQ(FlightStep(1.0, false, true, 1e-5, 0.0, false, false), 0.01);
    EXPECT_EQ(FlightStep(1.0, false, false, 1e-5, 0.0, false, false), -0.01);
    EXPECT_DOUBLE_EQ(FlightStep(1.0, false, true, 1.0, 0.0, false, false), 8.0 / 12.0);
    // NaN fails every ordered comparison, so limits on the range can let it through unless it is
    // handled.
    EXPECT_TRUE(std::isfinite(FlightStep(std::nan(""), false, true, 1.0, 0.1, false, false)));
}

TEST(LocationBase, NameStreamForms) {
    const std::string forty(40, 'n');
    struct Case {
        int32_t version;
        size_t bytes;
        size_t kept;
    };
    // Version 20 has a fixed field of 32 bytes that keeps 31 characters; version 21 takes the
    // text's 40 characters and one byte more.
    const Case cases[] = {{20, 32, 31}, {21, 41, 40}};
    for (const Case& c : cases) {
        LHandleStream stream;
        TLocation::WriteName(stream, LStr255(forty.c_str()), c.version);
        EXPECT_EQ(size_t(stream.Size()), c.bytes) << c.version;
        // Writing leaves the stream at its end, so it must go back to the start before the read.
        stream.Seek(0, 1);
        LStr255 name;
        TLocation::ReadName(stream, name, c.version);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()), forty.substr(0, c.kept));
    }
    // An old field with no zero byte is taken whole.
    LHandleStream full;
    const std::string filled(32, 'x');
    full.WriteOrThrow(filled.data(), 32);
    full.Seek(0, 1);
    LStr255 name;
    TLocation::ReadName(full, name, 20);
    // All 32 characters count here, one more than WriteName keeps, and the reader must stop at the
    // field's width since no zero ends the text.
    EXPECT_EQ(name.Length(), 32);
}
