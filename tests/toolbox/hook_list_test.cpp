/*
 * Exercises hook records, which name the empty fields of a struct, and the scoped helpers that
 * replace installed hooks and put them back. The getter and installer pass whole structs through
 * the one global gSample, so the tests that install something finish by installing an empty
 * struct.
 */
#include "toolbox/hook_list.h"
#include <gtest/gtest.h>
#include <functional>

namespace {

struct TSampleServices {
    std::function<int()> answer;
    void (*notify)(int) = nullptr;
    int* place = nullptr;
};

TSampleServices gSample;
const TSampleServices& SampleServices() { return gSample; }
void InstallSampleServices(const TSampleServices& services) { gSample = services; }

using R = TSampleServices;
// Listed nowhere: the program's own hooks test reads the process-wide list.
const THookRecord<R> kSampleFields("sample", HookField("answer", &R::answer), HookField("notify", &R::notify),
                                   HookField("place", &R::place));

// A member added to the struct stops the build here until the count, and with it the list above,
// is looked at again.
static_assert(hook_fields::CountFields<TSampleServices>() == 3);

TEST(HookRecord, NamesEachEmptyField) {
    EXPECT_EQ(kSampleFields.EmptyFields(TSampleServices{}),
              (std::vector<std::string>{"sample: answer", "sample: notify", "sample: place"}));
    int where = 0;
    EXPECT_EQ(kSampleFields.EmptyFields(TSampleServices{[] { return 42; }, nullptr, &where}),
              (std::vector<std::string>{"sample: notify"}));
}

TEST(HookRecord, AScopedRecordIsPutBackAfterTheScope) {
    int where = 0;
    InstallSampleServices(TSampleServices{[] { return 1; }, nullptr, &where});
    {
        // Edits go to a copy held by the scoped object, and Install passes that copy on as a
        // whole.
        TScopedServices<TSampleServices> scoped(SampleServices, InstallSampleServices);
        scoped->answer = [] { return 2; };
        scoped->place = nullptr;
        EXPECT_EQ(SampleServices().answer(), 1) << "nothing changes before Install";
        scoped.Install();
        EXPECT_EQ(SampleServices().answer(), 2);
        EXPECT_EQ(SampleServices().place, nullptr);
    }
    EXPECT_EQ(SampleServices().answer(), 1);
    EXPECT_EQ(SampleServices().place, &where);
    InstallSampleServices(TSampleServices{});
}

TEST(HookRecord, AScopedFieldPutsBackThatFieldAloneAfterTheScope) {
    int where = 0, other = 0, later = 0;
    InstallSampleServices(TSampleServices{[] { return 1; }, nullptr, &where});
    {
        TScopedField scoped(SampleServices, InstallSampleServices, &TSampleServices::place, &other);
        EXPECT_EQ(SampleServices().place, &other) << "installed at once";
        EXPECT_EQ(SampleServices().answer(), 1);
        // What is installed meanwhile in the other fields stays.
        TSampleServices meanwhile = SampleServices();
        // Putting back the whole record would return answer to 1. The 3 read after the scope shows
        // that only place is restored.
        meanwhile.answer = [] { return 3; };
        InstallSampleServices(meanwhile);
        // Set has to start from the record installed now, or it would undo the change to answer.
        scoped.Set(&later);
        EXPECT_EQ(SampleServices().place, &later);
        EXPECT_EQ(SampleServices().answer(), 3);
    }
    EXPECT_EQ(SampleServices().place, &where);
    EXPECT_EQ(SampleServices().answer(), 3);
    InstallSampleServices(TSampleServices{});
}

}  // namespace
