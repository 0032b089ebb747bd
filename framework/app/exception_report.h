#pragma once
// Where an exception must stop (a window procedure, the event loop, a paint), it is
// reported rather than dropped: the program's exception with its code and text, any other
// with its text. The report goes to an alert while the application runs and no alert is
// up already (its message the text, its explanation the code); otherwise, and when the
// alert itself fails, to a log line on the standard error stream and the debugger's output.
#include <cstdint>
#include <exception>
#include <string>

struct CaughtException {
    int32_t code = 0;       // the LException's code; 0 for any other exception
    std::string text;       // what() of the exception, or "unknown exception"
    bool programException = false;
};

// The exception, described (a null one as an unknown exception).
CaughtException DescribeException(std::exception_ptr failure);

// "error <code> ('nilP')": the four-character form only when all four bytes are printable.
std::string ExceptionCodeText(const CaughtException& caught);
// The log line of a report: "Caelix: <where>: <code text>: <text>".
std::string ExceptionLogLine(const char* where, const CaughtException& caught);

// Reports the exception; never throws.
void ReportException(const char* where, std::exception_ptr failure) noexcept;
// Reports the exception being handled (inside a catch block).
void ReportCaughtException(const char* where) noexcept;

// Runs the call where an exception must stop (a window procedure, a callback of the
// system): one that escapes the call is reported and the fallback answered.
template <class Result, class Call>
Result CallGuarded(const char* where, Result fallback, Call&& call) noexcept {
    try {
        return call();
    } catch (...) {
        ReportCaughtException(where);
        return fallback;
    }
}
