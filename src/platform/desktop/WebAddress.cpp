#include "WebAddress.h"

#include "OpenDocument.h"

#include "platform/QtText.h"

#include <QStringDecoder>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <iterator>

namespace htmlbtns {

namespace {

bool IsControl(QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0); }

// The target's text; nothing for bytes that are no UTF-8.
std::optional<QString> Decode(std::string_view target, TTextEncoding encoding)
{
    if (encoding == TTextEncoding::Windows1252)
        return AnsiToQString(target);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(target.data(), static_cast<qsizetype>(target.size())));
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

// The fields of a mail address that only say what to write and to whom; any
// other (attach, attachment, ...) might make a mail program do more.
bool IsMessageField(const QString& name)
{
    static const QString kFields[] = {QStringLiteral("subject"), QStringLiteral("body"), QStringLiteral("cc"),
        QStringLiteral("bcc")};
    return std::any_of(std::begin(kFields), std::end(kFields),
        [&](const QString& field) { return name.compare(field, Qt::CaseInsensitive) == 0; });
}

void KeepMessageFieldsOnly(QUrl& url)
{
    if (!url.hasQuery())
        return;
    QUrlQuery query(url);
    QUrlQuery kept;
    for (const auto& [name, value] : query.queryItems(QUrl::FullyEncoded))
        if (IsMessageField(QUrl::fromPercentEncoding(name.toUtf8())))
            kept.addQueryItem(name, value);
    if (kept.isEmpty())
        url.setQuery(QString());
    else
        url.setQuery(kept.query(QUrl::FullyEncoded), QUrl::StrictMode);
}

} // namespace

std::optional<std::string> SafeWebAddress(std::string_view target, TTextEncoding encoding)
{
    const std::optional<QString> decoded = Decode(target, encoding);
    if (!decoded)
        return std::nullopt;
    const QString text = decoded->trimmed();
    if (text.isEmpty() || std::any_of(text.cbegin(), text.cend(), IsControl))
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
    if (mail)
        KeepMessageFieldsOnly(url);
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
