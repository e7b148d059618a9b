#include "OpenDocument.h"

#include "platform/Ansi.h"

#include <QDesktopServices>
#include <QUrl>

namespace htmlbtns {

namespace {

// An address without a scheme ("www.example.org") is taken the way a browser's
// address bar takes it.
void OpenWithDesktop(const std::string& target)
{
    const QString text = QString::fromStdString(AnsiToUtf8(target)).trimmed();
    if (text.isEmpty())
        return;
    QUrl url(text, QUrl::TolerantMode);
    if (url.scheme().isEmpty())
        url = QUrl::fromUserInput(text);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

TDocumentOpener& Opener()
{
    static TDocumentOpener opener = OpenWithDesktop;
    return opener;
}

} // namespace

void OpenDocument(const std::string& target) { Opener()(target); }

TDocumentOpener SetDocumentOpener(TDocumentOpener opener)
{
    TDocumentOpener previous = std::move(Opener());
    Opener() = opener ? std::move(opener) : TDocumentOpener(OpenWithDesktop);
    return previous;
}

} // namespace htmlbtns
