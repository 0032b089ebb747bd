/*
 * Extracts the result code from a caught exception and shows an alert that pairs a message from a
 * string list with an explanation chosen by that code.
 */
#include "framework/files/file_error_alerts.h"
#include "foundation/core/exceptions.h"
#include "foundation/foundation_string_lists.h"
#include "framework/windows/alert.h"

namespace {
constexpr int16_t kNotSavedItem = 3, kNotSavedAdviceItem = 4;
}  // namespace

int32_t FailureCode(std::exception_ptr failure) {
    if (!failure) return 0;
    try {
        // Rethrowing is how the type behind an exception_ptr is found; nothing escapes, and a
        // foreign exception gives the same 0 as a null pointer.
        std::rethrow_exception(failure);
    } catch (const LException& e) {
        return e.GetErrorCode();
    } catch (...) {
    }
    return 0;
}

void TellFileNotWritten(int16_t listID, int16_t messageItem, int16_t adviceItem, int32_t code) {
    ShowAlertDialog(0, listID, LStr255(listID, messageItem), FileFailureExplanation(LStr255(), listID, adviceItem, code),
                    kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
}

void TellFileNotSaved(int32_t code) { TellFileNotWritten(kFileAlertTexts, kNotSavedItem, kNotSavedAdviceItem, code); }
