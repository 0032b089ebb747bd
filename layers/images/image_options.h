#pragma once
// What the image layer of one image list draws: pictures, outlines, symbols and labels,
// and how strongly the pictures show. Each list kind has its own sets.
#include <cstdint>
#include <span>

#include "foundation/values/rgb_color.h"
#include "scene/options/option_fields.h"
#include "scene/options/options.h"

class TImageLH;

constexpr uint32_t kImageOptionsClassId = 'MeOp';
constexpr int32_t kImageOptionsGroup = 4000;
constexpr int16_t kImageOptionKeysListID = 10103;
constexpr int16_t kImageOptionsLayout = 1101;

class TImageOptions : public TLabelOptions {
public:
    // The registry's maker: no identity until read.
    TImageOptions();
    explicit TImageOptions(int32_t kind);

    uint32_t GetClassId() const override { return kImageOptionsClassId; }
    void ReadFromValueList(const TValueList& list) override;
    void WriteToValueList(TValueList& list) const override;
    void ReadFromStream(LStream& stream, int32_t version) override;
    void WriteToStream(LStream& stream, int32_t version) const override;
    void AttachPanes(LView& view) override;
    void UpdatePanes(LView& view) override;
    void ReceiveMessage(TMessage* message) override;
    int16_t GetDialogId() const override { return kImageOptionsLayout; }
    void GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark, uint16_t& mark,
                          LString& name) override;
    bool HandleCommand(TSituation* situation, int32_t command) override;
    void CopyFrom(const TOptions& other) override;
    void ResetToDefaults() override;

    // The set's identity for a list kind.
    void SetKind(int32_t kind);

    // The set's fields, after the base's, in stream order (the spare shorts, the kind and the
    // label limit's short go in by hand).
    static std::span<const TOptionField<TImageOptions>> Fields();

    int32_t labelLimit = 14;
    bool labelNames = true;
    bool labelTexts = true;
    bool symbols = false;
    bool pictures = true;
    int32_t spareCount = 3;
    int32_t pictureOpacity = 58982;
    bool outlines = true;
    bool fill = true;
    TRGBColor outlineColour{0x7777, 0x7777, 0x7777};
    TRGBColor fillColour{0x3333, 0, 0};
    TRGBColor secondOutlineColour{0, 0, 0};
    TRGBColor secondFillColour{0, 0, 0};

private:
    // The image editor's commands: 8012 a new image of the single selected object (the
    // main list only), 8013 the single selected image of this list while no editor is open.
    bool EditorCommandStatus(TSituation* situation, int32_t command, bool& enabled) const;
    bool HandleEditorCommand(TSituation* situation, int32_t command, TImageLH& handler);

    // Values from files: the opacity inside 0..65535, the label limit not below 0.
    void ClampValues();
};

