/*
 * Reads a link target as text, refuses empty text, control characters and malformed UTF-8, parses
 * it as one URL and admits only http, https or ftp with a host, or mailto with a path that
 * KeepMailMessageOnly accepts. OpenWebAddress hands the re-encoded result to OpenDocument.
 */
#include "WebAddress.h"

#include "MailAddress.h"
#include "OpenDocument.h"

#include "platform/QtText.h"

#include <QStringDecoder>
#include <QUrl>

#include <algorithm>

namespace htmlbtns {

namespace {

// The target's text; nothing for bytes that are no UTF-8.
std::optional<QString> Decode(std::string_view target, TTextEncoding encoding)
{
    // Windows-1252 bytes always give characters, so only the UTF-8 path can fail.
    if (encoding == TTextEncoding::Windows1252)
        return AnsiToQString(target);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(target.data(), static_cast<qsizetype>(target.size())));
    // Any byte sequence that is not UTF-8 sets the decoder's error.
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

} // namespace

std::optional<std::string> SafeWebAddress(std::string_view target, TTextEncoding encoding)
{
    const std::optional<QString> decoded = Decode(target, encoding);
    if (!decoded)
        return std::nullopt;
    // Trimming comes first, so a trailing newline or tab is dropped rather than refused as a
    // control character.
    const QString text = decoded->trimmed();
    if (text.isEmpty() || std::any_of(text.cbegin(), text.cend(), IsControlCharacter))
        return std::nullopt;
    // Tolerant reading encodes what a browser's address bar would (spaces).
    QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme();
    const bool web = scheme == u"http" || scheme == u"https" || scheme == u"ftp";
    const bool mail = scheme == u"mailto";
    if ((web && url.host().isEmpty()) || (mail && url.path().isEmpty()) || (!web && !mail))
        return std::nullopt;
    if (mail && !KeepMailMessageOnly(url))
        return std::nullopt;
    return url.toString(QUrl::FullyEncoded).toStdString();
}

bool OpenWebAddress(std::string_view target, TTextEncoding encoding)
{
    const std::optional<std::string> address = SafeWebAddress(target, encoding);
    if (!address)
        return false;
    OpenDocument(*address);
    return true;
}

} // namespace htmlbtns
