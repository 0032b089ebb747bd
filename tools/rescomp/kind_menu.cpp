// 'MENU': one line,
//   MENU <id> [title="..."] [items="First","-","Second"]
// stored as i16 id, title (length byte + bytes), i16 item count, each item a length byte and
// its bytes (big-endian). "-" items are separators.
#include "tools/rescomp/kinds.h"
#include "tools/rescomp/layout_fields.h"
#include "tools/rescomp/text_codec.h"
#include "toolbox/menu_resources.h"

namespace rescomp {

namespace {

// The text is assigned only once parsing has succeeded, so on failure the target keeps its former
// value and error holds the parser's message.
bool Text(std::string_view value, std::string& text, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!ParseQuotedText(value, bytes, error)) return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
}

// Takes the words in either order and lets both be absent. It stops at the first error with the
// menu perhaps half filled, so the caller must then drop it.
bool FillMenu(const std::vector<Word>& words, MenuResource& menu, std::string& error) {
    // Flags rather than emptiness tests, so that an empty title or list still counts as given.
    bool haveTitle = false, haveItems = false;
    for (const Word& w : words) {
        if (w.key == "title" && !haveTitle) {
            haveTitle = true;
            if (!Text(w.value, menu.title, error)) return false;
        } else if (w.key == "items" && !haveItems) {
            haveItems = true;
            for (std::string_view element : SplitList(w.value)) {
                // The count is stored as i16. The test runs before the append, so 32767 items pass
                // and the next is refused.
                if (menu.items.size() >= size_t(INT16_MAX)) {
                    error = "too many items";
                    return false;
                }
                if (!Text(element, menu.items.emplace_back(), error)) return false;
            }
        } else {
            // A second title or items also lands here, because its flag is already set. A bare
            // word has no key and is quoted alone, without an equals sign.
            const std::string word = w.key.empty() ? w.value : w.key + "=" + w.value;
            error = (w.key == "title" || w.key == "items") ? "'" + w.key + "' given twice"
                                                            : "unknown word '" + word + "'";
            return false;
        }
    }
    return true;
}

}  // namespace

std::unique_ptr<KindBlock> BeginMenu(const SourceLine& where, std::string_view arguments, Compiler& compiler) {
    MenuResource menu;
    std::vector<Word> words;
    if (!StartResource(where, arguments, "MENU", kMenuResourceType, compiler, menu.id, words)) return nullptr;
    std::string error;
    if (!FillMenu(words, menu, error)) {
        compiler.Error(where, error);
        return nullptr;
    }
    compiler.Put(where, kMenuResourceType, menu.id, FlattenMenuResource(menu));
    // Null means no block follows, on success as on failure; errors travel only through the
    // compiler.
    return nullptr;
}

}  // namespace rescomp
