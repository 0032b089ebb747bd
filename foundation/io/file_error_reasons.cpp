/*
 * Turns a file result code into an alert text in three layers: code to item number, item to
 * string, and string to a full explanation with an optional lead. Item 0, and then an empty
 * string, carries "cause unknown" upwards until the caller's own advice item replaces it.
 */
#include "foundation/io/file_error_reasons.h"
#include "foundation/foundation_string_lists.h"
#include "toolbox/result_codes.h"

namespace {
// These numbers are positions in kFileAlertTexts and must move with its entries.
constexpr int16_t kAccessDeniedItem = 9, kDiskFullItem = 10, kInUseItem = 11, kNoFolderItem = 12;
constexpr int16_t kBadNameItem = 13, kNoFileItem = 14;
constexpr int32_t kFileLockedErr = -45, kVolumeLockedErr = -46, kWritePermissionErr = -61;
}  // namespace

int16_t FileErrorReasonItem(int32_t code) {
    switch (code) {
    case permErr:
    case wPrErr:
    case kFileLockedErr:
    case kVolumeLockedErr:
    case kWritePermissionErr: return kAccessDeniedItem;
    case dskFulErr:
    case dirFulErr: return kDiskFullItem;
    case fBsyErr:
    case opWrErr: return kInUseItem;
    case dirNFErr:
    case nsvErr: return kNoFolderItem;
    case bdNamErr: return kBadNameItem;
    case fnfErr: return kNoFileItem;
    default: return 0;
    }
}

LStr255 FileErrorReason(int32_t code) {
    const int16_t item = FileErrorReasonItem(code);
    return item != 0 ? LStr255(kFileAlertTexts, item) : LStr255();
}

LStr255 FileFailureExplanation(const LString& lead, int16_t listID, int16_t adviceItem, int32_t code) {
    LStr255 why = FileErrorReason(code);
    if (why.Length() == 0) why.AssignStringListItem(listID, adviceItem);
    // Without a lead the reason stands alone, with no leading blank.
    if (lead.Length() == 0) return why;
    LStr255 text(lead);
    text.AppendChar(' ');
    text.Append(why);
    return text;
}
