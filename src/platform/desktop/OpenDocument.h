#pragma once

#include <functional>
#include <string>

namespace htmlbtns {

// Opens a web or mail address, or a document, with the user's default program.
// The target (Windows-1252 bytes) goes to Qt's desktop services as one address,
// never through a shell command line. Whether it opened is not reported: a
// desktop that cannot open it changes nothing.
void OpenDocument(const std::string& target);

using TDocumentOpener = std::function<void(const std::string& target)>;

// Replaces what OpenDocument does (tests record the targets instead of starting
// a browser). An empty opener restores the desktop's. Returns the one before.
TDocumentOpener SetDocumentOpener(TDocumentOpener opener);

} // namespace htmlbtns
