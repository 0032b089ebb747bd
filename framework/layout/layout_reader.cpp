/*
 * Turns a tag stream into linked objects: Read walks the nested levels recursively, each object
 * tag runs a creator over a copy of that object's bytes, and Keep records the result. created_
 * lists the objects made, while held_ owns those that had no owner at that moment; the two must
 * change together, because both the success path and the clean-up settle ownership from them. A
 * fatal problem is noted first and then thrown as Fatal, which Read turns into a failed result.
 * The free functions run one reader per call.
 */
#include "framework/layout/layout_reader.h"
#include "foundation/io/memory_streams.h"
#include "toolbox/result_codes.h"
#include <algorithm>
#include <set>
#include <utility>

namespace {

constexpr uint32_t kTagObject = FourCC("objd");
constexpr uint32_t kTagBeginSub = FourCC("begs");
constexpr uint32_t kTagEndSub = FourCC("ends");
constexpr uint32_t kTagEnd = FourCC("end.");
constexpr uint32_t kTagAlias = FourCC("dopl");
constexpr uint32_t kTagUser = FourCC("user");
constexpr uint32_t kTagComment = FourCC("comm");
// An alias with this value counts as none, so a stream can also use it to cancel an earlier alias.
constexpr uint32_t kNoAlias = FourCC("null");

struct Fatal {};   // unwinds the levels of a failed read; the issue is noted already

class LayoutReader {
public:
    LayoutReader(LStream& stream, const LayoutClassRegistry& registry, LayoutDefaults* defaults)
        : stream_(stream), registry_(registry), defaults_(defaults) {}
    // Covers exceptions other than Fatal, such as a failed allocation, which Read lets through.
    // After a Read that returned, the lists are empty and this does nothing.
    ~LayoutReader() { DeleteAll(); }

    LayoutReading Read() {
        LayoutReading result;
        try {
            result.first = ReadLevel(0);
        } catch (const Fatal&) {
            DeleteAll();
            result.first = nullptr;
            result.failed = true;
        }
        if (!result.failed) Hand(result);
        result.issues = std::move(issues_);
        return result;
    }

private:
    int32_t Remaining() const { return stream_.Size() - stream_.Tell(); }

    void Note(LayoutProblem problem, int32_t offset, uint32_t code) { issues_.push_back({problem, offset, code}); }
    [[noreturn]] void Fail(LayoutProblem problem, int32_t offset, uint32_t code) {
        Note(problem, offset, code);
        throw Fatal{};
    }

    int32_t Long(int32_t tagOffset, uint32_t tag) {
        if (Remaining() < 4) Fail(LayoutProblem::truncated, tagOffset, tag);
        return stream_.ReadLong();
    }

    LayoutObject* ReadLevel(int depth) {
        // The top level is 0, so 64 nested begin tags are accepted and the 65th fails. The limit
        // also bounds the recursion.
        if (depth > kMaxLayoutDepth) Fail(LayoutProblem::tooDeep, stream_.Tell(), kTagBeginSub);
        // Taken on entry, so a nested level remembers the defaults as the objects before it left
        // them.
        std::function<void()> restore = defaults_ ? defaults_->Remember() : nullptr;
        LayoutObject* first = nullptr;
        uint32_t alias = kNoAlias;
        for (;;) {
            int32_t at = stream_.Tell();
            if (Remaining() == 0 && depth == 0) break;   // the resource simply ends
            if (Remaining() < 4) Fail(LayoutProblem::truncated, at, 0);
            uint32_t tag = stream_.ReadULong();
            LayoutObject* made = nullptr;
            if (tag == kTagObject) {
                // Objects of one level start from the same defaults; without this, a sibling would
                // start from whatever the previous object or nested level left behind.
                if (restore) restore();
                made = ReadObject(at, alias);
                // An alias serves the next object of its own level and is used up even when that
                // object's class is unknown.
                alias = kNoAlias;
            } else if (tag == kTagBeginSub) {
                made = ReadLevel(depth + 1);
            } else if (tag == kTagEndSub || tag == kTagEnd) {
                break;
            } else if (tag == kTagAlias) {
                alias = uint32_t(Long(at, tag));
            } else if (tag == kTagUser) {
                // The value is dropped, but it must be consumed to reach the next tag.
                Long(at, tag);
            } else if (tag == kTagComment) {
                int32_t length = Long(at, tag);
                if (length < 0 || length > Remaining()) Fail(LayoutProblem::badLength, at, tag);
                stream_.Seek(length, kStreamFromMarker);
            } else {
                Note(LayoutProblem::unknownTag, at, tag);
                break;
            }
            // made is null for tags that make nothing, so the first real object wins, even one
            // from a nested level.
            if (!first) first = made;
        }
        return first;
    }

    LayoutObject* ReadObject(int32_t at, uint32_t alias) {
        int32_t length = Long(at, kTagObject);
        int32_t start = stream_.Tell();
        // The length includes the four bytes of the class id: with length 20 the creator gets 16
        // bytes and the next tag is at start + 20. The check must come before the buffer is sized
        // from it.
        if (length < 4 || length > Remaining()) Fail(LayoutProblem::badLength, at, kTagObject);
        uint32_t classID = stream_.ReadULong();
        // The stored id has been consumed either way; an alias only replaces it for the lookup.
        if (alias != kNoAlias) classID = alias;
        // The creator sees its own data only.
        std::vector<uint8_t> data(size_t(length - 4));
        stream_.ReadAvailable(data.data(), length - 4);
        stream_.Seek(start + length, kStreamFromStart);
        // Tested apart from Create, because a null from there can also mean that a known creator
        // made nothing, which is not reported.
        if (!registry_.Contains(classID)) {
            Note(LayoutProblem::unknownClass, at, classID);
            return nullptr;
        }
        // This stream and its buffer end with the call, so a creator must copy whatever its object
        // keeps.
        LDataStream objectData(data.data(), int32_t(data.size()));
        std::unique_ptr<LayoutObject> object;
        try {
            object = registry_.Create(classID, objectData);
        } catch (...) {
            Fail(LayoutProblem::creatorFailed, at, classID);
        }
        return Keep(std::move(object));
    }

    LayoutObject* Keep(std::unique_ptr<LayoutObject> object) {
        LayoutObject* raw = object.get();
        if (!raw) return nullptr;
        // With room reserved first, neither push can fail halfway; if reserving throws, the
        // unique_ptr still deletes the object.
        created_.reserve(created_.size() + 1);
        held_.reserve(held_.size() + 1);
        created_.push_back(raw);
        if (raw->LayoutOwner())
            object.release();   // its owner deletes it now
        else
            held_.push_back(std::move(object));
        return raw;
    }

    // Success: what still has no owner goes to the caller.
    void Hand(LayoutReading& result) {
        for (std::unique_ptr<LayoutObject>& object : held_) {
            // Asked again, because an object that had no owner when made may have been adopted by
            // a later one.
            if (object->LayoutOwner())
                object.release();
            else
                result.unowned.push_back(std::move(object));
        }
        held_.clear();
        created_.clear();
    }

    // Failure: deletes, newest first, every object of this read that no other object of
    // this read owns; those delete the rest. Decided before anything is deleted.
    void DeleteAll() {
        if (created_.empty()) return;
        std::set<const LayoutObject*> ours(created_.begin(), created_.end());
        std::vector<LayoutObject*> tops;
        // A null owner is never in the set, so unowned objects count as tops, as do those owned
        // from outside this read.
        for (LayoutObject* object : created_)
            if (!ours.count(object->LayoutOwner())) tops.push_back(object);
        std::set<LayoutObject*> heldSet;
        for (auto& object : held_) heldSet.insert(object.get());
        for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
            if (heldSet.count(*it)) {
                // Resetting the holder deletes the object and leaves null behind, so the release
                // below cannot touch it again.
                for (auto& object : held_)
                    if (object.get() == *it) object.reset();
            } else {
                delete *it;   // owned outside this read: its destructor unlinks it
            }
        }
        // Held objects that another object of this read adopted are deleted by it.
        for (auto& object : held_) object.release();
        held_.clear();
        created_.clear();
    }

    LStream& stream_;
    const LayoutClassRegistry& registry_;
    LayoutDefaults* defaults_;
    std::vector<LayoutObject*> created_;                 // every object made, in order
    std::vector<std::unique_ptr<LayoutObject>> held_;    // those that had no owner when made
    std::vector<LayoutIssue> issues_;
};

std::string CodeText(uint32_t code) {
    std::string s = "'";
    for (int shift = 24; shift >= 0; shift -= 8) {
        // Highest byte first: 0x6F626A64 gives 'objd'. A byte outside printable ASCII shows as a
        // question mark.
        char c = char((code >> shift) & 0xFF);
        s.push_back(c >= 0x20 && c < 0x7F ? c : '?');
    }
    return s + "'";
}

}  // namespace

std::string LayoutIssue::Text() const {
    std::string where = " at byte " + std::to_string(offset);
    switch (problem) {
        case LayoutProblem::truncated: return "layout data cut short" + where;
        case LayoutProblem::badLength: return "bad length of " + CodeText(code) + where;
        case LayoutProblem::tooDeep: return "layout nested too deeply" + where;
        case LayoutProblem::creatorFailed: return "creating " + CodeText(code) + " failed" + where;
        case LayoutProblem::unknownClass: return "no class " + CodeText(code) + where;
        case LayoutProblem::unknownTag: return "unknown tag " + CodeText(code) + where;
    }
    return "layout problem" + where;
}

// Matches by address, so a first that is null or owned elsewhere finds nothing. After the move,
// first still points at the object.
std::unique_ptr<LayoutObject> LayoutReading::TakeFirst() {
    for (auto it = unowned.begin(); it != unowned.end(); ++it)
        if (it->get() == first) {
            std::unique_ptr<LayoutObject> taken = std::move(*it);
            unowned.erase(it);
            return taken;
        }
    return nullptr;
}

LayoutReading ReadObjectsFromLayoutStream(LStream& stream, const LayoutClassRegistry& registry,
                                          LayoutDefaults* defaults) {
    return LayoutReader(stream, registry, defaults).Read();
}

LayoutReading ReadLayoutResourceData(std::span<const uint8_t> resource, const LayoutClassRegistry& registry,
                                     LayoutDefaults* defaults) {
    // The version needs two bytes, and the stream counts in int32_t. Exactly two bytes make a
    // valid empty layout: no failure and a null first.
    if (resource.size() < 2 || resource.size() > size_t(INT32_MAX)) {
        LayoutReading result;
        result.failed = true;
        result.issues.push_back({LayoutProblem::truncated, 0, 0});
        return result;
    }
    std::vector<uint8_t> copy(resource.begin(), resource.end());   // the stream wants a writable buffer
    LDataStream stream(copy.data(), int32_t(copy.size()));
    stream.ReadShort();   // format version
    // The version stays part of the stream, so issue offsets count from the start of the resource
    // and the first tag is at 2.
    return ReadObjectsFromLayoutStream(stream, registry, defaults);
}
