/*
 * Allocates the two buffers of an exchange and keeps every access within their capacities.
 * IsExchangeReady tests a record before it is used, AppendToReply grows the reply from there, and
 * RequestText returns a view into the request buffer, good only until that buffer is overwritten
 * or freed.
 */
#include "app/server/server_exchange.h"
#include <algorithm>
#include <cstring>

namespace {
constexpr int32_t kLargestRequestCapacity = 10000000;
}  // namespace

ServerExchange::ServerExchange(int32_t requestBytes, int32_t replyBytes)
    : request(std::make_unique<char[]>(size_t(requestBytes) + 1)),
      requestCapacity(requestBytes),
      reply(std::make_unique<char[]>(size_t(replyBytes) + 1)),
      replyCapacity(replyBytes) {}

bool IsExchangeReady(const ServerExchange& exchange) {
    return exchange.request != nullptr && exchange.requestCapacity > 0 &&
           exchange.requestCapacity <= kLargestRequestCapacity && exchange.requestLength > 0 &&
           exchange.requestLength <= exchange.requestCapacity && exchange.reply != nullptr &&
           exchange.replyCapacity > 0 && exchange.replyLength == 0;
}

void AppendToReply(ServerExchange& exchange, std::string_view bytes) {
    // A full reply drops further bytes silently: with capacity 10 and length 8, five bytes add
    // two.
    const int32_t room = std::max(exchange.replyCapacity - exchange.replyLength, 0);
    const int32_t count = int32_t(std::min<size_t>(bytes.size(), size_t(room)));
    if (count == 0) return;
    std::memcpy(exchange.reply.get() + exchange.replyLength, bytes.data(), size_t(count));
    exchange.replyLength += count;
}

std::string_view RequestText(const ServerExchange& exchange) {
    // Clamped so that the search for a NUL stays inside the buffer even when the length is wrong.
    const size_t length = size_t(std::clamp(exchange.requestLength, 0, exchange.requestCapacity));
    const char* text = exchange.request.get();
    const void* nul = std::memchr(text, 0, length);
    return {text, nul != nullptr ? size_t(static_cast<const char*>(nul) - text) : length};
}
