#pragma once
// The rows of the information list: a group that opens and closes (and remembers which),
// one line of an information atom, an object's long description, and an empty spacer.
// Every row deletes itself when its browser removes it.
#include "foundation/core/lstring.h"
#include "panels/browser/browser_item.h"

class TInfoAtom;
class TValueList;

inline constexpr ColumnID kInfoTitleColumn = 0x5469746C;   // 'Titl'
inline constexpr ColumnID kInfoValueColumn = 0x44657363;   // 'Desc'
inline constexpr int16_t kSpacerHeight = 10;

// Where the groups' open states are kept: the program's preferences list while it runs;
// null keeps none.
void SetInfoGroupStateList(TValueList* list);
TValueList* GetInfoGroupStateList();
// The program's own list of the groups' open states: filled from the preferences read at
// the start (and made the list the groups use), written back into the preferences saved.
void LoadInfoGroupStates(const TValueList& preferences);
void SaveInfoGroupStates(TValueList& preferences);
// The key of a group's open state: list 10167 item 33 followed by the title.
void MakeInfoGroupKey(const LString& title, LString& key);

class TInfoGroup : public TDataBrowserItem {
public:
    TInfoGroup(const LString& title, int32_t group) : TDataBrowserItem(true), mGroup(group), mTitle(title) {}
    bool IsContainer() const override { return true; }
    bool DrawRowHilite(const QDRect& rect, bool active, bool& done) override;
    void DrawCell(ColumnID column, int16_t selected, const QDRect& rect) override;
    void ReceiveNotification(int32_t message) override;
    int32_t GetGroup() const { return mGroup; }
    const LStr255& GetTitle() const { return mTitle; }

private:
    int32_t mGroup;
    LStr255 mTitle;
};

class TSingleLineAtomItem : public TDataBrowserItem {
public:
    explicit TSingleLineAtomItem(TInfoAtom* atom) : TDataBrowserItem(true), mAtom(atom) {}
    int32_t AccessCellData(ColumnID column, LString& text, int16_t& fontId, int16_t& truncation,
                           QDRect& textRect) override;
    void GetCellContentRect(const TColumnInfo*, int16_t, QDRect&) override {}
    bool HasCellChanged(ColumnID column) override;
    // One line, or as many as the value needs to show whole in its column.
    int16_t GetRowHeight() const override;
    void DrawCell(ColumnID column, int16_t selected, const QDRect& rect) override;
    TInfoAtom* GetAtom() const { return mAtom; }

private:
    const LStr255& Value() const;
    int16_t ValueWidth() const;

    mutable LStr255 mValue;     // the value text last fetched
    mutable bool mFetched = false;
    mutable int16_t mHeight = 0;
    mutable int16_t mMeasuredWidth = -1;
    mutable LStr255 mMeasuredValue;
    TInfoAtom* mAtom;   // the browser's atom list owns it
};

class TDescriptionItem : public TDataBrowserItem {
public:
    TDescriptionItem(const char* text, int32_t length) : TDataBrowserItem(true), mText(text), mLength(length) {}
    void DrawCell(ColumnID column, int16_t selected, const QDRect& rect) override;
    int16_t GetRowHeight() const override;

private:
    QDRect TextRect() const;

    mutable int16_t mHeight = -1;
    mutable int16_t mMeasuredWidth = -1;
    const char* mText;   // the selection keeps the bytes
    int32_t mLength;
};

class TSpacerItem : public TDataBrowserItem {
public:
    explicit TSpacerItem(int16_t height) : TDataBrowserItem(true), mHeight(height) {}
    int16_t GetRowHeight() const override { return mHeight; }
    bool CanHilite() const override { return false; }

private:
    int16_t mHeight;
};
