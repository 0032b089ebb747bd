// The solar-system data-file reader over arbitrary bytes: it must never read outside the
// file, whatever its counts, lengths, tags and element-set classes say; the slot walk and
// the user-record edits must keep to the file too.
#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/bodies/static_data_planet.h"
#include "ephemeris/datafile/solar_system_data_file.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include <cstring>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        SetJupiterFileOpener([] { return std::unique_ptr<LStream>(); });
        return true;
    }();
    (void)once;
    if (size > (1u << 20)) return 0;

    std::vector<unsigned char> bytes(data, data + size);
    LDataStream file(bytes.data(), int32_t(bytes.size()));
    std::vector<std::unique_ptr<TStaticPlanet>> records;
    TDataFileReadReport report;
    TPlanetDI::ReadBodies(file, records, true, report);

    for (auto& record : records) {
        if (auto* data = dynamic_cast<TStaticDataPlanet*>(record.get())) {
            try {
                data->LoadSeries();
            } catch (const LException&) {
            }
        }
    }

    // The slot walk and the user-record edits, on a copy that may grow.
    LHandleStream copy;
    int32_t n = int32_t(size);
    if (n > 0) copy.WriteRaw(data, n);
    TDataFileSlot slot;
    TPlanetDI::LocateSlot(copy, 1, slot);
    TPlanetDI::FindSlotOfBody(copy, 5, slot);
    TStaticUserPlanet user(5, 1);
    TPlanetDI::WriteUserBodyRecord(copy, user, 1);
    TPlanetDI::MarkRecordDeleted(copy, 2);
    return 0;
}
