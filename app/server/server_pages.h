#pragma once
// The pages the image server fills for its gateway: which template names a request may
// ask for, and the filling of a template with the request's values. A request comes from
// another program: a name never leaves the templates' folder and a value never becomes
// mark-up.
#include "foundation/core/lstring.h"
#include <string_view>

struct ServerExchange;
class TValueList;

// A bare file name ending in ".htm" or ".html" (any case): no separator, drive, ".." or
// device name.
bool IsServerTemplateName(const LString& name);
// The text with & < > " ' written as HTML character references.
void AppendHtmlEscaped(ServerExchange& exchange, std::string_view text);
// Copies the template into the reply with every <cx_var>key</cx_var> replaced by the
// value stored under key (escaped; nothing when there is none). An opening tag without
// its closing one is copied as it stands, with the rest of the text.
void FillTemplate(std::string_view text, const TValueList& values, ServerExchange& exchange);
