/*
 * Keeps one program-wide record of services, replaced whole by the installer and read through the
 * getter, and lists its places-file hook by name under "ephemeris".
 */
#include "ephemeris/ephemeris_services.h"

#include "toolbox/hook_list.h"

namespace {

using TEphemeris = TEphemerisServices;
const THookRecord<TEphemeris> kEphemerisFields("ephemeris", EphemerisServices,
                                               HookField("findPlacesFile", &TEphemeris::findPlacesFile));

}  // namespace

void InstallEphemerisServices(const TEphemerisServices& services) { StoredServices<TEphemerisServices>() = services; }
const TEphemerisServices& EphemerisServices() { return StoredServices<TEphemerisServices>(); }
