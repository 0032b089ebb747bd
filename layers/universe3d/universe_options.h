#pragma once
// T3dOptions ('3dOp'): the option set of the three-dimensional universe layer: labels and
// how many, how objects are named, sized and tinted, the construction aids, and the object
// filter with its highlight. The universe handler's three commands (show, options,
// labels) are answered here.
#include <cstdint>
#include <span>

#include "layers/universe3d/object_filter.h"
#include "layers/universe3d/object_record.h"
#include "scene/options/option_fields.h"
#include "scene/options/options.h"

constexpr int32_t kUniverseLayerKind = 2500;
constexpr int32_t kUniverseOptionsGroup = 4000;
constexpr int16_t kUniverseOptionsLayout = 1128;   // the same in every edition

class T3dLayerHandler;

class T3dOptions : public TLabelOptions {
public:
    explicit T3dOptions(int32_t kind);
    ~T3dOptions() override;

    uint32_t GetClassId() const override { return '3dOp'; }
    void ReadFromValueList(const TValueList& list) override;
    void WriteToValueList(TValueList& list) const override;
    void ReadFromStream(LStream& stream, int32_t version) override;
    void WriteToStream(LStream& stream, int32_t version) const override;
    void GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark, uint16_t& mark,
                          LString& name) override;
    bool HandleCommand(TSituation* situation, int32_t command) override;
    int32_t GetDialogCommand() const override;
    int32_t GetSecondMenuCommand() const override;
    void CopyFrom(const TOptions& other) override;
    void ResetToDefaults() override;
    // The options page: each pane shows and takes its field (the lists edit the filter).
    int16_t GetDialogId() const override;
    void AttachPanes(LView& view) override;
    void UpdatePanes(LView& view) override;
    void ReceiveMessage(TMessage* message) override;

    // The picture factor: 1 at the default offset, 0 .. 3.
    double GetMagnitudeOffsetFactor() const;

    T3dObjectArrayFilter& GetFilter() { return mFilter; }
    const T3dObjectArrayFilter& GetFilter() const { return mFilter; }

    // The set's fields, after the base's and the kind, in stream order (the filter follows).
    static std::span<const TOptionField<T3dOptions>> Fields();

    double brightness = 5.0;
    int32_t greatestLabelCount = 12;
    bool imageSwitch = true;
    double sizeScale = 1.0;
    double magnitudeOffset = -1.5;
    bool originCube = false;
    bool cellAxes = false;
    bool attributeNames = true;
    bool attributeBoxes = false;
    bool distanceFont = true;
    uint8_t nameStyle = kShowCommonName;   // never copied or saved
    double tintSaturation = 1.0;

private:
    // A slider's or box's value into its field; false for panes that are not these.
    bool TakePaneValue(const TMessage& message);
    void SetIdentityFromKind(int32_t kind);
    void Changed();
    // The universe handler of this set's kind, or null.
    T3dLayerHandler* FindHandler() const;

    T3dObjectArrayFilter mFilter;
};

void Register3dOptionsClass();
