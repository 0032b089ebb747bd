#pragma once
// TColumnInfo: one column of a data browser: its id, header title, width and limits, and
// how its cells behave. The browser owns it once added.
#include "foundation/core/lstring.h"
#include <cstdint>

class TDataBrowser;
using ColumnID = uint32_t;

class TColumnInfo {
public:
    TColumnInfo(ColumnID id, const LString& title, int16_t minWidth, int16_t maxWidth, int16_t width, bool sortable,
                int16_t justification, bool checkbox, bool spansDisabled);

    // The stored width, plus the outline's indentation while the browser widens its outline
    // column by the levels shown.
    int16_t GetWidth() const;
    // Takes that extra off before storing; a change resizes and redraws the browser.
    void SetWidth(int16_t width);

    ColumnID GetID() const { return mID; }
    const LStr255& GetTitle() const { return mTitle; }
    int16_t GetMinWidth() const { return mMinWidth; }
    int16_t GetMaxWidth() const { return mMaxWidth; }
    int16_t GetStoredWidth() const { return mWidth; }
    bool IsSortable() const { return mSortable; }
    bool IsFixed() const { return mMinWidth == mMaxWidth; }
    int16_t GetJustification() const { return mJustification; }
    bool IsCheckbox() const { return mCheckbox; }
    bool SpansDisabled() const { return mSpansDisabled; }
    bool IsFirst() const { return mIsFirst; }
    TDataBrowser* GetBrowser() const { return mBrowser; }
    void SetBrowser(TDataBrowser* browser) { mBrowser = browser; }
    void SetFirst(bool first) { mIsFirst = first; }

private:
    int16_t OutlineExtra() const;

    ColumnID mID;
    bool mSpansDisabled;
    LStr255 mTitle;
    int16_t mMinWidth;
    int16_t mMaxWidth;
    bool mSortable;
    int16_t mJustification;
    bool mCheckbox;
    TDataBrowser* mBrowser = nullptr;
    bool mIsFirst = false;
    int16_t mWidth;
};
