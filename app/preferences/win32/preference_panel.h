#pragma once
// TPrefPanel ('PrfP'): one page of the preferences window. It knows every pane id a page may
// hold; at creation it shows the stored value in each pane it finds and listens to it, and
// each change is stored at once into the object that owns the setting.
#include "foundation/messaging/broadcaster.h"
#include "framework/views/view.h"
#include <cstdint>

inline constexpr uint32_t kPrefPanelClassID = 0x50726650;   // 'PrfP'

class LPane;

class TPrefPanel : public LView, public LListener {
public:
    explicit TPrefPanel(LStream* stream);
    ~TPrefPanel() override;

    void OnCreationComplete() override;
    void ReceiveMessage(TMessage* message) override;

    // Switches the sound set to the popup's item.
    void ChooseSound(int16_t item);
    // The compass name of the default view's azimuth in 'AziV'.
    void UpdateAzimuthCaption();
    // The star colour model's brightness, contrast and colour strength in their sliders.
    void SetStarColourSliders();

    LPane* GetPreview() const { return mPreview; }

private:
    void FillPreferencePanes();
    void FillPlanetPanes();
    void FillNumberPanes();
    void FillSliderPanes();
    void FillOtherPanes();
    // The update check, the image server and night vision.
    void FillOnlinePanes();
    // Each true when the message was its kind's.
    bool StoreSwitch(int32_t pane, intptr_t value);
    bool StoreNumber(int32_t pane);
    bool StoreSlider(int32_t pane, TMessage& message);
    bool StoreOther(int32_t pane, intptr_t value, TMessage& message);
    bool StoreOnline(int32_t pane, intptr_t value);
    void StarRedraw(TMessage& message);

    LPane* mPreview = nullptr;   // 'Demo', not owned
};

// The process-wide switch the help buttons read: on, help pages come from the online address.
bool GetOnlineHelpFlag();
void SetOnlineHelpFlag(bool on);
