#pragma once
// The option-set base: one set of display settings of a layer kind or of the situation.
// Sets are copied between a situation's layers and their handlers, saved with documents
// (value-list keys and stream form) and answer the menu commands of their kind.
#include <cstdint>
#include <vector>

#include "foundation/core/lstring.h"
#include "foundation/messaging/broadcaster.h"

class LStream;
class TSituation;
class TValueList;

constexpr int32_t msg_OptionsEnabledChanged = 13000;
constexpr int32_t msg_LabelsShownChanged = 21;
constexpr int16_t kOptionKeysListID = 10092;   // item 1: the shown switch's key suffix

class TOptions : public LBroadcaster, public LListener {
public:
    explicit TOptions(int32_t group = 0);
    ~TOptions() override;
    TOptions(const TOptions&) = delete;
    TOptions& operator=(const TOptions&) = delete;

    // Base persistence: the shown switch. Subclasses call the base first.
    virtual void ReadFromValueList(const TValueList& list);
    virtual void WriteToValueList(TValueList& list) const;
    virtual uint32_t GetClassId() const { return 'Opts'; }
    virtual void ReadFromStream(LStream& stream, int32_t fileVersion);
    virtual void WriteToStream(LStream& stream, int32_t fileVersion) const;
    void ReceiveMessage(TMessage* message) override {}
    virtual int16_t GetDialogId() const { return 0x7FFF; }
    // The base disables every command and handles none.
    virtual void GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                  uint16_t& mark, LString& name);
    virtual bool HandleCommand(TSituation* situation, int32_t command);
    // Copies the base values from a set of the same kind.
    virtual void CopyFrom(const TOptions& other);
    virtual void ResetToDefaults();

    bool IsEnabled() const { return mEnabled; }
    // Broadcasts 13000 when the switch changes.
    void SetEnabled(bool on);

    // The set's name followed by an item of a string list.
    void MakeKey(int16_t listID, int16_t item, LString& key) const;
    void SetIdentity(int32_t id, const LString& name);
    int32_t GetId() const { return mId; }
    const LString& GetName() const { return mName; }
    int32_t GetGroup() const { return mGroup; }

private:
    int32_t mGroup;
    int32_t mId = 0;
    LStr255 mName;
    bool mEnabled = true;
};

// The option sets of a situation, first its own, then each layer's; owns none of them.
using TOptionsList = std::vector<TOptions*>;

// An option set with labels: the shown switch of the labels on top of the base.
class TLabelOptions : public TOptions {
public:
    explicit TLabelOptions(int32_t group = 0) : TOptions(group) {}
    uint32_t GetClassId() const override { return 'LOpt'; }
    void ReadFromValueList(const TValueList& list) override;
    void WriteToValueList(TValueList& list) const override;
    void ReadFromStream(LStream& stream, int32_t fileVersion) override;
    void WriteToStream(LStream& stream, int32_t fileVersion) const override;
    void CopyFrom(const TOptions& other) override;

    bool AreLabelsShown() const { return mLabelsShown; }
    // Stores the switch and tells the listeners (21).
    void SetLabelsShown(bool shown);

private:
    bool mLabelsShown = true;
};
