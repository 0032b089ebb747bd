#pragma once
// How locations are saved besides their stream forms: the class ids in streams, a kind
// text in value lists, and the registry that makes a location of a class id back from a
// stream.
#include <cstdint>
#include <functional>
#include <memory>

class LStream;
class TLocation;

constexpr uint32_t kStationaryLocationId = 'StLo';
constexpr uint32_t kSpaceShipLocationId = 'SpLo';
constexpr uint32_t kPlanetLocationId = 'PlLo';

using TLocationCreator = std::function<std::unique_ptr<TLocation>(LStream&)>;
void RegisterLocationClass(uint32_t classId, TLocationCreator creator);
// The location of the class id read from the stream (in the document's file version);
// throws for an unknown class id.
std::unique_ptr<TLocation> CreateLocationFromStream(uint32_t classId, LStream& stream);
