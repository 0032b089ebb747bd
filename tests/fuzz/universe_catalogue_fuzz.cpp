// Rows of the three-dimensional galaxy catalogue from arbitrary text: a row taken gives a
// galaxy at a finite place away from the Sun with a finite spin axis of unit length and a
// finite size, whose text entry reads back from the pool where it points,
// and whose record survives the file's byte order both ways.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "foundation/io/memory_streams.h"
#include "foundation/os/program_folder.h"
#include "layers/attributes/attribute_lists.h"
#include "layers/universe3d/object_record.h"

namespace {

void Expect(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gQuickTimeRunning = true;
    if (size > 4096) return 0;
    ClearAttributeLists();
    PrepareAttributeLists();
    TFastHandleStream pool(1000);
    const std::string_view row(reinterpret_cast<const char*>(data), size);
    T3dObject object;
    if (object.ParseCatalogueRow(row, 75.0, &pool, nullptr, nullptr)) {
        Expect(std::isfinite(object.x) && std::isfinite(object.y) && std::isfinite(object.z));
        Expect(object.GetDistance() > 0.0);
        const double axis = std::sqrt(double(object.axisX) * object.axisX + double(object.axisY) * object.axisY +
                                      double(object.axisZ) * object.axisZ);
        Expect(std::fabs(axis - 1.0) < 1e-3);
        Expect(std::isfinite(object.diameter));
        Expect(std::isfinite(object.absoluteMagnitude));
        Expect(object.infoOffset < uint32_t(pool.Size()));
        T3dObjectInfo info;
        object.ReadInfo(pool, info);
        T3dObject swapped = object;
        swapped.SwapToFile();
        swapped.SwapFromFile();
        Expect(std::memcmp(&swapped, &object, sizeof object) == 0);
    }
    ClearAttributeLists();
    return 0;
}
