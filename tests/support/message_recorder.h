#pragma once
// A listener that records the numbers of the messages it hears, for tests of broadcasters.
#include "foundation/messaging/broadcaster.h"
#include <cstdint>
#include <vector>

namespace caelix_test {

class MessageRecorder : public LListener {
public:
    void ReceiveMessage(TMessage* message) override { numbers.push_back(message->GetNumber()); }
    int Count(int32_t number) const {
        int n = 0;
        for (int32_t x : numbers) n += x == number;
        return n;
    }
    std::vector<int32_t> numbers;
};

}  // namespace caelix_test
