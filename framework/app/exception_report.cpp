/*
 * Turns a caught exception into a CaughtException record, formats it as text and sends it to an
 * alert or a log line. ReportException drives the path: it calls DescribeException, lets
 * CanShowAlert choose the alert, and falls through to WriteLogLine when the alert is refused or
 * throws. The shared flag gReporting stays set while an alert is up, which keeps reports from
 * stacking alerts.
 */
#include "framework/app/exception_report.h"
#include "foundation/core/exceptions.h"
#include "framework/app/application.h"
#include "framework/windows/alert.h"
#include <cstdio>
#include <exception>
#include <windows.h>

namespace {

bool gReporting = false;   // an alert of a report is up: a second report only logs

bool CanShowAlert() {
    return !gReporting && gApplication != nullptr && gApplication->IsRunning();
}

void WriteLogLine(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    OutputDebugStringA((line + "\n").c_str());
}

void ShowReportAlert(const CaughtException& caught) {
    gReporting = true;
    // A destructor clears the flag so that it drops even when the alert throws; left set, it would
    // send later reports to the log only.
    struct Lower {
        ~Lower() { gReporting = false; }
    } lower;
    LStr255 message, explanation;
    message.AssignRaw(caught.text.data(), caught.text.size());
    const std::string code = ExceptionCodeText(caught);
    explanation.AssignRaw(code.data(), code.size());
    ShowAlertDialog(0, kAlertGivenTexts, message, explanation, kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
}

}  // namespace

CaughtException DescribeException(std::exception_ptr failure) {
    CaughtException caught;
    try {
        // Rethrowing lets the catch clauses sort the exception by type. A null pointer must not
        // reach rethrow_exception, so it falls to the text below.
        if (failure) std::rethrow_exception(failure);
        caught.text = "unknown exception";
    } catch (const LException& e) {
        caught.code = e.GetErrorCode();
        caught.text = e.what();
        caught.programException = true;
    } catch (const std::exception& e) {
        caught.text = e.what();
    } catch (...) {
        caught.text = "unknown exception";
    }
    return caught;
}

std::string ExceptionCodeText(const CaughtException& caught) {
    std::string text = "error " + std::to_string(caught.code);
    const auto code = uint32_t(caught.code);
    // High byte first: 0x6E696C50 gives "error 1852402768 ('nilP')", while code 0 stays "error 0".
    const char four[4] = {char(code >> 24), char(code >> 16), char(code >> 8), char(code)};
    bool printable = true;
    // A byte of 0x80 or more fails whether char is signed (negative) or unsigned (above 0x7E).
    for (char c : four) printable = printable && c >= 0x20 && c < 0x7F;
    if (printable) text += " ('" + std::string(four, 4) + "')";
    return text;
}

std::string ExceptionLogLine(const char* where, const CaughtException& caught) {
    return std::string("Caelix: ") + (where != nullptr ? where : "?") + ": " + ExceptionCodeText(caught) + ": " +
           caught.text;
}

void ReportCaughtException(const char* where) noexcept { ReportException(where, std::current_exception()); }

void ReportException(const char* where, std::exception_ptr failure) noexcept {
    try {
        const CaughtException caught = DescribeException(failure);
        if (CanShowAlert()) {
            try {
                ShowReportAlert(caught);
                return;
            } catch (...) {
                // The alert itself failed: the log line below still tells.
            }
        }
        WriteLogLine(ExceptionLogLine(where, caught));
    } catch (...) {
        // Out of memory while describing: nothing more can be said.
    }
}
