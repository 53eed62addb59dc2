#include "vq_class/controls/link_rules.h"

#include <gtest/gtest.h>

using dufo::controls::hyperlinkUrl;

TEST(Hyperlink, OpensOnlyWebAddressesAndPlainMailAddresses)
{
    // A null url means the caption must give no address at all.
    struct Case { const char* caption; const char* url; };
    const Case cases[] = {
        {"https://www.mpsv.cz/", "https://www.mpsv.cz/"},
        {"  http://portal.example.cz/a?b=1  ", "http://portal.example.cz/a?b=1"},
        {"www.cssz.cz", "http://www.cssz.cz"},
        {"podpora@example.cz", "mailto:podpora@example.cz"},
        {"mailto:podpora@example.cz", "mailto:podpora@example.cz"},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"ftp://ftp.example.cz/x", nullptr},
        {"ftp:", nullptr},
        {"-x.example.cz", nullptr},
        {"--help", nullptr},
        {"/etc/passwd", nullptr},
        {"smb://server/share", nullptr},
        {"http://", nullptr},
        {"", nullptr},
        // Mail: only the address, no fields of a mailto: URL, no options.
        {"a@b.cz?attach=/etc/passwd", nullptr},
        {"-a@b.cz", nullptr},
        {"a b@c.cz", nullptr},
        {"javascript:x@y.cz", nullptr},
        {"http://user@host.cz/", nullptr},
    };
    for (const Case& c : cases) {
        const auto url = hyperlinkUrl(QString::fromUtf8(c.caption));
        if (c.url) {
            // Stops before the empty result is dereferenced on the next line.
            ASSERT_TRUE(url) << c.caption;
            EXPECT_EQ(url->toString(), QString::fromUtf8(c.url)) << c.caption;
        } else {
            // The address is added to the message only if there is one, because the message
            // expression must not dereference an empty result.
            EXPECT_FALSE(url) << c.caption << " -> " << (url ? url->toString().toStdString() : "");
        }
    }
}
