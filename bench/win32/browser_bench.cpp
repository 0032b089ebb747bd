// Lists of 100,000 rows in a data browser on a real window: filling them sorted with and
// without deferred updates, and painting the last screenful of a flat list and of an open
// outline (100 groups of 1,000 rows).
// Usage (under wine on Xvfb): caelix_browser_bench [rounds]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../../tests/framework/win32/pane_test_support.h"
#include "panels/browser/data_browser.h"

namespace {

// Builds a fresh browser for each measurement, loads it with rows, times one stage and deletes it.
// The fill test runs its clock around the insertions; the paint test keeps them outside and times
// only repeated draws at the end of the list. Both share the row type, the comparator and the
// scrambled names, so that sorting has real work to do.
constexpr int kRows = 100000;
constexpr ColumnID kName = 0x4E616D65;   // 'Name'
constexpr ColumnID kSize = 0x53697A65;   // 'Size'

class BenchRow : public TDataBrowserItem {
public:
    BenchRow(std::string name, int size, bool container)
        : TDataBrowserItem(true), mName(std::move(name)), mSize(size), mContainer(container) {}
    bool IsContainer() const override { return mContainer; }
    // Any column other than the name shows the size, so a further column needs its own branch
    // here.
    int32_t AccessCellData(ColumnID column, LString& text, int16_t&, int16_t&, QDRect&) override {
        if (column == kName) text = LStr255(mName.c_str());
        else text = LStr255(std::to_string(mSize).c_str());
        return 0;
    }
    const std::string& Name() const { return mName; }

private:
    std::string mName;
    int mSize;
    bool mContainer;
};

class ByName : public TDataBrowserItemComparator {
public:
    int32_t CompareRows(const TDataBrowserItem* a, const TDataBrowserItem* b) const override {
        // The casts hold only while the browser contains nothing but BenchRow items. Equal names
        // compare as zero.
        return static_cast<const BenchRow*>(a)->Name().compare(static_cast<const BenchRow*>(b)->Name());
    }
};

// A name whose order differs from the order rows are added in.
std::string NameOf(int i) {
    char text[32];
    // 7919 shares no factor with 100,000, so indexes 0 to 99,999 give each number once: 0, 1 and
    // 13 become 000000, 007919 and 002947. The zero padding makes text order agree with numeric
    // order.
    std::snprintf(text, sizeof text, "Object %06d", int((uint64_t(i) * 7919u) % kRows));
    return text;
}

TDataBrowser* MakeBrowser(LView* host, bool outline) {
    ViewRecord view;
    view.scrollUnits[0] = view.scrollUnits[1] = 1;
    LPane::SetDefaultSuperView(host);
    auto* browser = new TDataBrowser(pane_test::MakePaneRecord(0, 0, 0, 400, 600), view);
    browser->CompleteCreation();
    browser->AddColumn(new TColumnInfo(kName, LStr255("Name"), 40, 300, 200, true, 0, false, false), true);
    browser->AddColumn(new TColumnInfo(kSize, LStr255("Size"), 40, 300, 120, true, -1, false, false), true);
    browser->SetComparator(new ByName, true);
    if (outline) {
        browser->SetVariableRows(true);
        browser->SetOutlineColumn(kName);
    }
    return browser;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double Fill(LView* host, bool deferred) {
    TDataBrowser* browser = MakeBrowser(host, false);
    const auto start = std::chrono::steady_clock::now();
    if (deferred) browser->SetUpdatesDeferred(true);
    for (int i = 0; i < kRows; ++i) browser->AddItem(new BenchRow(NameOf(i), i, false), nullptr);
    // Ending the deferral falls inside the timed span, so work put off until then still counts.
    if (deferred) browser->SetUpdatesDeferred(false);
    const double seconds = Seconds(start);
    delete browser;
    return seconds;
}

// Milliseconds per paint of the last screenful, averaged over the rounds.
double PaintLast(pane_test::HostView& host, bool outline, int rounds) {
    TDataBrowser* browser = MakeBrowser(&host, outline);
    browser->SetUpdatesDeferred(true);
    if (outline) {
        for (int g = 0; g < kRows / 1000; ++g) {
            auto* group = new BenchRow(NameOf(g * 1000), g, true);
            browser->AddItem(group, nullptr);
            // Child 1000 shares its name with the next group's heading: in group 0 it is
            // NameOf(1000), "Object 019000", as is group 1 itself. The two are not siblings, so
            // names stay distinct within a group.
            for (int i = 1; i <= 1000; ++i) browser->AddItem(new BenchRow(NameOf(g * 1000 + i), i, false), group);
            group->SetOpen(true);
        }
    } else {
        for (int i = 0; i < kRows; ++i) browser->AddItem(new BenchRow(NameOf(i), i, false), nullptr);
    }
    browser->SetUpdatesDeferred(false);
    SImagePoint image;
    // The size is read after the deferral has ended, so the scroll offset comes from the finished
    // list.
    browser->CopyImageSize(image);
    browser->ScrollImageTo(image.v - 579, 0);
    host.RestorePortState();
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r) browser->DrawPane(nullptr, true, true);
    // GDI may batch drawing calls; the flush completes them before the clock is read.
    GdiFlush();
    const double ms = Seconds(start) * 1000.0 / rounds;
    delete browser;
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    // Text that is not a number reads as 0 and becomes 1, which keeps the division by rounds
    // valid.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    pane_test::HostView host(420, 640);
    std::printf("fill 100,000 rows, deferred:      %8.3f s\n", Fill(&host, true));
    std::printf("fill 100,000 rows, not deferred:  %8.3f s\n", Fill(&host, false));
    std::printf("paint last screenful, flat:       %8.3f ms\n", PaintLast(host, false, rounds));
    std::printf("paint last screenful, outline:    %8.3f ms\n", PaintLast(host, true, rounds));
    // MakeBrowser leaves the host as the default parent, so it is cleared before the host is
    // destroyed on return.
    LPane::SetDefaultSuperView(nullptr);
    return 0;
}
