#pragma once
// The background layer's option set ('BaOp'): whether the sky follows the daylight (and
// draws its brighter band along the horizon), and which of two light-pollution presets
// tints the night sky and limits its magnitude. It answers the daylight command (5002,
// Ctrl+D) and the three light-pollution commands (5015 none, 5016 mild, 5017 strong), each
// one undoable step.
#include <cstdint>
#include <span>

#include "foundation/values/rgb_color.h"
#include "layers/layer_commands.h"
#include "layers/layer_messages.h"
#include "scene/options/option_fields.h"
#include "scene/options/options.h"

constexpr int32_t kBackgroundLayerKind = 1000;

class TBackgroundOptions : public TOptions {
public:
    static constexpr TRGBColor kStrongColour{5000, 3000, 1000};
    static constexpr int16_t kStrongMagnitude = 300;
    static constexpr TRGBColor kMildColour{2000, 1000, 0};
    static constexpr int16_t kMildMagnitude = 450;

    TBackgroundOptions();
    ~TBackgroundOptions() override;

    uint32_t GetClassId() const override { return FourCC("BaOp"); }
    void ReadFromValueList(const TValueList& list) override;
    void WriteToValueList(TValueList& list) const override;
    void ReadFromStream(LStream& stream, int32_t fileVersion) override;
    void WriteToStream(LStream& stream, int32_t fileVersion) const override;
    // The sky panel's daylight control (20200: 1 on) and light-pollution control (20201:
    // 1 none, 2 mild, 3 strong). With a preset chosen, the panel's magnitude panes are
    // disabled.
    void AttachPanes(LView& view) override;
    void UpdatePanes(LView& view) override;
    void ReceiveMessage(TMessage* message) override;
    void GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark, uint16_t& mark,
                          LString& name) override;
    bool HandleCommand(TSituation* situation, int32_t command) override;
    void CopyFrom(const TOptions& other) override;
    // The defaults, with the set itself disabled.
    void ResetToDefaults() override;

    bool IsDaylight() const { return mDaylight; }
    // Stores the switch and tells the listeners (13000).
    void SetDaylight(bool on);
    // Sets the switch as one undoable step of the situation (undo text list 11000, item).
    void SetDaylightUndoably(TSituation& situation, bool on, int16_t undoItem);
    bool IsDaylightBand() const { return mDaylightBand; }
    void SetDaylightBand(bool on) { mDaylightBand = on; }
    bool IsStrongPollution() const { return mStrong; }
    bool IsMildPollution() const { return mMild; }
    // The choice as its command: 5016 mild, else 5017 strong, else 5015.
    int32_t GetPollutionCommand() const;
    // Both switches off, then the one the command names on (none for 5015).
    void SetPollutionCommand(int32_t command);
    const TRGBColor& GetStrongColour() const { return mStrongColour; }
    int16_t GetStrongMagnitude() const { return mStrongMagnitude; }
    const TRGBColor& GetMildColour() const { return mMildColour; }
    int16_t GetMildMagnitude() const { return mMildMagnitude; }

    // The set's fields, after the base's.
    static std::span<const TOptionField<TBackgroundOptions>> Fields();

private:

    bool mDaylight = true;
    bool mDaylightBand = true;
    bool mStrong = false;
    TRGBColor mStrongColour = kStrongColour;
    int16_t mStrongMagnitude = kStrongMagnitude;
    bool mMild = false;
    TRGBColor mMildColour = kMildColour;
    int16_t mMildMagnitude = kMildMagnitude;
};
