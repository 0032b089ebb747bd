#include "stars/converters/converter_feedback.h"

// The portable build shows no progress.
std::unique_ptr<TConverterFeedback> MakePlatformConverterFeedback() { return nullptr; }

void PlatformConverterMessage(const LString&, const LString&) {}

bool PlatformAskConverterDestination(const std::string&, FSSpec&) { return false; }
