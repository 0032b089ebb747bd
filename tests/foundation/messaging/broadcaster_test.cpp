/*
 * Checks how an LBroadcaster delivers messages to its LListeners, mostly by comparing a shared log
 * of "name:number" strings with an expected sequence. The recorders write to that log first and
 * run a per-test reaction second, so the log shows who was reached even when the reaction
 * detaches, deletes or throws. Attachment is noted on both sides, so the tests ask the broadcaster
 * and the listener separately. The fixture tests share one broadcaster and three recorders, while
 * the lifetime tests build their own objects because they destroy them part way. Message 202 in
 * the expected logs is the one a broadcaster sends while it is being destroyed.
 */
#include "foundation/core/exceptions.h"
#include "foundation/messaging/broadcaster.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Logs "name:number" for every message and runs an optional reaction afterwards.
class Recorder : public LListener {
public:
    Recorder(std::string name, Log& log) : mName(std::move(name)), mLog(log) {}
    // The reaction must stay the last step: it may delete this recorder or throw, so no member may
    // be touched after it returns.
    void ReceiveMessage(TMessage* message) override {
        mLog.push_back(mName + ":" + std::to_string(message->GetNumber()));
        // DyingBroadcaster gives null for ordinary messages, so lastDying keeps the address from
        // the last goodbye. Use it only for comparison, since that object is going away.
        if (LBroadcaster* dying = DyingBroadcaster(message)) lastDying = dying;
        if (react) react(message);
    }
    std::function<void(TMessage*)> react;
    LBroadcaster* lastDying = nullptr;

private:
    std::string mName;
    Log& mLog;
};

class BroadcasterTest : public testing::Test {
public:
    // The message lives on the stack for this call only, which is enough because delivery finishes
    // before SendToListeners returns.
    void Send(int32_t number) {
        TMessage message(number);
        source.SendToListeners(&message);
    }
    // Members are destroyed in reverse order: the recorders first, then source, then log. Keep log
    // first so that it outlives everything that can still write to it.
    Log log;
    LBroadcaster source;
    Recorder a{"A", log}, b{"B", log}, c{"C", log};
};

TEST_F(BroadcasterTest, DeliversInAttachmentOrderWithValues) {
    source.AttachListener(&b);
    source.AttachListener(&a);
    source.AttachListener(&b);   // idempotent
    intptr_t seen = 0;
    a.react = [&](TMessage* m) { seen = m->GetSecondValue(); };
    // The third argument is what GetSecondValue returns; an address is sent to show that the value
    // is not cut to 32 bits.
    TMessage message(9700, 7, intptr_t(&source));
    source.SendToListeners(&message);
    EXPECT_EQ(log, (Log{"B:9700", "A:9700"}));
    EXPECT_EQ(seen, intptr_t(&source));   // a pointer survives the trip in 64-bit builds
    EXPECT_TRUE(source.ContainsListener(&a));
    EXPECT_TRUE(b.ContainsBroadcaster(&source));
}

TEST_F(BroadcasterTest, NothingGoesOutWithoutListenersOrWhileNotBroadcasting) {
    Send(1);   // no listeners: nothing to call
    source.AttachListener(&a);
    source.StopBroadcasting();
    Send(2);
    source.StartBroadcasting();
    Send(3);
    EXPECT_EQ(log, (Log{"A:3"}));
}

TEST_F(BroadcasterTest, DetachingFromEitherSideKeepsBothListsInStep) {
    source.AttachListener(&a);
    source.DetachListener(&a);
    EXPECT_FALSE(source.ContainsListener(&a));
    EXPECT_FALSE(a.ContainsBroadcaster(&source));
    // A listener that is not attached still forgets the broadcaster.
    a.NoteBroadcaster(&source);
    // Only the listener's side has an entry now, so detaching must not stop at the missing entry
    // in the broadcaster's own list.
    source.DetachListener(&a);
    EXPECT_FALSE(a.ContainsBroadcaster(&source));
}

// Changes made by a receiver while a message is being delivered.
struct ReentryCase {
    const char* name;
    // The fixture is passed in so that a reaction can reach source, a, b and c; D is separate
    // because it is local to the test.
    std::function<void(BroadcasterTest&, Recorder& d)> reaction;   // run by B
    Log expected;
};

// A listener removed before the walk reaches it is skipped, and one added at the end is still
// reached by the same walk.
TEST_F(BroadcasterTest, ReceiversChangingTheListDuringDelivery) {
    Recorder d("D", log);
    const std::vector<ReentryCase> cases = {
        {"B detaches itself", [](BroadcasterTest& t, Recorder&) { t.source.DetachListener(&t.b); },
         {"A:1", "B:1", "C:1"}},
        {"B detaches A and C", [](BroadcasterTest& t, Recorder&) {
             t.source.DetachListener(&t.a);
             t.source.DetachListener(&t.c);
         },
         {"A:1", "B:1"}},
        {"B attaches D", [](BroadcasterTest& t, Recorder& d) { t.source.AttachListener(&d); },
         {"A:1", "B:1", "C:1", "D:1"}},
        {"B stops C listening", [](BroadcasterTest& t, Recorder&) { t.c.StopListening(); }, {"A:1", "B:1"}},
        {"B detaches itself and reattaches", [](BroadcasterTest& t, Recorder&) {
             t.source.DetachListener(&t.b);
             t.source.AttachListener(&t.b);
         },
         {"A:1", "B:1", "C:1", "B:1"}},
    };
    for (const ReentryCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        log.clear();
        // The recorders outlive each case, so its traces are undone first. Detaching all four
        // matters because attaching a listener that is already attached leaves its place
        // unchanged; only a fresh attach restores the order A, B, C. StartListening undoes the
        // case that silences C.
        for (Recorder* r : {&a, &b, &c, &d}) {
            source.DetachListener(r);
            r->StartListening();
            r->react = nullptr;
        }
        source.AttachListener(&a);
        source.AttachListener(&b);
        source.AttachListener(&c);
        // The change is made on B's first delivery only. In the reattaching case B moves behind C
        // and the same walk meets it again, giving A, B, C, B; without the flag it would move to
        // the end each time and the walk would not finish.
        b.react = [&, first = true](TMessage*) mutable {
            if (first) testCase.reaction(*this, d);
            first = false;
        };
        Send(1);
        EXPECT_EQ(log, testCase.expected);
    }
}

TEST_F(BroadcasterTest, SkippedListenerStaysAttachedAndHearsLaterMessages) {
    source.AttachListener(&a);
    a.StopListening();
    // A listener that has stopped listening is passed over and the message is not kept for it, so
    // only message 2 appears in the log.
    Send(1);
    EXPECT_TRUE(source.ContainsListener(&a));
    a.StartListening();
    Send(2);
    EXPECT_EQ(log, (Log{"A:2"}));
}

TEST_F(BroadcasterTest, NestedSendsOnTheSameBroadcasterKeepTheirOwnWalks) {
    source.AttachListener(&a);
    source.AttachListener(&b);
    source.AttachListener(&c);
    // A sends message 2 while message 1 is still being delivered. The inner walk logs A:2 and B:2,
    // where B detaches C, and the outer walk then resumes after A with B:1. The number test keeps
    // A from sending again when it receives 2.
    a.react = [&](TMessage* m) {
        if (m->GetNumber() == 1) Send(2);
    };
    b.react = [&](TMessage* m) {
        if (m->GetNumber() == 2) source.DetachListener(&c);   // both walks must skip C
    };
    Send(1);
    EXPECT_EQ(log, (Log{"A:1", "A:2", "B:2", "B:1"}));
}

TEST_F(BroadcasterTest, ListenerDeletingItselfWhileReceiving) {
    auto* self = new Recorder("X", log);
    source.AttachListener(&a);
    source.AttachListener(self);
    source.AttachListener(&c);
    // The walk must not touch X once its reaction returns, yet it still has to go on to C. The
    // second send shows that the destructor took X off the list.
    self->react = [self](TMessage*) { delete self; };
    Send(1);
    EXPECT_EQ(log, (Log{"A:1", "X:1", "C:1"}));
    log.clear();
    Send(2);
    EXPECT_EQ(log, (Log{"A:2", "C:2"}));
}

TEST_F(BroadcasterTest, ExceptionEndsDeliveryAndReachesTheSender) {
    source.AttachListener(&a);
    source.AttachListener(&b);
    a.react = [](TMessage*) { ThrowLException(-1); };
    // The exception passes through SendToListeners to the caller, and B never receives message 1.
    EXPECT_THROW(Send(1), LException);
    EXPECT_EQ(log, (Log{"A:1"}));
    a.react = nullptr;
    Send(2);   // the list is intact
    EXPECT_EQ(log, (Log{"A:1", "A:2", "B:2"}));
}

TEST(BroadcasterLifetimeTest, DyingBroadcasterAnnouncesItselfThenIsForgotten) {
    Log log;
    Recorder a("A", log), b("B", log), quiet("Q", log);
    auto source = std::make_unique<LBroadcaster>();
    LBroadcaster* address = source.get();
    source->AttachListener(&a);
    source->AttachListener(&quiet);
    source->AttachListener(&b);
    // A listener that is not listening gets no goodbye, but it must still drop the address, or it
    // would keep a pointer to a destroyed broadcaster.
    quiet.StopListening();
    source.reset();
    EXPECT_EQ(log, (Log{"A:202", "B:202"}));
    EXPECT_EQ(a.lastDying, address);
    EXPECT_EQ(b.lastDying, address);
    for (Recorder* r : {&a, &b, &quiet}) EXPECT_FALSE(r->ContainsBroadcaster(address));
}

TEST(BroadcasterLifetimeTest, SilentBroadcasterDiesWithoutAnnouncingButIsForgotten) {
    Log log;
    Recorder a("A", log);
    auto source = std::make_unique<LBroadcaster>();
    LBroadcaster* address = source.get();
    source->AttachListener(&a);
    // Stopping the broadcast also silences the goodbye, so forgetting cannot depend on the 202
    // message being delivered.
    source->StopBroadcasting();
    source.reset();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(a.ContainsBroadcaster(address));
}

TEST(BroadcasterLifetimeTest, BroadcasterDestroyedByItsListenerDuringDelivery) {
    Log log;
    Recorder a("A", log), b("B", log), c("C", log);
    auto* source = new LBroadcaster();
    source->AttachListener(&a);
    source->AttachListener(&b);
    source->AttachListener(&c);
    // Deleting source sends 202 to A as well, which enters this reaction again; the test for 5
    // keeps it from deleting twice.
    a.react = [&](TMessage* m) {
        if (m->GetNumber() == 5) delete source;
    };
    TMessage message(5);
    source->SendToListeners(&message);
    // Everyone heard the goodbye; the walk of the broadcaster that died ended with it.
    EXPECT_EQ(log, (Log{"A:5", "A:202", "B:202", "C:202"}));
    for (Recorder* r : {&a, &b, &c}) EXPECT_FALSE(r->ContainsBroadcaster(source));
}

TEST(BroadcasterLifetimeTest, ListenerDeletingTheDyingBroadcastersOtherListenerOn202) {
    Log log;
    Recorder a("A", log), c("C", log);
    auto* b = new Recorder("B", log);
    auto source = std::make_unique<LBroadcaster>();
    source->AttachListener(&a);
    source->AttachListener(b);
    source->AttachListener(&c);
    // A receives just one message here, the goodbye, so b is deleted once. The walk has to cope
    // with losing its next listener and continue with C.
    a.react = [&](TMessage*) { delete b; };
    source.reset();
    EXPECT_EQ(log, (Log{"A:202", "C:202"}));
}

TEST(BroadcasterLifetimeTest, ThrowingListenerDoesNotStopTheOthersForgettingTheDyingBroadcaster) {
    Log log;
    Recorder a("A", log), b("B", log);
    auto source = std::make_unique<LBroadcaster>();
    LBroadcaster* address = source.get();
    source->AttachListener(&a);
    source->AttachListener(&b);
    a.react = [](TMessage*) { ThrowLException(-1); };
    // Destructors are noexcept by default, so an exception that escaped here would end the
    // program. The log is not compared, which leaves open whether B still hears the goodbye.
    source.reset();
    EXPECT_FALSE(a.ContainsBroadcaster(address));
    EXPECT_FALSE(b.ContainsBroadcaster(address));
}

TEST(BroadcasterLifetimeTest, DyingListenerLeavesEveryBroadcaster) {
    Log log;
    LBroadcaster s1, s2, s3;
    auto listener = std::make_unique<Recorder>("L", log);
    for (LBroadcaster* s : {&s1, &s2, &s3}) s->AttachListener(listener.get());
    Recorder* address = listener.get();
    listener.reset();
    for (LBroadcaster* s : {&s1, &s2, &s3}) EXPECT_FALSE(s->ContainsListener(address));
    TMessage message(1);
    // A leftover entry in s2 would make this send call a destroyed listener.
    s2.SendToListeners(&message);
    EXPECT_TRUE(log.empty());
}

TEST(BroadcasterLifetimeTest, OnlyTheBroadcastersGoodbyeNamesIt) {
    TMessage other(202);
    // The number alone does not decide: a plain TMessage numbered 202 is not taken for a goodbye.
    EXPECT_EQ(DyingBroadcaster(&other), nullptr);   // a 202 of another type carries no broadcaster
    TMessage unrelated(7);
    EXPECT_EQ(DyingBroadcaster(&unrelated), nullptr);
}

}  // namespace
