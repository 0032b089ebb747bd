/*
 * Lists the files saved for one option group in a popup menu and applies the one chosen.
 * OpenGroupPopup makes a helper that lives for a single opening. BuildMenu scans the group's
 * folder and gives each usable file a command number, which goes into both a kept record and a
 * sortable menu entry. ChoiceMade looks the record up by that number, so BuildMenu must have run
 * first; sorting the entries can't break the link, since positions are never compared.
 */
#include "panels/options/go_popup.h"

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/foundation_string_lists.h"
#include "foundation/io/program_folders.h"
#include "foundation/os/file_types.h"
#include "framework/app/exception_report.h"
#include "framework/files/file_finder.h"
#include "panels/browser/data_browser.h"
#include "panels/options/option_browser_row.h"
#include "panels/panel_string_lists.h"
#include "panels/rows/option_rows.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kGoFolderItem = 5;
constexpr int16_t kHeadingItem = 27;
constexpr int16_t kProgramDataKind = 1;

bool IsFolder(const std::string& path) {
    // A failed lookup returns a value with all bits set, so the directory bit alone would make a
    // missing path pass for a folder.
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

void OpenGroupPopup(TOptionBrowserRow& row, const QDRect& content) {
    auto* group = dynamic_cast<TGroupItem*>(&row.GetItem());
    TDataBrowser* browser = row.GetBrowser();
    if (group == nullptr || browser == nullptr || group->GetSituation() == nullptr) return;
    // Without a document showing the situation the arrow does nothing.
    if (MakeGoMenuDocument(*group->GetSituation()) == nullptr) return;
    LStr255 title;
    group->GetTitle(title);
    TGoPopupHelper popup(title, group->GetSituation(), *group);
    popup.TrackPopup(browser, QDPoint{int16_t(content.top + 4), content.right});
}

TGoPopupHelper::TGoPopupHelper(const LString& name, TSituation* situation, const TOptionItem& group)
    : TPopupHelper(131, true), mName(name), mSituation(situation), mGroupOrder(group.GetOrder()) {}

TGoPopupHelper::~TGoPopupHelper() = default;

void TGoPopupHelper::BuildMenu(HMENU menu) {
    int32_t command = kGoPopupFirstCommand;
    std::string folder;
    if (!ResolveNamedFolder(kProgramDataKind, kFolderNamesListID, kGoFolderItem, false, folder)) return;
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    // A group of order 3000 named Roads is looked up as 3000_Roads. When there is no such folder
    // nothing is added to the menu, not even the heading; a folder with no usable file still gets
    // the heading.
    folder += std::to_string(mGroupOrder) + "_" + ToStdString(mName);
    if (!IsFolder(folder)) return;
    folder += '\\';
    std::vector<TGoMenuOrderingItem> items;
    TFileFinder finder;
    FSSpec spec;
    bool isFolder = false;
    const LStr255 folderPath(folder.c_str());
    for (int16_t index = 1; finder.FindNext(&index, 0, 0, folderPath, spec, true, isFolder); ++index) {
        if (isFolder) continue;
        bool usable = true;
        const OSType type = GetFileTypeFromName(spec, &usable);
        if (!usable || !IsGoFileType(type)) continue;
        // Record and entry share one number: the first usable file gets 10000, the next 10001, and
        // skipped files use none up.
        mRecords.push_back(TTranslationItem{command, spec, type});
        LStr255 name;
        GetSpecName(spec, name, false);
        TGoMenuOrderingItem item;
        item.command = command++;
        GoEntryText(name, item);
        items.push_back(item);
    }
    std::string heading = ToStdString(LStr255(kOptionRowNamesListID, kHeadingItem));
    if (const size_t star = heading.find('*'); star != std::string::npos) heading.replace(star, 1, ToStdString(mName));
    AppendMenuA(menu, MF_STRING | MF_GRAYED, kGoPopupHeadingCommand, heading.c_str());
    // Entries of equal order keep the sequence in which the finder returned them.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    for (const TGoMenuOrderingItem& item : items) {
        const std::string title = ToStdString(item.text);
        // A separator gets command 0, which matches no record, as the numbers start at 10000.
        if (title == "-")
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        else
            AppendMenuA(menu, MF_STRING, UINT(item.command), ("   " + title).c_str());
    }
}

// Also false without a situation or a document, or when applying the entry throws: the exception
// is reported and goes no further.
bool TGoPopupHelper::ChoiceMade(int32_t command) {
    const auto record = std::find_if(mRecords.begin(), mRecords.end(),
                                     [&](const TTranslationItem& r) { return r.command == command; });
    if (record == mRecords.end() || mSituation == nullptr) return false;
    std::unique_ptr<TGoMenuDocument> document = MakeGoMenuDocument(*mSituation);
    if (document == nullptr) return false;
    try {
        ApplyGoEntry(*record, *document);
    } catch (...) {
        // The document is back as it was; say why the entry could not be shown.
        ReportCaughtException("Go popup");
        return false;
    }
    return true;
}
