/*
 * Checks how a host runs its attachments: which are consulted and in what order, whether the
 * host's own handling follows, and who deletes whom. TestHost::Offer passes a message to
 * RunAttachments and counts its own work only on a true answer, while each Probe that acts or dies
 * adds an entry to a Log that the tests compare as a whole. Ownership is settled at Attach: an
 * owned probe is deleted with its host, an unowned one is merely forgotten. The last tests turn to
 * the default host, a setting shared by all hosts, and to attachments read from a stream, which
 * attach themselves to it.
 */
#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/messaging/attachment.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Logs "name:message" whenever it performs; answers its continue flag.
class Probe : public LAttachment {
public:
    Probe(std::string name, Log& log, int32_t message = msg_AnyMessage, bool continueToHost = true)
        : LAttachment(message, continueToHost), mName(std::move(name)), mLog(log) {}
    ~Probe() override { mLog.push_back("~" + mName); }
    void Perform(int32_t message, void* parameter) override {
        mLog.push_back(mName + ":" + std::to_string(message));
        lastParameter = parameter;
        // Runs after the entry is logged, so whatever it deletes appears later in the log. It may
        // delete other probes but not its own, whose function object is still running.
        if (react) react();
    }
    std::function<void()> react;
    void* lastParameter = nullptr;

private:
    std::string mName;
    // The destructor writes here too, so a test has to declare its Log before its probes and
    // hosts.
    Log& mLog;
};

// A host in the way the framework's panes and commanders are: its own handling runs
// only when the attachments let it.
class TestHost : public LAttachable {
public:
    bool Offer(int32_t message, void* parameter = nullptr) {
        // An exception from an attachment leaves from here, before the host's own work is counted.
        bool go = RunAttachments(message, parameter);
        if (go) ++ownHandling;
        return go;
    }
    int ownHandling = 0;
};

TEST(AttachmentTest, HostWithoutAttachmentsDoesItsOwnWork) {
    TestHost host;
    EXPECT_TRUE(host.Offer(msg_DrawOrPrint));
    // Without attachments there is no list at all, so callers have to expect null and not an empty
    // list.
    EXPECT_EQ(host.GetAttachments(), nullptr);
}

TEST(AttachmentTest, TriggerMessageSelectsWhatAnAttachmentActsOn) {
    Log log;
    TestHost host;
    Probe any("any", log), status("status", log, msg_CommandStatus, false);
    host.Attach(&any, nullptr, false);
    host.Attach(&status, nullptr, false);
    int record = 0;
    EXPECT_TRUE(host.Offer(msg_Click, &record));   // status answers true untouched
    EXPECT_EQ(any.lastParameter, &record);
    EXPECT_FALSE(host.Offer(msg_CommandStatus));
    // 812 is msg_Click and 815 msg_CommandStatus. For 812 "status" neither acts nor applies its
    // false flag, so the host does its own work that once.
    EXPECT_EQ(log, (Log{"any:812", "any:815", "status:815"}));
    EXPECT_EQ(host.ownHandling, 1);
    host.Detach(&any);
    host.Detach(&status);
}

TEST(AttachmentTest, EveryAttachmentIsConsultedEvenAfterOneSaysStop) {
    Log log;
    TestHost host;
    Probe first("first", log, msg_AnyMessage, false), second("second", log);
    host.Attach(&first, nullptr, false);
    host.Attach(&second, nullptr, false);
    // The answers are combined: one false decides the result, and the true from "second" does not
    // lift it.
    EXPECT_FALSE(host.Offer(111));
    EXPECT_EQ(log, (Log{"first:111", "second:111"}));
    EXPECT_EQ(host.ownHandling, 0);
    host.Detach(&first);
    host.Detach(&second);
}

TEST(AttachmentTest, PerformMayChangeTheAnswer) {
    Log log;
    TestHost host;
    Probe probe("p", log);
    // The flag starts as true and is cleared during Perform, yet the same run already answers
    // false: it must be read after Perform, not before.
    probe.react = [&] { probe.SetContinueToHost(false); };
    host.Attach(&probe, nullptr, false);
    EXPECT_FALSE(host.Offer(msg_KeyPress));
    host.Detach(&probe);
}

TEST(AttachmentTest, AttachInFrontOfAnotherOrAtTheEnd) {
    Log log;
    TestHost host;
    Probe a("a", log), b("b", log), c("c", log), stranger("s", log);
    host.Attach(&a, nullptr, false);
    host.Attach(&b, &stranger, false);   // not attached: goes to the end
    host.Attach(&c, &b, false);          // directly in front of b
    host.Offer(1);
    EXPECT_EQ(log, (Log{"a:1", "c:1", "b:1"}));
    for (Probe* p : {&a, &b, &c}) host.Detach(p);
}

TEST(AttachmentTest, OwnedAttachmentsDieWithTheHostOthersAreForgotten) {
    Log log;
    Probe kept("kept", log);
    auto* host = new TestHost;
    host->Attach(new Probe("owned", log), nullptr, true);
    host->Attach(&kept, nullptr, false);
    // An unowned attachment has no host recorded even while attached, so a null host does not mean
    // that it is in no list.
    EXPECT_EQ(kept.GetHost(), nullptr);
    delete host;
    EXPECT_EQ(log, (Log{"~owned"}));
}

TEST(AttachmentTest, DeletingAnOwnedAttachmentTakesItOffItsHost) {
    Log log;
    TestHost host;
    auto* owned = new Probe("owned", log);
    Probe other("other", log);
    host.Attach(owned, nullptr, true);
    host.Attach(&other, nullptr, false);
    EXPECT_EQ(owned->GetHost(), &host);
    delete owned;
    // Drops the "~owned" entry, so the log shows only whom the next run reaches.
    log.clear();
    host.Offer(3);
    EXPECT_EQ(log, (Log{"other:3"}));
    host.Detach(&other);
}

TEST(AttachmentTest, DetachingAnOwnedAttachmentClearsItsHost) {
    Log log;
    TestHost host;
    Probe probe("p", log);
    host.Attach(&probe, nullptr, true);
    host.Detach(&probe);
    EXPECT_EQ(probe.GetHost(), nullptr);
}

TEST(AttachmentTest, AttachmentDeletingOthersWhileActing) {
    Log log;
    TestHost host;
    Probe first("first", log);
    auto* actor = new Probe("actor", log);
    auto* later = new Probe("later", log);
    Probe last("last", log);
    host.Attach(&first, nullptr, false);
    host.Attach(actor, nullptr, true);
    host.Attach(later, nullptr, true);
    host.Attach(&last, nullptr, false);
    // The victim stands behind the actor in the list and has not been reached. The run must not
    // call it, and must not miss "last" after the removal.
    actor->react = [&] { delete later; };
    EXPECT_TRUE(host.Offer(4));
    EXPECT_EQ(log, (Log{"first:4", "actor:4", "~later", "last:4"}));
    log.clear();
    // The old reaction holds a pointer to the probe it has deleted; a second run would delete it
    // again.
    actor->react = nullptr;
    // Now the removed entry lies in front of the current position, so the run has to cope with the
    // list shrinking on that side too.
    last.react = [&] { delete actor; };   // one already consulted
    EXPECT_TRUE(host.Offer(5));
    EXPECT_EQ(log, (Log{"first:5", "actor:5", "last:5", "~actor"}));
    host.Detach(&first);
    host.Detach(&last);
}

TEST(AttachmentTest, ExceptionFromPerformStopsTheRunAndPropagates) {
    Log log;
    TestHost host;
    Probe thrower("t", log), later("later", log);
    thrower.react = [] { ThrowLException(-1); };
    host.Attach(&thrower, nullptr, false);
    host.Attach(&later, nullptr, false);
    EXPECT_THROW(host.Offer(5), LException);
    EXPECT_EQ(log, (Log{"t:5"}));
    EXPECT_EQ(host.ownHandling, 0);
    host.Detach(&thrower);
    host.Detach(&later);
}

TEST(AttachmentTest, DefaultHostIsTheNewestHostUntilItDies) {
    auto* first = new TestHost;
    EXPECT_EQ(LAttachable::GetDefaultHost(), first);
    {
        TestHost second;
        EXPECT_EQ(LAttachable::GetDefaultHost(), &second);
        // "second" became the default when it was made. Handing the role back lets it die as an
        // ordinary host, which must leave the setting alone.
        LAttachable::SetDefaultHost(first);
    }
    EXPECT_EQ(LAttachable::GetDefaultHost(), first);   // the dying host was not the default
    delete first;
    EXPECT_EQ(LAttachable::GetDefaultHost(), nullptr);
}

// Layout-stream form: message (32-bit big-endian), continue byte, owned byte.
LAttachment* ReadAttachment(int32_t message, uint8_t continueToHost, uint8_t owned) {
    // Shifting an unsigned copy gives defined bytes for negative messages: -2 becomes FF FF FF FE.
    unsigned char bytes[6] = {uint8_t(uint32_t(message) >> 24), uint8_t(uint32_t(message) >> 16),
                              uint8_t(uint32_t(message) >> 8), uint8_t(message), continueToHost, owned};
    // The array ends with this function, so the attachment must take all it needs in its
    // constructor.
    LDataStream stream(bytes, sizeof bytes);
    return new LAttachment(&stream);
}

TEST(AttachmentTest, StreamedAttachmentAttachesToTheDefaultHost) {
    TestHost host;
    // No Attach call is needed, since constructing host made it the default. The continue byte of
    // 0 is what makes the Offer below answer false.
    LAttachment* owned = ReadAttachment(msg_FinishCreate, 0, 1);
    LAttachment* unowned = ReadAttachment(-2, 7, 0);
    EXPECT_EQ(owned->GetTriggerMessage(), msg_FinishCreate);
    EXPECT_FALSE(owned->GetContinueToHost());
    EXPECT_EQ(owned->GetHost(), &host);
    EXPECT_EQ(unowned->GetTriggerMessage(), msg_AnyMessage);
    EXPECT_TRUE(unowned->GetContinueToHost());   // any non-zero byte
    // Unowned, so no host is recorded, although the count of 2 below shows that it is in the list.
    EXPECT_EQ(unowned->GetHost(), nullptr);
    ASSERT_NE(host.GetAttachments(), nullptr);
    EXPECT_EQ(host.GetAttachments()->GetCount(), 2u);
    EXPECT_FALSE(host.Offer(msg_FinishCreate));
    // The host deletes only what it owns; the other is its reader's to delete.
    host.DeleteOwnedAttachments();
    // The unowned entry is gone from the host as well, so deleting it afterwards concerns no list.
    EXPECT_EQ(host.GetAttachments(), nullptr);
    delete unowned;
}

TEST(AttachmentTest, StreamedAttachmentWithoutDefaultHostStaysAlone) {
    // Cleared by hand so the result does not hang on hosts made earlier. Even with the owned byte
    // set, the attachment then has no host and its reader must delete it.
    LAttachable::SetDefaultHost(nullptr);
    LAttachment* loose = ReadAttachment(msg_Click, 1, 1);
    EXPECT_EQ(loose->GetHost(), nullptr);
    delete loose;
}

}  // namespace
