// The background download queue: one transfer at a time, every request completed once on the
// caller's thread, the ten newest kept when too many wait, and an owner's requests forgotten
// when it goes away.
#include <gtest/gtest.h>

#include <vector>

#include "plugins/online/background_downloads.h"

namespace {

// Transfers nothing: it notes each request and answers with accept, so a request stays in flight
// until the test hands it back through Finish. The tests look into a noted request only while it
// is in flight.
class TRecordingWorker : public TDownloadWorker {
public:
    bool Post(TBackgroundDownloadItem* request) override {
        posted.push_back(request);
        return accept;
    }
    std::vector<TBackgroundDownloadItem*> posted;
    bool accept = true;
};

struct Done {
    int32_t result;
    intptr_t reference;
};
std::vector<Done> gDone;
// The results go to a global because a completion gets nothing but its result and reference.
void Record(int32_t result, void* reference) { gDone.push_back({result, reinterpret_cast<intptr_t>(reference)}); }
void* Ref(intptr_t n) { return reinterpret_cast<void*>(n); }

class BackgroundDownloads : public testing::Test {
protected:
    void SetUp() override {
        // The list outlives a test, so what an earlier one recorded has to go.
        gDone.clear();
        auto owned = std::make_unique<TRecordingWorker>();
        // The plain pointer is taken before the move; the queue owns the worker from then on.
        worker = owned.get();
        queue = std::make_unique<TBackgroundDownloads>(std::move(owned));
    }
    // Plays the worker's part for the request in flight. A failed ASSERT here leaves only this
    // helper, not the test that called it.
    void Finish(int32_t result) {
        TBackgroundDownloadItem* request = queue->InFlight();
        ASSERT_NE(request, nullptr);
        // Set before the hand-back, because this is the result the request's completion receives.
        request->result = result;
        queue->OnDownloadDone(request);
    }
    TRecordingWorker* worker = nullptr;
    std::unique_ptr<TBackgroundDownloads> queue;
};

TEST_F(BackgroundDownloads, AnIdleQueuePostsAtOnceAndOnlyTheRequestInFlightCompletes) {
    EXPECT_TRUE(queue->QueueBackgroundDownload("http://a/1", "1", Record, Ref(1)));
    ASSERT_EQ(worker->posted.size(), 1u);
    EXPECT_EQ(worker->posted[0]->url, "http://a/1");
    TBackgroundDownloadItem stranger;
    queue->OnDownloadDone(&stranger);   // not ours: ignored
    queue->OnDownloadDone(nullptr);
    EXPECT_TRUE(gDone.empty());
    Finish(kDownloadDone);
    ASSERT_EQ(gDone.size(), 1u);
    EXPECT_EQ(gDone[0].result, 0);
    EXPECT_FALSE(queue->IsBusy());
    EXPECT_TRUE(queue->LastDownloadSucceeded());
}

TEST_F(BackgroundDownloads, WhenTwelveWaitTheTwoOldestAreDroppedOldestFirst) {
    queue->QueueBackgroundDownload("u0", "p0", Record, Ref(100));
    // Request 100 runs at once, so 1 to 12 wait.
    for (intptr_t i = 1; i <= 12; ++i) EXPECT_TRUE(queue->QueueBackgroundDownload("u", "p", Record, Ref(i)));
    EXPECT_EQ(worker->posted.size(), 1u);   // nothing dropped while one runs
    Finish(kDownloadFailed);
    ASSERT_EQ(gDone.size(), 3u);
    EXPECT_EQ(gDone[0].reference, 100);
    EXPECT_EQ(gDone[0].result, kDownloadFailed);
    EXPECT_EQ(gDone[1].reference, 1);
    EXPECT_EQ(gDone[1].result, kDownloadDropped);
    EXPECT_EQ(gDone[2].reference, 2);
    EXPECT_EQ(gDone[2].result, kDownloadDropped);
    EXPECT_EQ(worker->posted.back()->reference, Ref(3));
    // Twelve waited, 1 and 2 were dropped: 3 is now in flight and 4 to 12 wait, ten in all.
    EXPECT_EQ(queue->Count(), 10u);
    EXPECT_FALSE(queue->LastDownloadSucceeded());
}

// Stopping the downloads drops what waits, oldest first, and lets the transfer in flight end.
TEST_F(BackgroundDownloads, DroppingTheWaitingRequestsEndsEachOnceAndKeepsTheOneInFlight) {
    for (intptr_t i = 1; i <= 4; ++i) queue->QueueBackgroundDownload("u", "p", Record, Ref(i));
    EXPECT_EQ(queue->DropWaitingRequests(), 3u);
    ASSERT_EQ(gDone.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        // Request 1 is in flight, so the dropped ones are 2, 3 and 4.
        EXPECT_EQ(gDone[k].reference, intptr_t(k + 2));
        EXPECT_EQ(gDone[k].result, kDownloadDropped);
    }
    EXPECT_EQ(queue->Count(), 1u);
    Finish(kDownloadDone);
    ASSERT_EQ(gDone.size(), 4u);
    EXPECT_EQ(gDone[3].reference, 1);
    EXPECT_EQ(worker->posted.size(), 1u);   // nothing else was started
    EXPECT_EQ(queue->DropWaitingRequests(), 0u);
}

TEST_F(BackgroundDownloads, ACompletionThatQueuesAppendsWithoutStartingInsideIt) {
    // Static, so that the lambda reaches the queue without a capture.
    static TBackgroundDownloads* sQueue;
    sQueue = queue.get();
    auto requeue = [](int32_t result, void* reference) {
        Record(result, reference);
        // Only reference 1 queues again; the new request completes through Record alone, so the
        // chain ends.
        if (reference == Ref(1)) sQueue->QueueBackgroundDownload("again", "p", Record, Ref(2));
    };
    queue->QueueBackgroundDownload("first", "p", requeue, Ref(1));
    Finish(kDownloadDone);
    ASSERT_EQ(worker->posted.size(), 2u);
    EXPECT_EQ(worker->posted[1]->url, "again");
    // The finished request has left the queue, and the one added during its completion was posted
    // once and is all that remains.
    EXPECT_EQ(queue->Count(), 1u);
}

TEST_F(BackgroundDownloads, AWorkerThatRefusesFailsTheRequestInsteadOfHangingTheQueue) {
    worker->accept = false;
    // The refusal is reported twice before the call returns: by its false result and by the
    // completion.
    EXPECT_FALSE(queue->QueueBackgroundDownload("u", "p", Record, Ref(7)));
    ASSERT_EQ(gDone.size(), 1u);
    EXPECT_EQ(gDone[0].result, kDownloadFailed);
    EXPECT_EQ(queue->Count(), 0u);
}

TEST_F(BackgroundDownloads, AnOwnersRequestsAreForgottenAndItsRunningOneEndsQuietly) {
    // Only the addresses matter, as the owners' identities.
    int owner = 0, other = 0;
    queue->QueueBackgroundDownload("a", "p", Record, Ref(1), &owner);
    queue->QueueBackgroundDownload("b", "p", Record, Ref(2), &other);
    queue->QueueBackgroundDownload("c", "p", Record, Ref(3), &owner);
    queue->CancelRequestsOf(&owner);
    // Request 3 was waiting and is gone; 1 is still running and 2 waits.
    EXPECT_EQ(queue->Count(), 2u);   // the running one stays until the worker gives it back
    Finish(kDownloadDone);
    EXPECT_TRUE(gDone.empty());
    ASSERT_EQ(worker->posted.size(), 2u);
    // The other owner's request comes next, as "c" was forgotten.
    EXPECT_EQ(worker->posted[1]->url, "b");
    Finish(kDownloadDone);
    ASSERT_EQ(gDone.size(), 1u);
    EXPECT_EQ(gDone[0].reference, 2);
}

}  // namespace
