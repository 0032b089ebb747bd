#pragma once
// A download in the foreground with its progress dialog (layout 3094): the kilobytes
// received, and a Cancel button that ends it with nothing written.
#include <string>

// Into the memory block when one is given, else into the file (replaced only by a whole
// answer). False when the transfer failed or was cancelled.
bool DownloadWithProgress(const std::string& url, const std::string* path, std::string* memory);
