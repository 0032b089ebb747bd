/*
 * Stores the program's TStarsServices record and describes its hook under the name "stars";
 * installing replaces the whole record, null hooks included.
 */
#include "stars/stars_services.h"

#include "toolbox/hook_list.h"

namespace {

const THookRecord<TStarsServices> kStarsFields("stars", StarsServices,
                                               HookField("optionsStartTab", &TStarsServices::optionsStartTab));

}  // namespace

void InstallStarsServices(const TStarsServices& services) { StoredServices<TStarsServices>() = services; }
const TStarsServices& StarsServices() { return StoredServices<TStarsServices>(); }
