#pragma once
// The developer's tuning window: nine sliders and four check boxes whose every change is
// kept in the program-wide tuning record and makes the current scene redraw. The record
// outlives the window, so reopening it shows the last values. At most one window exists;
// TGizmoFloater::Current() finds it.
#include "foundation/messaging/broadcaster.h"
#include "framework/windows/window.h"
#include <array>
#include <cstdint>

struct TTuningSlider {
    bool range = false;   // two thumbs: low and high
    double minimum = 0.0;
    double low = 0.0;
    double high = 0.0;
    double maximum = 0.0;
};

struct TTuningRecord {
    static constexpr int kSliderCount = 9;
    static constexpr int kCheckBoxCount = 4;
    std::array<TTuningSlider, kSliderCount> sliders;
    std::array<bool, kCheckBoxCount> checks{};

    // Two range sliders from -20 to 20 at -10..10, seven single ones from 0 to 20 at 10,
    // all boxes off.
    static TTuningRecord Initial();
};

// The program's tuning record, kept for the whole run.
TTuningRecord& TuningRecord();

class TGizmoFloater : public LWindow, public LListener {
public:
    static constexpr uint32_t kClassID = 0x47697A6D;   // 'Gizm'
    static constexpr int16_t kLayoutID = 1520;           // the window and its listener list

    explicit TGizmoFloater(LStream* stream);
    ~TGizmoFloater() override;

    static TGizmoFloater* Current();
    static void RegisterClass();

    void OnCreationComplete() override;
    void SetupControls();
    void ListenToMessage(TMessage* message);
    void ReceiveMessage(TMessage* message) override { ListenToMessage(message); }

    // Pane ids: 'Sli1' .. 'Sli9' and 'che1' .. 'che4'.
    static PaneIDT SliderID(int index);
    static PaneIDT CheckBoxID(int index);
};
