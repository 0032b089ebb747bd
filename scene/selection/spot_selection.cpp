#include "scene/selection/spot_selection.h"

#include "foundation/io/stream.h"

TSpotSelection::TSpotSelection(const TCartesian& direction) : mDirection(direction) { mDirection.Normalize(); }

void TSpotSelection::GetDisplayName(LString& name, TSituation*, bool) const { name.AssignRaw("Sky", 3); }

bool TSpotSelection::IsSameObject(const TSelection& other) const {
    auto* spot = dynamic_cast<const TSpotSelection*>(&other);
    return spot != nullptr && spot->mDirection.x == mDirection.x && spot->mDirection.y == mDirection.y &&
           spot->mDirection.z == mDirection.z;
}

void TSpotSelection::WriteData(LStream& stream) const {
    stream.WriteDouble(mDirection.x);
    stream.WriteDouble(mDirection.y);
    stream.WriteDouble(mDirection.z);
}
