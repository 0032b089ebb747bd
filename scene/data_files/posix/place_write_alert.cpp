#include <cstdio>

#include "scene/data_files/user_places.h"

void NativePlaceWriteAlert(OSErr error) {
    std::fprintf(stderr, "The place was not added: the user's places file could not be written (error %d).\n",
                 int(error));
}
