#pragma once
// TStateListView: a grey list of catalogue attributes, each row an on/off icon and the
// attribute's name; the on/off state lives in a state list the creator gives. A click on
// a row's box switches its value, a double click takes the view to the attribute's place
// when the list has a scene. TFamilyListView adds groups: a group row is on when all
// its members are, and switching it switches them all. A list without its state list
// draws nothing and takes no click.
#include "framework/tables/gray_table_view.h"
#include <memory>

class TNembraAttribute;
class TScene;
class TStateList;

class TStateListView : public TGrayTableView {
public:
    explicit TStateListView(LStream* stream);
    ~TStateListView() override;

    void OnClick(SMouseDownEvent& event) override;
    void DrawContent() override;
    void DrawCellContent(const SCellPos& cell, const QDRect& rect, bool selected) override;
    void GetRowColour(const SCellPos& cell, bool selected, TRGBColor& colour) override;

    virtual bool IsItemOn(const TNembraAttribute& attribute);
    virtual void ToggleItem(const TNembraAttribute& attribute);
    virtual int16_t GetItemIndent(const TNembraAttribute& attribute);

    void SetStateList(TStateList* list) { mStateList = list; }
    TStateList* GetStateList() const { return mStateList; }
    void SetScene(TScene* scene) { mScene = scene; }
    void SetNameFlag(bool on) { mNameFlag = on; }

    // The attribute of a row; null when the row has none.
    const TNembraAttribute* AttributeAt(const SCellPos& cell) const;

protected:
    TStateList* mStateList = nullptr;
    TScene* mScene = nullptr;
    bool mNameFlag = false;
};

class TFamilyListView : public TStateListView {
public:
    explicit TFamilyListView(LStream* stream);

    bool IsItemOn(const TNembraAttribute& attribute) override;
    void ToggleItem(const TNembraAttribute& attribute) override;
    int16_t GetItemIndent(const TNembraAttribute& attribute) override;
};

// Layout creators: 'AtLi' a state list, 'FaLi' a family list (the view record only).
std::unique_ptr<LayoutObject> CreateStateListView(LStream& stream);
std::unique_ptr<LayoutObject> CreateFamilyListView(LStream& stream);
