#pragma once
// A data browser on the pane test host with named rows that log what they are told, a
// comparator by name or size, and helpers to click and read pixels.
#include "panels/browser/data_browser.h"
#include "panels/browser/navigable_browser.h"
#include "tests/framework/win32/pane_test_support.h"
#include "tests/support/win32/pointer_moves.h"
#include "tests/support/win32/window_pixels.h"
#include "toolbox/win32/system_events.h"
#include <functional>
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace browser_test {

// The pointer's path while the button is held (the key-state seam): each poll may note
// something, then moves the cursor to the next screen point; the button is up after the
// last one.
inline std::vector<POINT> gPath;
inline size_t gStep = 0;
inline std::function<void()> gAtEachPoll;
inline bool ButtonAlongPath(int virtualKey) {
    if (virtualKey != VK_LBUTTON && virtualKey != VK_RBUTTON) return false;
    if (gAtEachPoll) gAtEachPoll();
    if (gStep >= gPath.size()) return false;
    caelix_test::MovePointer(gPath[gStep++]);
    return true;
}
// Holds the button along the path for the life of the object.
class HeldAlong {
public:
    explicit HeldAlong(std::vector<POINT> path) {
        gPath = std::move(path);
        gStep = 0;
        SetKeyDownSource(ButtonAlongPath);
    }
    ~HeldAlong() {
        SetKeyDownSource(nullptr);
        gAtEachPoll = nullptr;
    }
    HeldAlong(const HeldAlong&) = delete;
    HeldAlong& operator=(const HeldAlong&) = delete;
};

inline constexpr ColumnID kName = 0x4E616D65;   // 'Name'
inline constexpr ColumnID kSize = 0x53697A65;   // 'Size'
inline constexpr ColumnID kSeen = 0x5365656E;   // 'Seen'

// Rows that write "name:message" for each notification into a shared log.
class Row : public TDataBrowserItem {
public:
    Row(std::vector<std::string>& log, std::string name, int size = 0, bool container = false, bool selfOwned = false,
        int* deaths = nullptr)
        : TDataBrowserItem(selfOwned), mLog(log), mName(std::move(name)), mSize(size), mContainer(container),
          mDeaths(deaths) {}
    ~Row() override {
        if (mDeaths != nullptr) ++*mDeaths;
    }
    bool IsContainer() const override { return mContainer; }
    int32_t AccessCellData(ColumnID column, LString& text, int16_t&, int16_t&, QDRect&) override {
        if (column == kName) text = LStr255(mName.c_str());
        else if (column == kSize) text = LStr255(std::to_string(mSize).c_str());
        else return kCellNotText;
        return 0;
    }
    void ReceiveNotification(int32_t message) override {
        mLog.push_back(mName + ":" + std::to_string(message));
        TDataBrowserItem::ReceiveNotification(message);   // may delete this
    }
    bool GetCellBoolean(ColumnID column) override { return column == kSeen && seen; }
    void SetCellBoolean(ColumnID column, bool value) override {
        if (column == kSeen) seen = value;
    }
    int32_t ClickCell(ColumnID, const QDRect&, QDPoint, uint16_t) override { return clickAnswer; }
    void Activate(QDPoint p) override {
        mLog.push_back(mName + ":activate");
        TDataBrowserItem::Activate(p);
    }
    void Deactivate() override {
        mLog.push_back(mName + ":deactivate");
        TDataBrowserItem::Deactivate();
    }
    void TrackPointer(QDPoint) override { mLog.push_back(mName + ":track"); }
    void Click(QDPoint, uint16_t) override { mLog.push_back(mName + ":context"); }

    const std::string& Name() const { return mName; }
    int Size() const { return mSize; }
    bool seen = false;
    int32_t clickAnswer = 1;

private:
    std::vector<std::string>& mLog;
    std::string mName;
    int mSize;
    bool mContainer;
    int* mDeaths;
};

inline std::string Upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Orders by the sort column ('Name' without case, 'Size' as numbers); a key is an LString
// whose rows start with it.
class RowComparator : public TDataBrowserItemComparator {
public:
    int32_t CompareRows(const TDataBrowserItem* a, const TDataBrowserItem* b) const override {
        ++comparisons;
        const auto* x = static_cast<const Row*>(a);
        const auto* y = static_cast<const Row*>(b);
        int32_t order = 0;
        if (GetBrowser() != nullptr && GetBrowser()->GetSortColumn() == kSize)
            order = x->Size() < y->Size() ? -1 : x->Size() > y->Size() ? 1 : 0;
        else
            order = Upper(x->Name()).compare(Upper(y->Name()));
        if (GetBrowser() != nullptr && GetBrowser()->IsDescending()) order = -order;
        return order;
    }
    int32_t CompareRowToKey(const TDataBrowserItem* row, const void* key) const override {
        const auto* text = static_cast<const LString*>(key);
        const std::string typed = Upper(std::string(reinterpret_cast<const char*>(text->TextPtr()), text->Length()));
        const std::string name = Upper(static_cast<const Row*>(row)->Name()).substr(0, typed.size());
        return name < typed ? -1 : name > typed ? 1 : 0;
    }
    mutable int comparisons = 0;
};

inline ViewRecord BrowserViewRecord() {
    ViewRecord record;
    record.scrollUnits[0] = record.scrollUnits[1] = 1;
    return record;
}

// A browser that also takes keys, and notes the animation offset of a watched row at each
// drawing.
class TestBrowser : public TDataBrowser, public TNavigableBrowser {
public:
    explicit TestBrowser(const PaneRecord& pane)
        : TDataBrowser(pane, BrowserViewRecord()), TNavigableBrowser(static_cast<TDataBrowser*>(this)) {}
    void DrawContent() override {
        if (watched != nullptr) offsets.push_back(watched->GetAnimationOffset());
        TDataBrowser::DrawContent();
    }
    TDataBrowserItem* watched = nullptr;
    std::vector<int> offsets;
};

}  // namespace browser_test
