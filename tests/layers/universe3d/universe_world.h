/*
 * Builds a small galaxy catalogue as a text file in a scratch folder and loads it through the
 * program's own handler list, so tests run against real records, text pool and attribute lists.
 * Rows made by Galaxy go to World::Start, which swaps the data and preferences folders and the
 * handler list; World::Stop puts them back. Because this state is shared by the whole program,
 * each Start needs its Stop, and two worlds must not overlap.
 */
#pragma once
// A small universe for the layer and selection tests: a catalogue of chosen galaxies read
// from a scratch data folder, its handler the program's for the test's time.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/io/find_data_file.h"
#include "layers/attributes/attribute_lists.h"
#include "layers/universe3d/universe_handler.h"
#include "layers/universe3d/universe_options.h"
#include "scene/layers/handler_list.h"
#include "scene/situation/situation.h"
#include "tests/layers/universe3d/catalogue_rows.h"
#include "tests/solarsystem/planet_layer_support.h"
#include "tests/support/test_environment.h"
#include "tests/support/scene_fields.h"

namespace universe_world {

// Universe data is the sole kind registered, so loading the folder needs no other data files.
constexpr TDataKindEntry kKinds[] = {{kUniverseDataKind, 20, LoadUniverseDataFile, MakeUniverseFromText}};
const THandlerRegistry kRegistry{.dataKinds = kKinds};

// One galaxy: supergalactic longitude and latitude (degrees), velocity (km/s; 75 is one
// megaparsec), absolute magnitude, diameter (kpc) and the rest of its row.
inline std::string Str(const LString& s) { return std::string(reinterpret_cast<const char*>(s.TextPtr()), s.Length()); }

inline universe_test::Row Galaxy(const char* number, const char* name, const char* sgl, const char* sgb,
                                 const char* velocity, const char* magnitude = "-20", const char* diameter = "30") {
    universe_test::Row r;
    r.number = number;
    r.name = name;
    r.sgl = sgl;
    r.sgb = sgb;
    r.velocity = velocity;
    // The distance column stays empty, so the velocity has to supply it: 270 km/s stands for 270 /
    // 75 = 3.6 megaparsecs.
    r.distance = "";
    r.magnitude = magnitude;
    r.diameter = diameter;
    return r;
}

class World {
public:
    void Start(const std::vector<universe_test::Row>& rows) {
        // The old folders and their status must be read before the scratch folders are set, or
        // Stop would have nothing to restore.
        FolderKindLocation(kDataFolderKind, mOldData, mOldDataStatus);
        FolderKindLocation(kPreferencesFolderKind, mOldUser, mOldUserStatus);
        mData = caelix_test::MakeScratchFolder("universe-world-data");
        mUser = caelix_test::MakeScratchFolder("universe-world-user");
        SetFolderKindLocation(kDataFolderKind, mData);
        SetFolderKindLocation(kPreferencesFolderKind, mUser);
        ClearAttributeLists();
        // The header line is 141 characters wide: "PGC" replaces three of the spaces, so the
        // length does not change.
        std::string text = std::string(141, ' ').replace(0, 3, "PGC") + "\r\n";
        for (const universe_test::Row& r : rows) text += universe_test::Text(r) + "\r\n";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // LoadDataFolder reads it. Binary mode keeps the line ends exactly as written.
        std::ofstream(mData + "Galaxies_3D.txt", std::ios::binary) << text;
        list = std::make_unique<TLHList>();
        // A situation needs a star layer.
        list->AddHandler(std::make_unique<planet_layer_test::QuietStarsLH>(), false);
        list->LoadDataFolder(kRegistry, mData);
        handler = dynamic_cast<T3dLayerHandler*>(list->FindHandler(kUniverseLayerKind));
        mPreviousList = GetHandlerList();
        PutSceneHandlerList(list.get());
    }
    void Stop() {
        // The previous list goes back first, so the program never points at a destroyed one.
        PutSceneHandlerList(mPreviousList);
        list.reset();
        ClearAttributeLists();
        SetFolderKindLocation(kDataFolderKind, mOldData, mOldDataStatus);
        SetFolderKindLocation(kPreferencesFolderKind, mOldUser, mOldUserStatus);
    }

    // The first record whose name is the text.
    T3dObject Record(const char* name) const {
        // A miss is reported without ending the test, and the caller then gets this untouched
        // record. A hit is returned as a copy, which tests may alter without changing the
        // catalogue.
        T3dObject found;
        bool hit = false;
        T3dDataInterface* data = handler->GetDataInterface();
        for (int32_t cell = 0; cell < data->GetCellCount() && !hit; ++cell) {
            T3dObject* records = nullptr;
            int32_t count = 0;
            data->GetCell(cell, records, count);
            for (int32_t i = 0; i < count && !hit; ++i) {
                T3dObjectInfo info;
                records[i].ReadInfo(handler->GetTextPool(), info);
                if (Str(info.name) == name) {
                    found = records[i];
                    hit = true;
                }
            }
        }
        EXPECT_TRUE(hit) << name;
        return found;
    }

    std::unique_ptr<TLHList> list;
    // Points into the list, which owns the handler, so it may be used only between Start and Stop.
    T3dLayerHandler* handler = nullptr;

private:
    std::string mData, mUser, mOldData, mOldUser;
    int16_t mOldDataStatus = 0, mOldUserStatus = 0;
    TLHList* mPreviousList = nullptr;
};

}  // namespace universe_world
