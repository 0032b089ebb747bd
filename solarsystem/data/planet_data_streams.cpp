/*
 * Keeps the data streams and the static tree read from them, and serves them as the source of
 * bodies for the situations. AddDataStream and SetElementFile gather the files first; LoadBodies
 * then builds the tree, publishes its root for the rest of the program, merges the element files
 * and translates the names. MakeDynamicFamily needs that tree and gives null before it exists.
 */
#include "solarsystem/data/planet_data_streams.h"

#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/bodies/static_data_planet.h"
#include "ephemeris/datafile/solar_system_data_file.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/core/exceptions.h"
#include "foundation/time/location_time.h"
#include "foundation/values/translator.h"
#include "solarsystem/data/element_files.h"
#include "toolbox/problem_log.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/selection/planet_selection.h"

namespace {
constexpr int16_t kDamagedSolarFileItem = 3;   // of the data-file errors
constexpr int16_t kBodyNamesFileItem = 32;
}  // namespace

TPlanetDataStreams::~TPlanetDataStreams() {
    // Runs before the members are destroyed, so the published root does not outlive its tree. The
    // comparison leaves alone a root that another object has published since.
    if (GetStaticTreeRoot() == mTree.root.get()) SetStaticTreeRoot(nullptr);
}

void TPlanetDataStreams::AddDataStream(std::unique_ptr<LStream>& stream) {
    TDataFileHeader header;
    stream->Seek(0, kStreamFromStart);
    // Throws before the stream is moved, so a file with the wrong kind or a bad header changes
    // nothing here.
    if (!TPlanetDI::ReadHeader(*stream, header) || header.kind != kDataFileKind) ThrowLException(eofErr);
    mStreams.push_back(std::move(stream));
}

void TPlanetDataStreams::LoadBodies() {
    InitSeriesTables();
    std::vector<LStream*> files;
    // Keeps the order in which the streams were added; the positions in droppedFiles refer to it.
    for (auto& s : mStreams) files.push_back(s.get());
    mTree = ReadStaticTree(files);
    // One alert for each dropped file, all with the same text; loading goes on with what the
    // others gave.
    for (size_t k = 0; k < mTree.droppedFiles.size(); ++k) {
        LStr255 message, none;
        message.AssignStringListItem(kDataFileErrorsListID, kDamagedSolarFileItem);
        GetStartupReporter().ShowAlert(1, message, none, 0);
    }
    SetStaticTreeRoot(mTree.root.get());
    if (mTree.root == nullptr) return;
    // Runs before the translation below, so the names in the element files are compared with the
    // bodies' names before the translator has touched them.
    ReadElementFiles(GetClockJulianDay());
    LStr255 pattern;
    pattern.AssignStringListItem(kSolarSystemTextsListID, kBodyNamesFileItem);
    TLanguageTranslator translator(pattern);
    if (translator.IsLoaded() || translator.IsCollecting()) mTree.root->TranslateNames(translator);
}

std::unique_ptr<TDynamicPlanet> TPlanetDataStreams::MakeDynamicFamily(TBodySituation* situation) const {
    // The leading colons pick the free function; without them the lookup would stop at this member
    // of the same name.
    return ::MakeDynamicFamily(mTree.root.get(), situation);
}

void LoadSolarSystemDataFile(TLHList& list, std::unique_ptr<LStream>& stream) {
    // A null result covers both no handler under this id and one of another class. Later files
    // find the handler made for the first and join its data.
    auto* handler = dynamic_cast<TPlanetLH*>(list.FindHandler(kPlanetKindId));
    if (handler == nullptr) {
        auto made = std::make_unique<TPlanetLH>();
        // The plain pointer is taken before the move, since made is empty once the list owns the
        // handler.
        handler = made.get();
        list.AddHandler(std::move(made), false);
    }
    list.SetPlanetData(&handler->GetPlanetData());
    // Comes last because it can throw; the handler then stays in the list and the stream stays
    // with the caller.
    handler->GetPlanetData().AddDataStream(stream);
}

std::unique_ptr<TDynamicPlanet> TPlanetDataStreams::MakeFamily(TBodySituation* situation) const {
    return MakeDynamicFamily(situation);
}

std::unique_ptr<TSelection> TPlanetDataStreams::MakeBodySelection(TDynamicPlanet& body) const {
    return std::make_unique<TPlanetSelection>(&body);
}

void TPlanetDataStreams::SetElementFile(int32_t slot, std::unique_ptr<LStream> stream) {
    // A null stream empties the slot. With a slot outside 0 to 5 the stream is destroyed on
    // return, as it was passed by value.
    if (slot >= 0 && slot < kElementFileSlots) mElementFiles[slot] = std::move(stream);
}

// Gives null for an empty slot and for one out of range; the slot keeps ownership.
LStream* TPlanetDataStreams::GetElementFile(int32_t slot) const {
    return slot >= 0 && slot < kElementFileSlots ? mElementFiles[slot].get() : nullptr;
}

void TPlanetDataStreams::ReadElementFiles(double now) {
    // Without a tree there is nothing to attach to, and the files wait in their slots.
    if (mTree.root == nullptr) return;
    // Static, because new bodies are given the address of its orbit colours and so need it beyond
    // this call.
    static const TSolarSystemPreferences kDefaults;
    const TSolarSystemPreferences& limits = gPlanetHandler != nullptr ? gPlanetHandler->GetPreferences() : kDefaults;
    // Slots: comets, satellites, asteroids, then the second file of each.
    static constexpr const char* kKinds[kElementFileSlots] = {"comet",    "satellite", "asteroid",
                                                              "comet",    "satellite", "asteroid"};
    // The remainder by 3 picks the kind: slots 0 and 3 are comets, 1 and 4 satellites, 2 and 5
    // asteroids. A second file is read after the bodies of the first are attached, so a name found
    // in both refreshes the body instead of making another.
    for (int32_t slot = 0; slot < kElementFileSlots; ++slot) {
        if (mElementFiles[slot] == nullptr) continue;
        LStream& file = *mElementFiles[slot];
        TElementFileReport report;
        switch (slot % 3) {
        case 0: report = ReadCometFile(*mTree.root, file, limits, now); break;
        case 1: {
            auto* earth = dynamic_cast<TStaticPlanet*>(mTree.root->GetChild(kEarthCode));
            // Satellites hang under the Earth; without it the continue skips the release below and
            // the file stays in its slot.
            if (earth == nullptr) continue;
            report = ReadSatelliteFile(*earth, file, limits, now);
            break;
        }
        default:
            if (DetectRecordLength(file) == 0) continue;   // not a file of records: left in its slot
            report = ReadAsteroidFile(*mTree.root, file, limits, now);
            break;
        }
        // Releases the file once it has been read, so a later call does not read it again.
        mElementFiles[slot].reset();
        if (report.skipped > 0)
            LogProblem(std::string(kKinds[slot]) + " file: " + std::to_string(report.skipped) + " entries skipped");
        if (report.checksumErrors > 0)
            LogProblem(std::string(kKinds[slot]) + " file: " + std::to_string(report.checksumErrors) +
                       " two-line lines with a wrong checksum");
    }
}
