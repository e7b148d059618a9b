#include "WebAddress.h"

#include "OpenDocument.h"

#include "platform/QtText.h"

#include <QUrl>

#include <algorithm>

namespace htmlbtns {

namespace {

bool IsControl(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }

} // namespace

std::optional<std::string> SafeWebAddress(std::string_view target)
{
    const QString text = AnsiToQString(target).trimmed();
    if (text.isEmpty() || std::any_of(text.cbegin(), text.cend(), IsControl))
        return std::nullopt;
    // Tolerant reading encodes what a browser's address bar would (spaces).
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme();
    const bool web = scheme == u"http" || scheme == u"https" || scheme == u"ftp";
    const bool mail = scheme == u"mailto";
    if ((web && url.host().isEmpty()) || (mail && url.path().isEmpty()) || (!web && !mail))
        return std::nullopt;
    return url.toString(QUrl::FullyEncoded).toStdString();
}

bool OpenWebAddress(std::string_view target)
{
    const std::optional<std::string> address = SafeWebAddress(target);
    if (!address)
        return false;
    OpenDocument(*address);
    return true;
}

} // namespace htmlbtns
