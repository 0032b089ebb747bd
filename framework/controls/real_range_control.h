#pragma once
// What an owner below the panels sees of the program's real-valued slider: a single value
// (the high one) or a low-high range, between a minimum and a maximum. The slider itself
// lives with the panels; owners on lower floors reach it through this face, find it by
// pane id and listen to it as a broadcaster.

class LRealRangeControl {
public:
    virtual ~LRealRangeControl() = default;

    // True when the control shows a low thumb (a range); a single value is the high one.
    virtual bool HasLowValue() const = 0;
    virtual double GetLowValue() const = 0;
    virtual double GetHighValue() const = 0;
    virtual double GetMaximum() const = 0;
    // True while a thumb is being dragged; the value announced on release comes after.
    virtual bool IsDragging() const = 0;
    virtual void SetMinimum(double value) = 0;
    virtual void SetMaximum(double value) = 0;
    // Neither setter announces; writeField also writes the linked text field.
    virtual void SetLowValue(double value, bool writeField) = 0;
    virtual void SetHighValue(double value, bool writeField) = 0;
};
