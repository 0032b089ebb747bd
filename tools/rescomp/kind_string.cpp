// 'STR ': "STR <id> <text>", one length-prefixed text.
#include "tools/rescomp/kinds.h"
#include "tools/rescomp/text_codec.h"

namespace rescomp {

std::unique_ptr<KindBlock> BeginString(const SourceLine& where, std::string_view arguments, Compiler& compiler) {
    constexpr ResType kString = FourCC("STR ");
    Split split = SplitFirst(arguments);
    long id = 0;
    if (!ParseInteger(split.first, INT16_MIN, INT16_MAX, id)) {
        compiler.Error(where, "'STR ' needs an id from -32768 to 32767");
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    std::string error;
    // Decoding comes before the claim, so a bad text does not take the id.
    if (!DecodeText(split.rest, bytes, error)) {
        compiler.Error(where, error);
        return nullptr;
    }
    if (!compiler.Claim(where, kString, int16_t(id))) return nullptr;
    // The length is read before the insert and so leaves itself out: three decoded bytes become
    // four, the first being 3. It counts decoded bytes, not source characters.
    bytes.insert(bytes.begin(), uint8_t(bytes.size()));
    compiler.Put(where, kString, int16_t(id), std::move(bytes));
    return nullptr;
}

}  // namespace rescomp
