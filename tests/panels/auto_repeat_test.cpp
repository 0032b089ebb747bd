// A held button's steps on injected ticks: one step for a click, the first repeat 15 ticks
// after the press and then every 2, only over the button, and the closing message.
#include "panels/widgets/auto_repeat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TRecorder : public TAutoRepeat::Steps {
public:
    void Step(int32_t count) override { events.push_back("step" + std::to_string(count)); }
    void Repeated() override { events.push_back("held"); }
    void Ended() override { events.push_back("end"); }
    std::vector<std::string> events;
};

struct PassAt {
    uint32_t tick;
    bool inside;
};

TEST(AutoRepeat, StepsFollowTheTicksOfAPress) {
    struct Case {
        const char* name;
        uint32_t press;
        std::vector<PassAt> passes;
        bool enabled;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"a short click", 100, {{101, true}, {114, true}}, true, {"step0", "end"}},
        {"one repeat", 100, {{114, true}, {115, true}, {116, true}}, true, {"step0", "held"}},
        {"three repeats", 100, {{115, true}, {116, true}, {117, true}, {119, true}, {120, true}}, true,
         {"step0", "held", "step1", "held", "step2", "held", "end"}},
        // Off the button nothing repeats; back on, the due step comes at once.
        {"off and back", 100, {{115, false}, {130, false}, {131, true}, {132, true}, {133, true}}, true,
         {"step0", "held", "step1", "held", "end"}},
        {"released outside early", 100, {{105, false}}, true, {"step0", "end"}},
        {"disabled", 100, {{120, true}, {140, true}}, false, {"step0", "end"}},
        // The tick counter wraps during the press.
        {"across the wrap", 0xFFFFFFF8u, {{0xFFFFFFFFu, true}, {7, true}, {9, true}}, true,
         {"step0", "held", "step1", "held", "end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRecorder recorder;
        TAutoRepeat repeat(recorder);
        repeat.Press(c.press);
        for (const PassAt& p : c.passes) repeat.Pass(p.tick, p.inside, c.enabled);
        repeat.Release();
        EXPECT_EQ(recorder.events, c.events);
    }
}

}  // namespace
