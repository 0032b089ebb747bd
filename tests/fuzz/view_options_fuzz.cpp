// View-option files from arbitrary value-list text, read into every option set of the
// program: whatever the text set, the sets' stream form (the undo snapshots and put-backs)
// holds it, so that the sets read back from their own block write the same text and the
// same block again.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/startup/handler_registry.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "foundation/values/value_pair.h"
#include "horizon/horizon_options.h"
#include "scene/layers/handler_list.h"
#include "scene/options/options_manager.h"
#include "scene/scene_services.h"
#include "tests/fuzz/fuzz_support.h"
#include "toolbox/hook_list.h"
#include "toolbox/problem_log.h"

namespace {

void Expect(bool condition) {
    if (!condition) std::abort();
}

class QuietReporter : public TStartupReporter {
public:
    void ShowAlert(int16_t, const LString&, const LString&, int16_t) override {}
    void ExitProgram(int32_t, int32_t) override {}
};

std::vector<uint8_t> Block(const TOptionsList& sets) {
    LHandleStream stream;
    sets.WriteToStream(stream, kOptionsFileVersion);
    std::vector<uint8_t> bytes(size_t(stream.Size()));
    stream.Seek(0, kStreamFromStart);
    int32_t count = int32_t(bytes.size());
    if (count > 0) stream.ReadRaw(bytes.data(), count);
    return bytes;
}

// The star sets' reserved switch ("_Switch1") is kept by their text form only: the stream form
// of documents and undo snapshots leaves it out, so it cannot come back through a block.
bool OnlyInTheTextForm(const LStr255& key) {
    static const std::string kSuffix = "_Switch1";
    const std::string text(reinterpret_cast<const char*>(key.TextPtr()), key.Length());
    return text.size() >= kSuffix.size() && text.compare(text.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0;
}

std::vector<std::string> Pairs(const TOptionsList& sets) {
    TValueList list(nullptr);
    sets.WriteToValueList(list);
    std::vector<std::string> pairs;
    for (uint32_t i = 1; i <= list.CountPairs(); ++i) {
        TValuePair* pair = nullptr;
        if (!list.Pairs().FetchItemAt(i, pair) || pair == nullptr) continue;
        LStr255 key, value;
        pair->GetKey(key);
        if (OnlyInTheTextForm(key)) continue;
        pair->GetValue(value);
        pairs.push_back(std::string(reinterpret_cast<const char*>(key.TextPtr()), key.Length()) + '=' +
                        std::string(reinterpret_cast<const char*>(value.TextPtr()), value.Length()));
    }
    return pairs;
}

QuietReporter gQuiet;
TLHList* gHandlers = nullptr;
UOptions* gOptions = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::StartProgram();
    InstallServicesField(SceneServices, InstallSceneServices, &TSceneServices::startupReporter, &gQuiet);
    SetProblemSink([](std::string_view) {});
    RegisterHorizonOptionsClass();
    TValueList preferences(nullptr);
    gHandlers = new TLHList;
    gHandlers->Initialize(preferences, ProgramHandlerRegistry(), {});
    gOptions = new UOptions(gHandlers);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    const std::unique_ptr<TValueList> file = fuzz_support::ReadValueListText(data, size);
    if (file == nullptr) return 0;
    const TOptionsList& current = gOptions->GetCurrentList();
    const TOptionsList& scratch = gOptions->GetScratchList();
    current.ResetAllToDefaults();
    current.ReadFromValueList(*file);
    const std::vector<uint8_t> block = Block(current);
    scratch.ResetAllToDefaults();
    LDataStream back(const_cast<uint8_t*>(block.data()), int32_t(block.size()));
    scratch.ReadFromStream(back, kOptionsFileVersion);
    Expect(Block(scratch) == block);
    Expect(Pairs(scratch) == Pairs(current));
    return 0;
}
