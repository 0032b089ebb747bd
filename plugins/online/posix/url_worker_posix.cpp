#include "plugins/online/url_worker.h"

// The host builds fetch nothing: the queue fails each request at once.
std::unique_ptr<TDownloadWorker> MakeURLWorker(void*, TDownloadAnnounce) { return nullptr; }
