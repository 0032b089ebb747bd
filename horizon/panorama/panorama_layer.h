#pragma once
// A panorama layer: one chosen panorama of its own list laid on the sky of every scene (the
// Milky Way, for one), fading with the brightness of the sky and as the view zooms in, and
// hidden for an observer far from the Sun. Its handler comes from a layer description in
// the data folders; the options choose the panorama and its brightness.
#include <cstdint>
#include <memory>
#include <span>

#include "foundation/core/lstring.h"
#include "scene/layers/layer.h"
#include "scene/options/option_fields.h"
#include "scene/options/options.h"

class TPanorama;
class TPanoramaList;
class TValueList;
class TLHList;

constexpr uint32_t kPanoramaOptionsClassId = 'MWOp';
constexpr int32_t kMilkyWayKind = 2000;
constexpr int16_t kPanoramaLayerKeysListID = 10096;
// The options dialog of every panorama layer, in every edition.
constexpr int16_t kPanoramaOptionsLayout = 1107;
// The dialog's panes: the panorama popup, the brightness slider and the fade box.
constexpr int32_t kPanoramaLayerBrightnessPane = 20351;
constexpr int32_t kPanoramaLayerPopupPane = 20352;
constexpr int32_t kPanoramaLayerFadePane = 20353;

// What the layer draws with: the opacity offset for the sky's limiting magnitude
// (hundredths), the brightness offset, and the fade as the horizontal field (radians)
// nears the fade angle (degrees).
double PanoramaOpacityOffset(int32_t limitingMagnitude, double brightnessOffset, bool fade, double fieldRadians,
                             double fadeAngleDegrees, double panoramaOpacity);
// Shown: enabled, a sky above magnitude 1, within 200 light-years, wider than the fade angle.
bool IsPanoramaLayerShown(bool enabled, int32_t limitingMagnitude, double observerDistanceAU, bool fade,
                          double fadeAngleDegrees, double fieldRadians);

class TPanoramaOptions : public TOptions {
public:
    TPanoramaOptions();
    TPanoramaOptions(int32_t kind, const LString& name);

    void ReadFromValueList(const TValueList& list) override;
    void WriteToValueList(TValueList& list) const override;
    uint32_t GetClassId() const override { return kPanoramaOptionsClassId; }
    void ReadFromStream(LStream& stream, int32_t version) override;
    void WriteToStream(LStream& stream, int32_t version) const override;
    void GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark, uint16_t& mark,
                          LString& name) override;
    bool HandleCommand(TSituation* situation, int32_t command) override;
    int16_t GetDialogId() const override { return kPanoramaOptionsLayout; }
    // The dialog: the popup lists the handler's panoramas, the slider shows the brightness
    // offset added to the chosen panorama's own opacity, the box the fade on zoom.
    void AttachPanes(LView& view) override;
    void UpdatePanes(LView& view) override;
    void ReceiveMessage(TMessage* message) override;
    void GetTitle(LString& text) const override;
    void CopyFrom(const TOptions& other) override;
    void ResetToDefaults() override;

    // The handler's list of the set's kind, or null.
    TPanoramaList* GetPanoramaList() const;
    // The chosen panorama (the first when the name matches none), or null without a list;
    // index, when asked for, the name's place in the list or -1.
    TPanorama* GetSelectedPanorama(int32_t* index = nullptr) const;
    // The chosen panorama's own opacity, 0 without one.
    double GetSelectedOpacity() const;

    // The set's fields, after the base's, in stream order (the panorama's name goes in by
    // hand before the brightness offset).
    static std::span<const TOptionField<TPanoramaOptions>> Fields();

    bool fadeOnZoom = true;
    // Degrees, inside (0, 20): the fade divides by 20 less it.
    double fadeAngle = 0.2;
    LStr255 panoramaName;
    double brightnessOffset = 0.0;
};

class TPanoramaLH : public TLayerHandler {
public:
    // From a layer description (null: kind 0, no list).
    explicit TPanoramaLH(const TValueList* description);
    ~TPanoramaLH() override;

    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override;
    // The name trimmed of blanks, tabs and line ends.
    void GetTrimmedName(LString& out) const;
    TPanoramaList* GetPanoramaList() const { return mList.get(); }

private:
    std::unique_ptr<TPanoramaList> mList;
};

class TPanoramaLayer : public TLayer {
public:
    TPanoramaLayer(TSituation* situation, TPanoramaLH* handler);
    void Draw(TScene* scene, intptr_t argument, bool interactive) override;
    bool IsShown() const override;
    TPanoramaOptions& PanoramaOptions() const { return static_cast<TPanoramaOptions&>(*GetOptions()); }

private:
    // The horizontal field of the scene the layer last drew in, radians.
    double LastFieldOfView() const;

    TPanoramaLH* mHandler;
};

// The situation's sky magnitude in hundredths (32767 when nothing limits it).
int32_t PanoramaLimitingMagnitude(TSituation* situation);

// A handler for a layer description whose type names the panorama layer; null (after a
// start-up message for a kind of 0 or one already taken) otherwise.
std::unique_ptr<TLayerHandler> MakePanoramaHandler(const TValueList& description, const TLHList& list);
// Registers the option set's class.
void InstallPanoramaLayers();
