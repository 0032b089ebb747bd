#pragma once
// What the option sets of planets, comets, asteroids and Earth satellites share: their
// identity (class, kind, key prefix, dialog and menu commands, pane ids), the dialog command,
// the layer on/off command as an undoable step, the labels command of their menu, and the
// identity set again whenever a stream is read.
#include <cstdint>
#include <span>

#include "scene/options/option_fields.h"
#include "scene/options/options.h"

constexpr int32_t kSolarOptionsGroup = 2000;
constexpr uint16_t kSolarCheckMark = 0x12;

struct TSolarOptionsIdentity {
    uint32_t classId;
    int32_t kindId;
    int16_t nameItem;          // of the option-set names (10092)
    int16_t handlerNameItem;   // of the layer names (10010); 0: the kind's handler names it
    int16_t dialogId;
    int32_t dialogCommand;
    int32_t labelsCommand;     // the second menu command
    int32_t toggleCommand;     // the layer on/off command
    int16_t undoWhileShown;    // of the undo texts (11000)
    int16_t undoWhileHidden;
    int32_t onOffPane;
    int32_t labelsPane;
};

class TSolarSystemOptions : public TLabelOptions {
public:
    explicit TSolarSystemOptions(const TSolarOptionsIdentity& identity);

    uint32_t GetClassId() const override { return mIdentity.classId; }
    int16_t GetDialogId() const override { return mIdentity.dialogId; }
    int32_t GetDialogCommand() const override { return mIdentity.dialogCommand; }
    int32_t GetSecondMenuCommand() const override { return mIdentity.labelsCommand; }
    void GetHandlerName(LString& text) const override;
    // The label part, then the identity again.
    void ReadFromStream(LStream& stream, int32_t fileVersion) override;
    void GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark, uint16_t& mark,
                          LString& name) override;
    bool HandleCommand(TSituation* situation, int32_t command) override;

    const TSolarOptionsIdentity& GetIdentity() const { return mIdentity; }
    int32_t GetLabelsPaneId() const { return mIdentity.labelsPane; }

protected:
    // A message of one of the fields' panes sets its field and redraws the bound scene
    // (true); any other message goes to the label part (false).
    template <class Set>
    bool ReceiveFieldMessage(TMessage* message, std::span<const TOptionField<Set>> fields) {
        if (DyingBroadcaster(message) != nullptr) return false;
        if (!TakeOptionFieldMessage(static_cast<Set&>(*this), *message, fields)) {
            TLabelOptions::ReceiveMessage(message);
            return false;
        }
        RedrawAssociatedScene();
        return true;
    }
    // The label part's record, then (up to version 7) the labels switch once more.
    void WriteLabelPart(LStream& stream, int32_t fileVersion) const;
    void ReadLabelPart(LStream& stream, int32_t fileVersion);
    // The label part's reset with the set enabled: light grey labels and their lightness
    // complement (the planet set sets its own colours after).
    void ResetLabelPart();
    // Sets the identity (kind and name) from the table.
    void ApplyIdentity();

private:
    void ToggleLayer(TSituation* situation);

    TSolarOptionsIdentity mIdentity;
};

// A solar-system set whose own fields follow the label part, all of them in Set::Fields():
// its copy, value-list and stream forms and its pane messages come from the table.
template <class Set>
class TFieldedSolarOptions : public TSolarSystemOptions {
public:
    using TSolarSystemOptions::TSolarSystemOptions;

    void ReadFromValueList(const TValueList& list) override {
        TLabelOptions::ReadFromValueList(list);
        ReadOptionFields(Self(), list, Set::Fields());
    }
    void WriteToValueList(TValueList& list) const override {
        TLabelOptions::WriteToValueList(list);
        WriteOptionFields(Self(), list, Set::Fields());
    }
    void ReadFromStream(LStream& stream, int32_t fileVersion) override {
        ReadLabelPart(stream, fileVersion);
        ReadOptionFields(Self(), stream, fileVersion, Set::Fields());
    }
    void WriteToStream(LStream& stream, int32_t fileVersion) const override {
        WriteLabelPart(stream, fileVersion);
        WriteOptionFields(Self(), stream, fileVersion, Set::Fields());
    }
    void CopyFrom(const TOptions& other) override {
        TLabelOptions::CopyFrom(other);
        if (const auto* o = dynamic_cast<const Set*>(&other)) CopyOptionFields(Self(), *o, Set::Fields());
    }
    void ReceiveMessage(TMessage* message) override { ReceiveFieldMessage(message, Set::Fields()); }

private:
    Set& Self() { return static_cast<Set&>(*this); }
    const Set& Self() const { return static_cast<const Set&>(*this); }
};
