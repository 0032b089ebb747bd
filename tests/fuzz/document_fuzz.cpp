// A document's text over arbitrary bytes, read as the program opens a document: the window
// placement, the scene's settings and the situation. What the situation then writes must
// read back into another one and be written as the same pairs again. The two situations
// are made once (the layers, the clock and the localizer are costly) over the one layer
// handler a sky cannot do without, the stars', and put back to a fresh situation's pairs
// before each input, so every input starts from the same sky.
//
// CAELIX_FUZZ_WRITE_SEEDS=<folder> writes the seeds (documents the program writes) and ends.
#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "location/planet_location.h"
#include "location/spaceship_location.h"
#include "scene/selection/spot_selection.h"
#include "foundation/os/window_placement.h"
#include "foundation/values/value_list_text.h"
#include "scene/layers/handler_list.h"
#include "scene/situation/situation.h"
#include "scene/view/scene_settings.h"
#include "stars/layer/star_handler.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/scene_fields.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The document's string lists: the words of its text, and its window placement's key.
constexpr int16_t kDocumentValueWordsID = 10093;
constexpr int16_t kCallerLineItem = 7;
constexpr int16_t kDocumentPlacementKeysID = 10088;
constexpr int16_t kDocumentPlacementItem = 1;

using Pairs = std::vector<std::pair<std::string, std::string>>;

std::string Text(const LString& s) { return std::string(reinterpret_cast<const char*>(s.TextPtr()), s.Length()); }

Pairs PairsOf(const TValueList& list) {
    Pairs pairs;
    for (ArrayIndexT i = 1; i <= list.CountPairs(); ++i) {
        LStr255 key, value;
        list.Pairs().ItemAt(i)->GetKey(key);
        list.Pairs().ItemAt(i)->GetValue(value);
        pairs.emplace_back(Text(key), Text(value));
    }
    return pairs;
}

// What a document holds besides the situation, as read from its text.
struct DocumentParts {
    TWindowPlacement placement;
    TSceneSettings settings;
};

// The document's read: the placement, then the scene's settings (all checked before the
// situation changes), then the situation. False when the document is refused.
bool ReadDocument(const TValueList& list, TSituation& situation, DocumentParts& parts) {
    parts.placement.ReadFromValueList(list, kDocumentPlacementKeysID, kDocumentPlacementItem);
    try {
        parts.settings.ReadFrom(list);
        situation.ReadFromValueList(list);
    } catch (const LException&) {
        return false;
    }
    return true;
}

// The document's pairs, in the order the program writes them.
void WriteDocument(TSituation& situation, const DocumentParts& parts, TValueList& list) {
    list.SetMark(true);
    parts.placement.Describe(list, kDocumentPlacementKeysID, kDocumentPlacementItem);
    situation.WriteToValueList(list);
    parts.settings.WriteTo(list);
}

std::unique_ptr<TValueList> ReadText(const uint8_t* bytes, size_t size) {
    // An exact-size copy, so that a read past the end trips AddressSanitizer.
    std::unique_ptr<unsigned char[]> copy(new unsigned char[size ? size : 1]);
    std::copy(bytes, bytes + size, copy.get());
    LDataStream stream(copy.get(), int32_t(size));
    if (!TValueListText::IsValueListText(&stream)) return nullptr;
    stream.Seek(0, kStreamFromStart);
    return TValueListText::NewFromStream(&stream, false, nullptr, false);
}

std::vector<uint8_t> WriteText(const TValueList& list) {
    TFastHandleStream stream(2000);
    TValueListText::WriteText(list, stream, kDocumentValueWordsID, kCallerLineItem);
    std::vector<uint8_t> bytes(size_t(stream.Size()));
    stream.Seek(0, kStreamFromStart);
    int32_t count = int32_t(bytes.size());
    stream.ReadRaw(bytes.data(), count);
    return bytes;
}

// Documents of skies that differ from a new one in every part a document keeps.
void WriteSeeds(const std::filesystem::path& folder, TSituation& situation) {
    std::filesystem::create_directories(folder);
    auto save = [&](const char* name, const DocumentParts& parts) {
        TValueList list(nullptr);
        WriteDocument(situation, parts, list);
        const std::vector<uint8_t> text = WriteText(list);
        fuzz_support::WriteFile(folder / name, text.data(), text.size());
    };
    DocumentParts parts;
    save("new_sky", parts);

    situation.GetTime()->StoreJulianDay(2460000.25, true);
    auto planet = std::make_unique<TPlanetLocation>(4);
    planet->SetLongitude(0.25, false, false);
    planet->SetLatitude(-0.5, false);
    planet->SetRange(120.0);
    situation.SetLocation(std::move(planet));
    situation.GetLocalizer()->SetMode(4807);
    const TSpotSelection north(TCartesian(0.0, 0.0, 1.0)), spot(TCartesian(0.6, 0.0, 0.8));
    situation.AddToSelection(&north, false, true);
    situation.AddToSelection(&spot, false, true);
    situation.GetOptions().HideFeet();
    situation.GetOptions().nearObjectsLimit = 7;
    situation.GetOptions().snapshotPeriod = 30.0;
    situation.FindLayer(kStarKindId)->GetOptions()->SetEnabled(false);
    parts.placement.top = 40;
    parts.placement.left = 60;
    parts.placement.bottom = 640;
    parts.placement.right = 860;
    parts.placement.firstFlag = true;
    parts.settings.projectionCommand = kProjectionMirrored;
    parts.settings.latitude = 30.0;
    parts.settings.longitude = 120.0;
    parts.settings.fieldOfView = 60.0;
    parts.settings.tracked = spot.Clone();
    save("planet_and_selection", parts);

    auto ship = std::make_unique<TSpaceShipLocation>();
    ship->SetSpeed(2.5);
    situation.SetLocation(std::move(ship));
    situation.GetTime()->SetRunning(kRunForward);
    save("spaceship_running", parts);
}

// Numbers are kept in the text with sixteen significant digits. The ecliptic form of a place
// is derived again from the place read back (turned by the obliquity), so each of its
// coordinates may move by a few thousand rounding steps of the whole vector's largest one (a
// small coordinate beside a large one is the difference of two large products); any other
// number keeps its last digit but one, and any other difference is a change.
bool SameValue(const std::string& key, const std::string& a, const std::string& b) {
    if (a == b) return true;
    std::vector<double> x, y;
    for (auto [text, numbers] : {std::pair{&a, &x}, std::pair{&b, &y}}) {
        size_t at = 0;
        while (at <= text->size()) {
            const size_t comma = std::min(text->find(',', at), text->size());
            const std::string field = text->substr(at, comma - at);
            char* end = nullptr;
            const double value = std::strtod(field.c_str(), &end);
            if (field.empty() || end == field.c_str() || *end != '\0' || !std::isfinite(value)) return false;
            numbers->push_back(value);
            at = comma + 1;
        }
    }
    if (x.size() != y.size()) return false;
    const bool derived = key == "Ecliptic_Position";
    double largest = 360.0;
    if (derived)
        for (size_t i = 0; i < x.size(); ++i) largest = std::max({largest, std::fabs(x[i]), std::fabs(y[i])});
    for (size_t i = 0; i < x.size(); ++i) {
        const double scale = derived ? largest : std::max({std::fabs(x[i]), std::fabs(y[i]), 1e-300});
        if (std::fabs(x[i] - y[i]) > (derived ? 1e-12 : 1e-14) * scale) return false;
    }
    return true;
}

// The first pair that differs is told before the run stops.
void CheckSame(const Pairs& first, const Pairs& second) {
    for (size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
        const std::pair<std::string, std::string> none;
        const auto& a = i < first.size() ? first[i] : none;
        const auto& b = i < second.size() ? second[i] : none;
        if (a.first == b.first && SameValue(a.first, a.second, b.second)) continue;
        std::fprintf(stderr, "written: %s = %s\nread back and written again: %s = %s\n", a.first.c_str(),
                     a.second.c_str(), b.first.c_str(), b.second.c_str());
        std::abort();
    }
}

struct Fixture {
    TLHList handlers;
    std::optional<TSituation> opened, reopened;
    std::unique_ptr<TValueList> fresh;   // a new situation's pairs
};
Fixture* gFixture = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::StartProgram();
    gFixture = new Fixture;
    gFixture->handlers.AddHandler(std::make_unique<TStarLH>(), false);
    PutSceneHandlerList(&gFixture->handlers);
    gFixture->opened.emplace();
    gFixture->reopened.emplace();
    gFixture->fresh = std::make_unique<TValueList>(nullptr);
    gFixture->opened->WriteToValueList(*gFixture->fresh);
    fuzz_support::WriteSeedsWhenAsked([](const char* folder) { WriteSeeds(folder, *gFixture->opened); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    std::unique_ptr<TValueList> document = ReadText(data, size);
    if (document == nullptr) return 0;
    Fixture& f = *gFixture;
    f.opened->ReadFromValueList(*f.fresh);
    DocumentParts parts;
    if (!ReadDocument(*document, *f.opened, parts)) return 0;
    TValueList written(nullptr);
    WriteDocument(*f.opened, parts, written);

    // What was saved opens again, in a situation that has not seen the first document.
    const std::vector<uint8_t> saved = WriteText(written);
    std::unique_ptr<TValueList> again = ReadText(saved.data(), saved.size());
    if (again == nullptr) std::abort();
    f.reopened->ReadFromValueList(*f.fresh);
    DocumentParts reread;
    if (!ReadDocument(*again, *f.reopened, reread)) std::abort();
    TValueList rewritten(nullptr);
    WriteDocument(*f.reopened, reread, rewritten);
    CheckSame(PairsOf(written), PairsOf(rewritten));
    return 0;
}
