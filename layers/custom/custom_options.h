#pragma once
// The option set of one custom catalogue ('CsOp'): shown switch, labels, magnitude limits,
// which of the 50 object types are drawn, whether object images and markers are drawn, and
// the brightness of images and outlines. It answers the catalogue's three commands and the
// markers command of the designated catalogue.
#include <array>
#include <cstdint>
#include <span>

#include "scene/options/magnitude_options.h"
#include "scene/options/option_fields.h"
#include "layers/custom/custom_layer_commands.h"
#include "layers/custom/custom_layer_messages.h"

class TCustomLH;

constexpr uint32_t kCustomOptionsClassId = 'CsOp';
constexpr int16_t kCustomOptionKeysListID = 10112;
constexpr int32_t kCustomOptionsGroup = 4500;

class TCustomOptions : public TMagnitudeOptions {
public:
    static constexpr int32_t kFullBrightness = 0x10000;
    static constexpr int32_t kMostBrightness = 0x20000;   // the slider's top
    static constexpr int16_t kMostLabels = 100;           // the slider's top

    TCustomOptions(int32_t kindId, int32_t group);

    uint32_t GetClassId() const override { return kCustomOptionsClassId; }
    void ReadFromValueList(const TValueList& list) override;
    void WriteToValueList(TValueList& list) const override;
    void ReadFromStream(LStream& stream, int32_t fileVersion) override;
    void WriteToStream(LStream& stream, int32_t fileVersion) const override;
    void GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark, uint16_t& mark,
                          LString& name) override;
    bool HandleCommand(TSituation* situation, int32_t command) override;
    void CopyFrom(const TOptions& other) override;
    void ResetToDefaults() override;
    void SetMagnitudeDefaults() override;
    // The dialog: magnitude panes, the brightness and label sliders, the title and a check
    // box for each named type (the enclosure shrinking to the boxes used).
    void AttachPanes(LView& view) override;
    void UpdatePanes(LView& view) override;
    void ReceiveMessage(TMessage* message) override;
    int16_t GetDialogId() const override { return 1113; }
    static constexpr int32_t kTypeBoxMessage = 6000;

    // More than one of the catalogue's type names is more than its own number.
    bool HasNamedTypes() const;
    // The catalogue's handler has an image folder (no handler: none).
    bool HasImageFolder() const;
    TCustomLH* FindHandler() const;

    int32_t GetBrightness() const { return mBrightness; }
    void SetBrightness(int32_t value);
    int16_t GetLabelCountLimit() const { return mLabelCountLimit; }
    void SetLabelCountLimit(int32_t value);
    bool IsTypeShown(int32_t type) const { return type >= 0 && type < 50 && mTypeShown[size_t(type)]; }
    void SetTypeShown(int32_t type, bool shown);
    bool AreImagesHidden() const { return mHideImages; }
    void SetImagesHidden(bool hidden) { mHideImages = hidden; }
    bool AreMarkersShown() const { return mMarkers; }
    // Stores the switch and tells the listeners (message 20).
    void SetMarkersShown(bool shown);
    // The browser group of the catalogue's type rows, taken when its group row is made.
    int32_t GetRowsGroup() const { return mRowsGroup; }
    void SetRowsGroup(int32_t group) { mRowsGroup = group; }

private:
    // The set's own fields, after the base's and the kind, in stream order (the type
    // switches go in by hand before the images switch).
    static std::span<const TOptionField<TCustomOptions>> Fields();
    void SetIdentityFromKind(int32_t kindId);
    // Markers stay on for a catalogue without images: without them nothing would be drawn.
    void KeepSomethingDrawn();

    int32_t mBrightness = kFullBrightness;
    int16_t mLabelCountLimit = 10;
    std::array<bool, 50> mTypeShown{};
    bool mHideImages = false;
    bool mMarkers = true;
    int32_t mRowsGroup = 0;
};

void RegisterCustomOptionsClass();
