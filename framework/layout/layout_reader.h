#pragma once
// Reading the tag stream of a layout ('PPob'): 'objd' objects made through the class
// registry, 'begs'/'ends' nesting, 'end.', 'dopl' aliases, 'user' values and 'comm'
// comments. The framework supplies the creators and its reading defaults; this core
// knows no pane or window.
//
// Damage never crashes and never leaks: a stream cut short, an object length that does
// not fit, nesting deeper than kMaxLayoutDepth or a creator that throws ends the whole
// read as failed, and every object it made is deleted. An unknown class id (no object,
// reading goes on) and an unknown tag (its level ends) are reported but not fatal.
// Each creator reads from a stream over its own object data only, so it cannot read
// into the next object.
#include "framework/layout/class_registry.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

inline constexpr int kMaxLayoutDepth = 64;

enum class LayoutProblem : uint8_t {
    truncated,       // the data ends inside a tag, or inside a nested level
    badLength,       // an 'objd' or 'comm' length that is negative or runs past the end
    tooDeep,         // 'begs' nested deeper than kMaxLayoutDepth
    creatorFailed,   // a creator threw
    unknownClass,    // no creator for a class id: no object (not fatal)
    unknownTag,      // a tag the reader does not know: its level ended (not fatal)
};

struct LayoutIssue {
    LayoutProblem problem;
    int32_t offset;   // stream position of the tag concerned
    uint32_t code;    // the tag or class id concerned, else 0
    std::string Text() const;
};

// The framework's reading defaults (default superview, commander, attachment host).
class LayoutDefaults {
public:
    virtual ~LayoutDefaults() = default;
    // Notes the defaults as they are now; the result puts them back.
    virtual std::function<void()> Remember() = 0;
};

struct LayoutReading {
    // The first object made at the top level (or at the first nested level when the
    // stream starts with 'begs'); null when none. Owned by whoever LayoutOwner() names,
    // or by unowned below.
    LayoutObject* first = nullptr;
    // Objects of this read that no object owns once it ends, in creation order.
    std::vector<std::unique_ptr<LayoutObject>> unowned;
    bool failed = false;               // nothing is left when true
    std::vector<LayoutIssue> issues;   // in the order met; the fatal one last

    // Moves the first object out of unowned; null when it is owned elsewhere or absent.
    std::unique_ptr<LayoutObject> TakeFirst();
};

LayoutReading ReadObjectsFromLayoutStream(LStream& stream, const LayoutClassRegistry& registry,
                                          LayoutDefaults* defaults = nullptr);

// A whole 'PPob' resource: the i16 format version (not used), then the tag stream.
LayoutReading ReadLayoutResourceData(std::span<const uint8_t> resource, const LayoutClassRegistry& registry,
                                     LayoutDefaults* defaults = nullptr);
