#include "solarsystem/data/planet_data_streams.h"

#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/bodies/static_data_planet.h"
#include "ephemeris/datafile/solar_system_data_file.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/core/exceptions.h"
#include "foundation/values/translator.h"
#include "solarsystem/planet_handler.h"

namespace {
constexpr int16_t kDamagedSolarFileItem = 3;   // of the data-file errors
constexpr int16_t kSolarTextsListID = 10042;
constexpr int16_t kBodyNamesFileItem = 32;
}  // namespace

TPlanetDataStreams::~TPlanetDataStreams() {
    if (GetStaticTreeRoot() == mTree.root.get()) SetStaticTreeRoot(nullptr);
}

void TPlanetDataStreams::AddDataStream(std::unique_ptr<LStream>& stream) {
    TDataFileHeader header;
    stream->Seek(0, kStreamFromStart);
    if (!TPlanetDI::ReadHeader(*stream, header) || header.kind != kDataFileKind) ThrowLException(eofErr);
    mStreams.push_back(std::move(stream));
}

void TPlanetDataStreams::LoadBodies() {
    InitSeriesTables();
    std::vector<LStream*> files;
    for (auto& s : mStreams) files.push_back(s.get());
    mTree = ReadStaticTree(files);
    for (size_t k = 0; k < mTree.droppedFiles.size(); ++k) {
        LStr255 message, none;
        message.AssignStringListItem(kDataFileErrorsListID, kDamagedSolarFileItem);
        GetStartupReporter().ShowAlert(1, message, none, 0);
    }
    SetStaticTreeRoot(mTree.root.get());
    if (mTree.root == nullptr) return;
    LStr255 pattern;
    pattern.AssignStringListItem(kSolarTextsListID, kBodyNamesFileItem);
    TLanguageTranslator translator(pattern);
    if (translator.IsLoaded() || translator.IsCollecting()) mTree.root->TranslateNames(translator);
}

std::unique_ptr<TDynamicPlanet> TPlanetDataStreams::MakeDynamicFamily(TBodySituation* situation) const {
    return ::MakeDynamicFamily(mTree.root.get(), situation);
}

void LoadSolarSystemDataFile(TLHList& list, std::unique_ptr<LStream>& stream) {
    auto* handler = dynamic_cast<TPlanetLH*>(list.FindHandler(kPlanetKindId));
    if (handler == nullptr) {
        auto made = std::make_unique<TPlanetLH>();
        handler = made.get();
        list.AddHandler(std::move(made), false);
    }
    list.SetPlanetData(&handler->GetPlanetData());
    handler->GetPlanetData().AddDataStream(stream);
}

std::unique_ptr<TDynamicPlanet> TPlanetDataStreams::MakeFamily(TBodySituation* situation) const {
    return MakeDynamicFamily(situation);
}

void TPlanetDataStreams::SetElementFile(int32_t slot, std::unique_ptr<LStream> stream) {
    if (slot >= 0 && slot < kElementFileSlots) mElementFiles[slot] = std::move(stream);
}

LStream* TPlanetDataStreams::GetElementFile(int32_t slot) const {
    return slot >= 0 && slot < kElementFileSlots ? mElementFiles[slot].get() : nullptr;
}
