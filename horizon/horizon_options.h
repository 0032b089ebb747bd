#pragma once
// The horizon option set: whether the ground and horizon are shown, how the ground covers
// what lies below the horizon, what stands around the observer (plain ground, a panorama
// picture or the location's scenery) and four drawing switches. The planet layer's handler
// keeps two (current and scratch) and each planet layer one, which the ground drawing reads
// every frame. It also answers the horizon commands.
#include <cstdint>
#include <span>

#include "foundation/core/lstring.h"
#include "horizon/horizon_commands.h"
#include "scene/options/option_fields.h"
#include "scene/options/options.h"

constexpr uint32_t kHorizonOptionsClassId = 'HoOp';
constexpr int32_t kHorizonOptionsKind = 10001;
constexpr int16_t kHorizonKeysListID = 10095;   // keys 1-7, default panorama names 8 and 9
constexpr int16_t kHorizonDialogId = 1106;

// What stands around the observer.
enum : uint8_t { kHorizonSourceNone = 0, kHorizonSourcePanorama = 1, kHorizonSourceScenery = 2 };

class THorizonOptions : public TOptions {
public:
    THorizonOptions();
    ~THorizonOptions() override;

    void ReadFromValueList(const TValueList& list) override;
    void WriteToValueList(TValueList& list) const override;
    uint32_t GetClassId() const override { return kHorizonOptionsClassId; }
    void ReadFromStream(LStream& stream, int32_t version) override;
    void WriteToStream(LStream& stream, int32_t version) const override;
    void ReceiveMessage(TMessage* message) override;
    // The panel's panes: listened to, and set from the fields (the popups filled with the
    // ground's panoramas and the sceneries).
    void AttachPanes(LView& view) override;
    void UpdatePanes(LView& view) override;
    int16_t GetDialogId() const override { return kHorizonDialogId; }
    void GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark, uint16_t& mark,
                          LString& name) override;
    bool HandleCommand(TSituation* situation, int32_t command) override;
    int32_t GetDialogCommand() const override { return cmd_HorizonOptions; }
    void GetHandlerName(LString& text) const override;
    void CopyFrom(const TOptions& other) override;
    void ResetToDefaults() override;

    // 0 only the horizon line, objects below it stay; 1 filled ground that hides what lies
    // below the horizon; 2 filled ground drawn early, everything later shows over it.
    uint8_t GetGroundMode() const;

    // The set's fields, after the base's, in stream order (the panorama name follows them).
    static std::span<const TOptionField<THorizonOptions>> Fields();

    uint8_t groundStyle = 1;
    uint8_t horizonSource = kHorizonSourcePanorama;
    bool showCompassLabels = true;
    bool showSceneryPictures = true;
    bool showSunReflection = true;
    bool picturesIgnoreDaylight = false;
    LStr255 panoramaName;

private:
    void ToggleHorizon(TSituation* situation);
    // The panes whose messages need the panel or the scene: the shown box and the two
    // popups; false for any other.
    bool ReceivePanelMessage(TMessage* message);
    // The sending pane's panel shows the fields again (values and which panes are enabled).
    void RefreshPanelOf(TMessage* message);
};

// The panes of the horizon options panel: their ids are the messages they send.
enum : int32_t {
    kHorizonShownPane = 20300,
    kSceneryPopupPane = 20301,
    kSourceNonePane = 20302,
    kSourceSceneryPane = 20303,
    kGroundStyle1Pane = 20304,
    kGroundStyle0Pane = 20305,
    kGroundStyle2Pane = 20306,
    kCompassLabelsPane = 20307,
    kSceneryPicturesPane = 20308,
    kSunReflectionPane = 20309,
    kPicturesDaylightPane = 20310,
    kSourcePanoramaPane = 20312,
    kPanoramaPopupPane = 20313,
};

// Asked before the horizon is switched on in a view that is not in the local horizon
// frame: true when the user agrees to turn the view to it.
bool AskToTurnToLocalHorizon();

// The ground drawing's horizon options of a planet layer (null when it has none).
class TPlanetLayerLinks;
THorizonOptions* HorizonOptionsOf(const TPlanetLayerLinks* layer);

// Registers the option set's class id, so that the planet layers and documents can make it.
void RegisterHorizonOptionsClass();
// A horizon option set's ground mode; 0 for any other set (for the scene services).
uint8_t GroundModeOf(const TOptions& options);
