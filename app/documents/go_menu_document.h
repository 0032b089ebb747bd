#pragma once
// The Go menu's commands for a document: true when the command is one of the Go menu's.
#include <cstdint>
#include <memory>

class TCaelixDoc;
class TGoMenuDocument;
class TSituation;

bool HandleGoMenuCommand(TCaelixDoc& document, int32_t command);
// The document that shows the situation, for the options panel's Go popups (null when no
// document shows it).
std::unique_ptr<TGoMenuDocument> GoMenuDocumentOf(TSituation& situation);
