#pragma once
// The image server's exchange record: one request read from the gateway and the reply
// written back, in buffers made once with the server and reused for every request.
#include <cstdint>
#include <memory>
#include <string_view>

inline constexpr int32_t kServerRequestCapacity = 100000;
inline constexpr int32_t kServerReplyCapacity = 5000000;

struct ServerExchange {
    ServerExchange(int32_t requestCapacity, int32_t replyCapacity);

    std::unique_ptr<char[]> request;   // capacity + 1 bytes: room for a closing NUL
    int32_t requestCapacity = 0;
    int32_t requestLength = 0;
    std::unique_ptr<char[]> reply;
    int32_t replyCapacity = 0;
    int32_t replyLength = 0;
};

// The buffers are there, the lengths fit them and nothing is in the reply yet.
bool IsExchangeReady(const ServerExchange& exchange);
// Copies bytes after the reply, cut to the room left.
void AppendToReply(ServerExchange& exchange, std::string_view bytes);
// The request as text: up to its first NUL or its length.
std::string_view RequestText(const ServerExchange& exchange);
