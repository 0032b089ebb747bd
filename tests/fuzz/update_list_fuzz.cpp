// Update lists from arbitrary text: a file the list may be used for has an allowed name
// and an address of the policy (https, or under the test setting this machine's loopback
// with a port and no user part), a digest and a size; an offer is newer than the program.
#include <cstdlib>
#include <string>

#include "plugins/online/update_list.h"

namespace {

void Expect(bool condition) {
    if (!condition) std::abort();
}

bool NamesThisMachine(const std::string& address) {
    if (address.starts_with("https://")) return true;
    const std::string prefix = "http://127.0.0.1:";
    if (!address.starts_with(prefix)) return false;
    const size_t path = address.find('/', prefix.size());
    const std::string port = address.substr(prefix.size(), path == std::string::npos ? std::string::npos : path - prefix.size());
    return !port.empty() && port.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 21)) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    TUpdatePolicy policy;
    policy.allowedNames = {"Comets.txt", "Satellites.txt"};
    policy.loopbackHttp = true;
    TUpdateList list;
    if (!ReadUpdateList(text, "F4c", policy, list)) return 0;
    for (const TUpdateFile& file : list.files) {
        if (!file.refusal.empty()) continue;
        Expect(file.name == "Comets.txt" || file.name == "Satellites.txt");
        Expect(NamesThisMachine(file.address));
        Expect(file.size > 0 && file.sha256.size() == 64);
    }
    // The address test alone: whatever the text, a taken address names this machine or is https.
    if (IsUpdateAddress(text, policy)) Expect(NamesThisMachine(text));
    return 0;
}
