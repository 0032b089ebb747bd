/*
 * Sends a conversion's progress display, messages and destination question to functions set by the
 * caller, or to the platform's where none is set. Three file-wide pointers hold these functions,
 * and each setter gives back the previous one so that a caller can restore it afterwards.
 */
#include "stars/converters/converter_feedback.h"

namespace {
TConverterFeedbackMaker gMaker = nullptr;
TConverterMessageProc gMessage = nullptr;
TConverterDestinationProc gDestination = nullptr;
}  // namespace

TConverterMessageProc SetConverterMessageProc(TConverterMessageProc proc) {
    const TConverterMessageProc previous = gMessage;
    gMessage = proc;
    return previous;
}

TConverterDestinationProc SetConverterDestinationProc(TConverterDestinationProc proc) {
    const TConverterDestinationProc previous = gDestination;
    gDestination = proc;
    return previous;
}

void ShowConverterMessage(const LString& message, const LString& explanation) {
    if (gMessage != nullptr) gMessage(message, explanation);
    else PlatformConverterMessage(message, explanation);
}

bool AskConverterDestination(const std::string& suggestedName, FSSpec& chosen) {
    return gDestination != nullptr ? gDestination(suggestedName, chosen)
                                   : PlatformAskConverterDestination(suggestedName, chosen);
}

TConverterFeedbackMaker SetConverterFeedbackMaker(TConverterFeedbackMaker maker) {
    const TConverterFeedbackMaker previous = gMaker;
    gMaker = maker;
    return previous;
}

std::unique_ptr<TConverterFeedback> MakeConverterFeedback() {
    // The result may be null; the converter checks for that before each use and then runs without
    // a display.
    return gMaker != nullptr ? gMaker() : MakePlatformConverterFeedback();
}
