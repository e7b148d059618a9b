#include "platform/desktop/OpenDocument.h"
#include "platform/desktop/WebAddress.h"

#include <gtest/gtest.h>

#include <QString>
#include <QUrl>

#include <optional>
#include <string>
#include <vector>

namespace htmlbtns::testing {
namespace {

TEST(WebAddress, OnlyWebAndMailAddressesPassReEncodedAsOneUrl)
{
    const struct {
        const char* Target;
        std::optional<std::string> Address;
    } cases[] = {
        {"https://example.org/docs", "https://example.org/docs"},
        {"  http://example.org  ", "http://example.org"},
        {"HTTP://Example.ORG/A", "http://example.org/A"},
        {"ftp://ftp.example.org/pub", "ftp://ftp.example.org/pub"},
        {"mailto:someone@example.org", "mailto:someone@example.org"},
        // Mail keeps its recipients and message fields, and no other field.
        {"mailto:a@example.org?attach=/etc/passwd", "mailto:a@example.org"},
        {"mailto:a@example.org?Subject=Hi%20there&ATTACHMENT=%2Fetc%2Fpasswd&cc=b@example.org&body=x&bcc=c@example.org",
            "mailto:a@example.org?subject=Hi%20there&cc=b@example.org&body=x&bcc=c@example.org"},
        {"mailto:a@example.org?%61ttach=/etc/passwd&subject=s", "mailto:a@example.org?subject=s"},
        {"mailto:a@example.org,b@example.org?cc=c@example.org,d@example.org",
            "mailto:a@example.org,b@example.org?cc=c@example.org,d@example.org"},
        // ... from whatever part of the address: the fragment goes,
        {"mailto:help@bank.example#?from=x@evil.example&reply-to=x@evil.example&html-body=%3Cb%3E",
            "mailto:help@bank.example"},
        {"mailto:a@example.org?subject=s#&from=x@evil.example", "mailto:a@example.org?subject=s"},
        // the recipients are addresses alone,
        {"mailto:a%3Ffrom=x@evil.example", std::nullopt},
        {"mailto:a%253Ffrom=x@evil.example", std::nullopt},
        {"mailto:a@example.org%23from=x", std::nullopt},
        {"mailto:a@example.org%26from=x", std::nullopt},
        {"mailto:a@example.org%0D%0Afrom=x", std::nullopt},
        {"mailto://evil.example/a@example.org", std::nullopt},
        {"mailto:///a@example.org", std::nullopt},
        // names are read decoded and without ASCII case only,
        {"mailto:a@example.org?%66rom=x@evil.example&SUBJECT=s&%62cc=c@example.org",
            "mailto:a@example.org?subject=s&bcc=c@example.org"},
        {"mailto:a@example.org?%C5%BFubject=s", "mailto:a@example.org"},
        {"mailto:a@example.org??from=x@evil.example&subject=s", "mailto:a@example.org?subject=s"},
        // a value's delimiters stay inside it,
        {"mailto:a@example.org?subject=s?from=x@evil.example",
            "mailto:a@example.org?subject=s%3Ffrom%3Dx@evil.example"},
        {"mailto:a@example.org?body=a%26from%3Dx", "mailto:a@example.org?body=a%26from%3Dx"},
        // and control characters make no header of their own; a body keeps its lines.
        {"mailto:a@example.org?subject=hi%0D%0AFrom:%20x@evil.example&body=one%0D%0Atwo",
            "mailto:a@example.org?body=one%0D%0Atwo"},
        {"mailto:a@example.org?body=%00&cc=b@example.org%3Ffrom=x&bcc=c@example.org%0A", "mailto:a@example.org"},
        {"http://example.org/a b\"c", "http://example.org/a%20b%22c"},
        {"http://example.org/caf\xE9", "http://example.org/caf%C3%A9"}, // Windows-1252
        {"http://example.org/$(reboot);x", "http://example.org/$(reboot);x"}, // one URL, no shell to read it
        {"file:///etc/passwd", std::nullopt},
        {"smb://server/share", std::nullopt},
        {"javascript://x%0Aalert(1)", std::nullopt},
        {"myapp://open?id=1", std::nullopt},
        {"www.example.org", std::nullopt},
        {"see http://example.org", std::nullopt},
        {"http://", std::nullopt},
        {"mailto:", std::nullopt},
        {"http://example.org/\nnext", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SafeWebAddress(c.Target), c.Address) << c.Target;
        // The desktop gets the address as the opener reads it again.
        if (c.Address) {
            EXPECT_EQ(
                QUrl(QString::fromStdString(*c.Address), QUrl::TolerantMode).toEncoded().toStdString(), *c.Address);
        }
    }
}

// The widget classes' targets are UTF-8: international domain names go out
// in their ASCII form, other characters as their UTF-8 bytes, escaped.
TEST(WebAddress, Utf8TargetsPassAsWrittenUnderTheSameRules)
{
    const struct {
        const char* Target;
        std::optional<std::string> Address;
    } cases[] = {
        {"https://\u4F8B\u3048.jp/\u30DA\u30FC\u30B8", "https://xn--r8jz45g.jp/%E3%83%9A%E3%83%BC%E3%82%B8"},
        {"http://example.org/\u0441\u0442\u0430\u0442\u044C\u044F",
            "http://example.org/%D1%81%D1%82%D0%B0%D1%82%D1%8C%D1%8F"},
        {"mailto:j\u00FCrgen@example.org", "mailto:j%C3%BCrgen@example.org"},
        {"http://example.org/a b", "http://example.org/a%20b"},
        {"http://example.org/caf\xE9", std::nullopt}, // Windows-1252, no UTF-8
        {"http://example.org/\u0085next", std::nullopt}, // a C1 control
        {"file:///tmp/\u00E4", std::nullopt},
        {"\u00FCber://example.org", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeWebAddress(c.Target, TTextEncoding::Utf8), c.Address) << c.Target;
    EXPECT_EQ(SafeWebAddress("http://example.org/caf\xE9"), "http://example.org/caf%C3%A9")
        << "Windows-1252 by default";
}

TEST(WebAddress, OpensThroughTheReplaceableOpenerOrNotAtAll)
{
    std::vector<std::string> opened;
    const TDocumentOpener previous = SetDocumentOpener([&](const std::string& t) { opened.push_back(t); });
    EXPECT_TRUE(OpenWebAddress("https://example.org/a b"));
    EXPECT_FALSE(OpenWebAddress("file:///home"));
    SetDocumentOpener(previous);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a%20b"}));
}

} // namespace
} // namespace htmlbtns::testing
