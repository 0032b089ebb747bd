#pragma once
// The solar-system data interface: the data files gathered at the start, the static body
// tree read from them, and a family of dynamic bodies for each situation. Each stream stays
// open while the static bodies live, since term blocks load from it later.
#include <memory>
#include <string>
#include <vector>

#include "ephemeris/bodies/static_planet.h"
#include "foundation/io/stream.h"
#include "scene/layers/handler_list.h"
#include "solarsystem/data/planet_data_interface.h"

class LStream;
class LFileStream;
class TBodySituation;

// What a quit-time save did: the first failure (0: none) and the names of the bodies whose
// changes are not in any file.
struct TUserChangesResult {
    int32_t error = 0;
    std::vector<std::string> unwritten;
    bool Succeeded() const { return error == 0 && unwritten.empty(); }
};
class TDynamicPlanet;

class TPlanetDataStreams : public TBodyDataSource {
public:
    TPlanetDataStreams() = default;
    ~TPlanetDataStreams() override;
    TPlanetDataStreams(const TPlanetDataStreams&) = delete;
    TPlanetDataStreams& operator=(const TPlanetDataStreams&) = delete;

    // Takes the stream when its header reads; a damaged header is thrown (-39) and the
    // stream stays with the caller.
    void AddDataStream(std::unique_ptr<LStream>& stream);
    bool HasPlanetData() const override { return !mStreams.empty(); }
    void BuildStaticBodies() override { LoadBodies(); }
    // Reads every file's bodies and links them into the family tree. A file that cannot be
    // read whole is left out with a note to the user; the others load.
    void LoadBodies();
    // The dynamic bodies of a situation, in the shape of the static tree; the caller owns it.
    std::unique_ptr<TDynamicPlanet> MakeDynamicFamily(TBodySituation* situation) const;
    std::unique_ptr<TDynamicPlanet> MakeFamily(TBodySituation* situation) const override;
    std::unique_ptr<TSelection> MakeBodySelection(TDynamicPlanet& body) const override;

    // The named element files of comets, asteroids and Earth satellites the data folder
    // holds, by slot: first comets, satellites, asteroids, then the second of each.
    static constexpr int32_t kElementFileSlots = 6;
    // Reads the element files held in the slots into the tree, in slot order, within the
    // handler's limits; now is the readers' Julian day. Each file read is released with its
    // slot; what could not be read is logged.
    void ReadElementFiles(double now);
    // Takes the stream into the slot, replacing one held there.
    void SetElementFile(int32_t slot, std::unique_ptr<LStream> stream);
    LStream* GetElementFile(int32_t slot) const;

    // Whether any static body is marked modified or deleted.
    bool HasUserChanges() const;
    // Writes every modified body as a user record and marks the records of deleted bodies
    // (and of their descendants) deleted. Each file of version 2 that changes is written
    // whole beside itself and swapped in, so a failure keeps it as it was; files of other
    // versions are never written. A body goes where its record is, else after the records
    // of a version-2 file, else into a new user-body file.
    TUserChangesResult SaveUserChanges();
    // Where a new user-body file goes (default: string list 10042 item 5 in the user's folder).
    void SetUserFileSpec(const FSSpec& spec);

    TStaticPlanet* GetStaticRoot() const { return mTree.root.get(); }
    const TStaticTree& GetStaticTree() const { return mTree; }

private:
    std::vector<std::unique_ptr<LStream>> mStreams;
    std::unique_ptr<LStream> mElementFiles[kElementFileSlots];
    TStaticTree mTree;
    FSSpec mUserFileSpec{};
    bool mHasUserFileSpec = false;
};
