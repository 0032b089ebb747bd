#pragma once
// What a catalogue conversion shows the user: while it runs, a task of a number of steps, its
// title, the step being done and how far it got (the program's progress dialog, whose Cancel
// button ends the conversion with error 520 from SetStatus or UpdateDisplay); its messages,
// as alerts; and the save dialog that chooses its file. The portable build shows nothing and
// chooses no file.
#include <cstdint>
#include <memory>
#include <string>

#include "toolbox/file_spec.h"

class LString;

class TConverterFeedback {
public:
    virtual ~TConverterFeedback() = default;
    // A new task of total steps (again for a second task).
    virtual void SetUp(int32_t total) = 0;
    virtual void SetTitle(const LString& title) = 0;
    // The task advanced by steps and, when text is given, now does text; shown at most once
    // a second.
    virtual void SetStatus(const char* text, int32_t steps) = 0;
    // Shows the text (when given) and the steps done at once.
    virtual void UpdateDisplay(const char* text, int32_t done) = 0;
};

// The program's progress display: a dialog on Windows, none elsewhere.
std::unique_ptr<TConverterFeedback> MakePlatformConverterFeedback();
// What the conversions use (the platform's unless set); gives the previous maker.
using TConverterFeedbackMaker = std::unique_ptr<TConverterFeedback> (*)();
TConverterFeedbackMaker SetConverterFeedbackMaker(TConverterFeedbackMaker maker);
std::unique_ptr<TConverterFeedback> MakeConverterFeedback();

// A message of the converter (an alert of the program).
void ShowConverterMessage(const LString& message, const LString& explanation);
// The file to build, asked with the save dialog offering the name; false when cancelled.
bool AskConverterDestination(const std::string& suggestedName, FSSpec& chosen);
void PlatformConverterMessage(const LString& message, const LString& explanation);
bool PlatformAskConverterDestination(const std::string& suggestedName, FSSpec& chosen);
// Test seams in place of the platform's; null restores it. Each gives the previous one.
using TConverterMessageProc = void (*)(const LString& message, const LString& explanation);
TConverterMessageProc SetConverterMessageProc(TConverterMessageProc proc);
using TConverterDestinationProc = bool (*)(const std::string& suggestedName, FSSpec& chosen);
TConverterDestinationProc SetConverterDestinationProc(TConverterDestinationProc proc);
