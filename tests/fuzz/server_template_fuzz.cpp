// The image server's template filling over arbitrary templates and queries: the reply
// never passes its capacity, a template without a tag comes back as it was, and no value
// brings a '<' of its own into the page.
#include "app/server/server_exchange.h"
#include "app/server/server_pages.h"
#include "foundation/os/program_folder.h"
#include "foundation/values/value_list.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

// With the media layer marked as running, containers release their storage when they go.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gQuickTimeRunning = true;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 17)) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = std::min(input.find('\0'), input.size());
    const std::string page(input.substr(0, split));
    std::string query(split < input.size() ? input.substr(split + 1) : std::string_view());
    TValueList values(nullptr);
    values.SetFromQuery(query.data());
    const int32_t capacity = int32_t(1 + size % 4096);
    ServerExchange exchange(16, capacity);
    FillTemplate(page, values, exchange);
    if (exchange.replyLength < 0 || exchange.replyLength > capacity) std::abort();
    const std::string_view reply(exchange.reply.get(), size_t(exchange.replyLength));
    if (page.find("<cx_var>") == std::string::npos && reply != std::string_view(page).substr(0, reply.size()))
        std::abort();
    // Every '<' of the reply is one of the template's own.
    if (std::count(reply.begin(), reply.end(), '<') > std::count(page.begin(), page.end(), '<')) std::abort();
    return 0;
}
