#pragma once
// The base of every selectable sky object, and the registry that makes objects of a class
// id back from a stream or a value list. A selection announces its destruction (10400).
#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/core/lstring.h"
#include "foundation/messaging/broadcaster.h"

class LStream;
class TSituation;
class TValueList;

constexpr int32_t msg_SelectionDying = 10400;

class TSelection : public LBroadcaster {
public:
    TSelection() = default;
    // Sends 10400 (a TSelectionMessage with this object) to the listeners.
    ~TSelection() override;

    virtual uint32_t GetClassId() const { return 'Sele'; }
    virtual std::unique_ptr<TSelection> Clone() const = 0;
    virtual bool IsValid() const { return true; }
    virtual bool IsSameObject(const TSelection& other) const = 0;
    virtual bool IsSolarSystemBody() const { return false; }
    virtual void GetDisplayName(LString& name, TSituation* situation, bool full) const = 0;

    // The class id, then the object's data.
    void WriteToStream(LStream& stream) const;
    virtual void WriteData(LStream& stream) const = 0;
    // The object's keys for index n of a selection list; the class id key first.
    void WriteToValueList(TValueList& list, int32_t n) const;
    virtual void WriteValues(TValueList& list, int32_t n) const = 0;
};

// The key of a value of index n of a selection list: "Selection_<n>" and the suffix.
void MakeSelectionValueKey(int32_t n, const char* suffix, LString& key);

using TSelectionStreamCreator = std::function<std::unique_ptr<TSelection>(LStream&)>;
using TSelectionValueCreator = std::function<std::unique_ptr<TSelection>(const TValueList&, int32_t)>;

void RegisterSelectionClass(uint32_t classId, TSelectionStreamCreator fromStream, TSelectionValueCreator fromValues);
// Null when the class id has no creator.
std::unique_ptr<TSelection> CreateSelectionFromStream(uint32_t classId, LStream& stream);
// The object of index n, by its class id key; null when missing or unknown.
std::unique_ptr<TSelection> ReadRegisteredObjectFromValueList(const TValueList& list, int32_t n);
