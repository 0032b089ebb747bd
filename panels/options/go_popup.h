#pragma once
// TGoPopupHelper: the popup of a group row's arrow in the options panel. It lists the saved
// documents and view-option files of the group's folder inside the Go folder (named by the
// group's order number, '_' and its title) under a greyed heading, and applies the chosen
// one to the document of the group's situation as one undoable step.
#include <vector>

#include "foundation/core/lstring.h"
#include "panels/popup_helper.h"
#include "scene/menus/go_menu.h"

class TOptionItem;
class TSituation;

inline constexpr int32_t kGoPopupHeadingCommand = 878;
inline constexpr int32_t kGoPopupFirstCommand = 10000;

class TGoPopupHelper : public TPopupHelper {
public:
    TGoPopupHelper(const LString& name, TSituation* situation, const TOptionItem& group);
    ~TGoPopupHelper() override;

    // False when no entry has that command.
    bool ChoiceMade(int32_t command) override;
    void BuildMenu(HMENU menu) override;

    const std::vector<TTranslationItem>& GetRecords() const { return mRecords; }

private:
    std::vector<TTranslationItem> mRecords;
    LStr255 mName;
    TSituation* mSituation;   // not owned
    int32_t mGroupOrder;
};

// Opens the popup of a group row of the options list (the rows' Go handler).
class TOptionBrowserRow;
struct QDRect;
void OpenGroupPopup(TOptionBrowserRow& row, const QDRect& content);
