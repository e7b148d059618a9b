#pragma once

#include <QChar>

class QUrl;

namespace htmlbtns {

// C0 and C1 control characters and DEL.
bool IsControlCharacter(QChar c);

// Makes a mailto address say no more than what to write and to whom: its
// recipients, and its subject, body, cc and bcc fields; any other field (from,
// reply-to, attach, html-body, ...) and the fragment, which some mail programs
// read as fields too, are dropped. Names are compared decoded and without
// ASCII case, and written in lower case. Values are written out again with
// every delimiter escaped, so that a mail program splits the fields where
// this did: a value's "?", "&" or "=" stays inside it. A subject, cc or bcc
// that holds a control character (a header of its own, to a naive mail
// program), or a cc or bcc that holds anything but addresses, is dropped; a
// body keeps its line breaks. False, for a link to refuse, when the recipients
// are not addresses alone: decoded, they hold a "?", "#", "&", "%" or control
// character (a "?" escaped in them becomes a field once a mail program
// decodes them), or the address has a "//" part or starts with "/".
bool KeepMailMessageOnly(QUrl& url);

} // namespace htmlbtns
