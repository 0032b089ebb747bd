/*
 * Ties each comet option to its stored key and, where it has one, its dialog pane through a single
 * table. Construction, reset and dialog messages all run over that table, so a new option needs an
 * entry there to take part in them. The tail factor is derived from two of the options on request.
 */
#include "solarsystem/options/comet_options.h"

#include <algorithm>
#include <array>

#include "scene/options/option_pane_messages.h"

namespace {
constexpr int16_t kCometKeys = 10099;
}  // namespace

const TSolarOptionsIdentity TCometOptions::kIdentity{'CmOp', kCometKind, 13, 12, 1100, 5106, 5126, 5206, 52, 51, 20800, 20820};

std::span<const TOptionField<TCometOptions>> TCometOptions::Fields() {
    using S = TCometOptions;
    static const std::array<TOptionField<S>, 4> fields{{
        {&S::showTailPictures, {.listID = kCometKeys, .item = 1, .defaultValue = 1, .paneId = kTailPicturesPane,
                                .pane = TOptionPane::kCheckBox}},
        {&S::savedLong2, {.listID = kCometKeys, .item = 2, .defaultValue = 3}},
        {&S::tailBrightness, {.listID = kCometKeys, .item = 3, .defaultValue = 65536, .paneId = kTailBrightnessPane,
                              .pane = TOptionPane::kTruncatedSlider}},
        {&S::labelFaintComets, {.listID = kCometKeys, .item = 4, .versions = FromVersion(21),
                                .paneId = kLabelFaintPane, .pane = TOptionPane::kCheckBox}},
    }};
    return fields;
}

TCometOptions::TCometOptions() : TFieldedSolarOptions(kIdentity) {
    ResetLabelPart();
    ResetOptionFields(*this, Fields());
}

void TCometOptions::ResetToDefaults() {
    ResetLabelPart();
    SetLabelsShown(false);   // a reset tells the labels switch twice, the constructor once
    ResetOptionFields(*this, Fields());
}

double TCometOptions::GetTailFactor() const {
    if (!showTailPictures || tailBrightness <= 0) return 0.0;
    // Scales so that 65536 would be 1.0: 32768 gives 0.5, while the default of 65536 is first cut
    // to 65036 and gives about 0.992.
    return double(std::min(tailBrightness, kBrightestTail)) / 65536.0;
}

void TCometOptions::ReceiveMessage(TMessage* message) {
    // The picture panes are enabled with the pictures.
    const bool pictures = message->GetNumber() == kTailPicturesPane;
    // The field message is handled first, so that showTailPictures already holds the new choice
    // when the pane group is enabled or disabled by it.
    if (!ReceiveFieldMessage(message, Fields()) || !pictures) return;
    EnablePaneBesideSender(*message, kPicturePanesGroup, showTailPictures);
}
