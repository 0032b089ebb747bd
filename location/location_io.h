#pragma once
// How locations are saved: the class id in streams, a kind text in value lists, and the
// registry that makes a location of a class id back from a stream.
#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/time/location_time.h"   // the class ids and the value-list keys

class LStream;
class TLocation;
class TValueList;


using TLocationCreator = std::function<std::unique_ptr<TLocation>(LStream&)>;
void RegisterLocationClass(uint32_t classId, TLocationCreator creator);
// The location of the class id read from the stream; throws for an unknown class id.
std::unique_ptr<TLocation> CreateLocationFromStream(uint32_t classId, LStream& stream);

// The program's home location (not owned; null until the start sets one).
TLocation* GetHomeLocation();
void SetHomeLocation(TLocation* location);
