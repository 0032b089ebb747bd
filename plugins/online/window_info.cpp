#include "plugins/online/browser_connectors.h"

bool SplitWindowInfo(const std::string& answer, std::string& address, std::string& title) {
    address.clear();
    title.clear();
    const size_t comma = answer.find(',');
    if (comma == std::string::npos || comma <= 3) return false;
    for (size_t i = 0; i + 1 < comma; ++i)
        if (answer[i] != '"') address += answer[i];
    std::string rest = answer.substr(comma + 1);
    const size_t open = rest.find('"');
    if (open != std::string::npos) rest.erase(open, 1);
    const size_t close = rest.find('"');
    title = rest.substr(0, close);
    return true;
}
