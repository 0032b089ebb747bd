#pragma once
// A reader for the literal values of the JavaScript sources we take data from: numbers
// (NaN and Infinity included), strings, arrays, objects, null and calls such as `new Pt(1, 2)`.
// Anything else is an error, reported with its line, so a changed source fails loudly
// instead of being half read.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vsop87 {

class JsSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsValue {
    enum class Kind { Number, String, Array, Object, Call, Null };
    Kind kind = Kind::Number;
    double number = 0;
    std::string text;              // a string's content, or the callee's name of a call
    std::vector<JsValue> items;    // array elements, call arguments or object values
    std::vector<std::string> keys; // object keys, parallel to items

    // The value of an object's key; nullptr when absent or not an object.
    const JsValue* Find(std::string_view key) const;
};

// Parses the literal that starts at pos (leading blanks and comments allowed) and moves
// pos past it.
JsValue ParseJsLiteral(std::string_view source, size_t& pos);

// The literal bound by `const <name> = <literal>`: the one declaration of that name whose
// value is an array or object literal (declarations whose value is code are passed over).
// Throws when there is none or more than one.
JsValue ParseJsConstant(std::string_view source, std::string_view name);

}  // namespace vsop87
