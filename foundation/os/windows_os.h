#pragma once
// The operating-system layer: TTavrinOS is what the rest of the program asks of the
// system; TWindowsOS answers it on Win32 (its operations live with the framework, win
// build only), and keeps the few static services shared with the portable code.
#include "foundation/geometry/points_rects.h"
#include <cstdint>

struct DateTimeRecord;
struct SLongDateRec;
class LPane;

class TTavrinOS {
public:
    virtual ~TTavrinOS() = default;
    // One step of a mouse-tracking loop: the pane's local mouse point; state 5 while the
    // button is still down, 2 once it is up. Answers 0.
    virtual int32_t TrackMouseStep(LPane* pane, QDPoint& point, uint16_t& state) = 0;
    virtual int16_t GetPixMapRowBytes(const void* pixMapRowBytesField) = 0;
    virtual void EndEventLoop() = 0;
    virtual void Reserved1() = 0;
    virtual void Reserved2(void* first, void* second) = 0;
    virtual bool CanAlphaBlend();
};

class TWindowsOS : public TTavrinOS {
public:
    int32_t TrackMouseStep(LPane* pane, QDPoint& point, uint16_t& state) override;
    int16_t GetPixMapRowBytes(const void* pixMapRowBytesField) override;
    void EndEventLoop() override;
    void Reserved1() override {}
    void Reserved2(void*, void*) override {}
    bool CanAlphaBlend() override;

    // Alt 0x0100, Shift 0x0200, Ctrl 0x1800, from the keys held now.
    static uint16_t GetModifierFlags();
    // The time of day of source alone: target's year, month, day and day of week become 0.
    static void InitEventRecord(DateTimeRecord& target, const SLongDateRec& source);
};

// The program's one OS object.
TTavrinOS& TheOS();
