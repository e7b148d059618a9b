#pragma once

#include "platform/TextEncoding.h"

#include <optional>
#include <string>
#include <string_view>

namespace htmlbtns {

// A link's target may come from outside the program, and is not what the user
// sees. Only web and mail addresses go to the desktop: the target (Windows-1252
// bytes for the controls, UTF-8 for the widget classes) read as one URL whose
// scheme is http, https or ftp with a host, or mailto with an address, and
// written out again fully encoded (international domain names as ASCII, other
// characters as their UTF-8 bytes in %-escapes). A mail address keeps its
// recipients and its subject, body, cc and bcc fields, from whatever part of
// it, and loses any other (attach, from, reply-to, ...) and its fragment,
// which might make a mail program do more (KeepMailMessageOnly). Anything else
// (another scheme, no scheme, control characters, malformed UTF-8, recipients
// that are not addresses alone) gives nothing.
std::optional<std::string> SafeWebAddress(std::string_view target, TTextEncoding encoding = TTextEncoding::Windows1252);

// Hands SafeWebAddress(target) to OpenDocument, as one address; returns false,
// opening nothing, when the target is not a web or mail address.
bool OpenWebAddress(std::string_view target, TTextEncoding encoding = TTextEncoding::Windows1252);

} // namespace htmlbtns
