#pragma once
// Information atoms: one titled line of what an object, a place or the view tells about
// itself. Producers append atoms to a list that its holder owns; the information list sorts
// them by id (a new block wherever id / 100 changes) and groups them, and choice lists sort
// them by title.
#include <cstdint>

#include "foundation/containers/comparator.h"
#include "foundation/core/lstring.h"
#include "foundation/values/rgb_color.h"

class TClockScene;

class TInfoAtom {
public:
    TInfoAtom(int32_t id, int32_t group, const LString& title) : mTitle(title), mId(id), mGroup(group) {}
    virtual ~TInfoAtom() = default;
    TInfoAtom(const TInfoAtom&) = delete;
    TInfoAtom& operator=(const TInfoAtom&) = delete;

    virtual void GetTitle(LString& text) const { text.Assign(mTitle); }
    // The value with the view the list belongs to as context; the base leaves text alone.
    virtual void GetValueText(LString& text, TClockScene* context) const {}
    // The value can change while it is shown: the list asks again on every refresh.
    virtual bool IsDynamic() const { return false; }

    int32_t GetId() const { return mId; }
    int32_t GetGroup() const { return mGroup; }

private:
    LStr255 mTitle;
    int32_t mId;
    int32_t mGroup;
};

class TStaticAtom : public TInfoAtom {
public:
    TStaticAtom(int32_t id, int32_t group, const LString& title, const LString& value)
        : TInfoAtom(id, group, title), mValue(value) {}
    void GetValueText(LString& text, TClockScene*) const override { text.Assign(mValue); }

private:
    LStr255 mValue;
};

// A row of a choice list: its check box, and values the list's owner keeps with it.
class TChooserAtom : public TInfoAtom {
public:
    TChooserAtom(int32_t id, int32_t group, const LString& title, bool chosen, bool flag, int16_t number,
                 const TRGBColor* colour)
        : TInfoAtom(id, group, title), mChosen(chosen), mNumber(number), mFlag(flag) {
        if (colour != nullptr) mColour = *colour;
    }

    bool IsChosen() const { return mChosen; }
    void SetChosen(bool chosen) { mChosen = chosen; }
    int16_t GetNumber() const { return mNumber; }
    const TRGBColor& GetColour() const { return mColour; }
    bool GetFlag() const { return mFlag; }

private:
    bool mChosen;
    int16_t mNumber;
    TRGBColor mColour;
    bool mFlag;
};

// Elements are atom pointers, as the lists hold them.
class TInfoAtomComparator : public LComparator {
public:
    // By id, ascending; ids far apart cannot overflow the answer.
    static int32_t CompareElements(const TInfoAtom* a, const TInfoAtom* b);
    int32_t Order(const void* a, const void* b, uint32_t sizeA, uint32_t sizeB) const override;
    std::unique_ptr<LComparator> Duplicate() const override;
    static TInfoAtomComparator& Get();
};

class TInfoAtomTitleComparator : public LComparator {
public:
    // By title, upper-cased, byte by byte: a prefix first; -1, 0 or 1.
    static int32_t CompareElements(const TInfoAtom* a, const TInfoAtom* b);
    int32_t Order(const void* a, const void* b, uint32_t sizeA, uint32_t sizeB) const override;
    std::unique_ptr<LComparator> Duplicate() const override;
    static TInfoAtomTitleComparator& Get();
};
