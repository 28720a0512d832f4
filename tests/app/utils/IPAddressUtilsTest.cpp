/*
 * Checks the parsing, printing and ordering of IPv4 addresses with an optional port. The set of
 * ports given to the parser decides which ports a text may carry, and the same sets feed the port
 * lists and the regular expression tested here. An address that failed to parse prints as the
 * caller's fallback, offers no ports and sorts below a valid one.
 */
#include "utils/IPAddressUtils.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// The same text can be valid or not depending on the set: port 63130 passes as plain and fails as
// TLS. Port 0 is accepted even though no set lists it, and is printed as no port; a colon with
// nothing after it is refused.
TEST(IPAddressUtils, ParsingWithEachPortSet)
{
    using P = IPAddressUtils::PORT_TYPE;
    const struct {
        const char* text;
        P type;
        bool valid;
        const char* printed; // toString(true, "fallback")
    } table[] = {
        {"10.0.0.1", IPAddressUtils::ALL_PORTS, true, "10.0.0.1"},
        {"10.0.0.1:8443", IPAddressUtils::PLAIN_PORTS, false, "fallback"},
        {"10.0.0.1:8443", IPAddressUtils::TLS_PORTS, true, "10.0.0.1:8443"},
        {"10.0.0.1:63130", IPAddressUtils::PLAIN_PORTS, true, "10.0.0.1:63130"},
        {"10.0.0.1:63130", IPAddressUtils::ALL_PORTS, true, "10.0.0.1:63130"},
        {"10.0.0.1:63130", IPAddressUtils::TLS_PORTS, false, "fallback"},
        {"10.0.0.1:0", IPAddressUtils::TLS_PORTS, true, "10.0.0.1"},
        {"255.255.255.255", IPAddressUtils::ALL_PORTS, true, "255.255.255.255"},
        {"0.1.2.3", IPAddressUtils::ALL_PORTS, false, "fallback"},
        {"1.2.3.256", IPAddressUtils::ALL_PORTS, false, "fallback"},
        {"1.2.3", IPAddressUtils::ALL_PORTS, false, "fallback"},
        {"1.2.3.4.5", IPAddressUtils::ALL_PORTS, false, "fallback"},
        {"1.2.3.4:443:443", IPAddressUtils::ALL_PORTS, false, "fallback"},
        {":443", IPAddressUtils::ALL_PORTS, false, "fallback"},
        {"1.2.3.4:", IPAddressUtils::ALL_PORTS, false, "fallback"},
        {"", IPAddressUtils::ALL_PORTS, false, "fallback"},
        {"1.2.x.4", IPAddressUtils::ALL_PORTS, false, "fallback"},
    };
    for (const auto& row : table) {
        // A new address for each row, so that nothing parsed earlier can hide a failure.
        IPAddressUtils address;
        LogCapture log;
        EXPECT_EQ(address.fromString(QString::fromLatin1(row.text), row.type), row.valid) << row.text;
        EXPECT_EQ(address.toString(true, QStringLiteral("fallback")), QString::fromLatin1(row.printed)) << row.text;
        // A text that does not parse is told (a warning); no text at all is no error and says nothing.
        const bool empty = *row.text == '\0';
        EXPECT_EQ(log.contains(std::string("invalid IP Address \"") + row.text + "\""), !row.valid && !empty)
            << row.text;
        if (empty) {
            EXPECT_EQ(log.text(), "");
        }
        EXPECT_EQ(address.allowedPortList().isEmpty(), !row.valid) << row.text;
    }
    IPAddressUtils withPort;
    ASSERT_TRUE(withPort.fromString(QStringLiteral("192.168.1.2:443"), IPAddressUtils::ALL_PORTS));
    // With false the port is left out, although the address still has one; the fallback plays no
    // part for a valid address.
    EXPECT_EQ(withPort.toString(false, QString()), QStringLiteral("192.168.1.2"));
}

TEST(IPAddressUtils, PortSetsAndThePattern)
{
    // The order counts, as QList compares element by element and the pattern for all ports lists
    // them in the same order.
    EXPECT_EQ(allowedPorts(IPAddressUtils::TLS_PORTS), (QList<int>{443, 8443, 63443}));
    EXPECT_EQ(allowedPorts(IPAddressUtils::PLAIN_PORTS), QList<int>{63130});
    EXPECT_EQ(allowedPorts(IPAddressUtils::ALL_PORTS), (QList<int>{443, 8443, 63443, 63130}));
    EXPECT_TRUE(allowedPorts(static_cast<IPAddressUtils::PORT_TYPE>(0)).isEmpty());
    EXPECT_TRUE(isAllowedPort(63130, IPAddressUtils::ALL_PORTS));
    EXPECT_FALSE(isAllowedPort(63130, IPAddressUtils::TLS_PORTS));
    EXPECT_TRUE(ipRegExpPattern(IPAddressUtils::ALL_PORTS).endsWith(QStringLiteral("(|:443|:8443|:63443|:63130)?")));

    const QRegularExpression tls(QRegularExpression::anchoredPattern(ipRegExpPattern(IPAddressUtils::TLS_PORTS)));
    const struct {
        const char* text;
        bool matches;
    } table[] = {{"10.1.2.3", true},
                 {"10.1.2.3:63443", true},
                 {"10.1.2.3:63130", false},
                 {"10.1.2.3:", false},
                 {"256.1.2.3", false}};
    for (const auto& row : table)
        EXPECT_EQ(tls.match(QString::fromLatin1(row.text)).hasMatch(), row.matches) << row.text;
}

TEST(IPAddressUtils, PortChangesAndOrdering)
{
    IPAddressUtils a;
    IPAddressUtils b;
    IPAddressUtils invalid;
    ASSERT_TRUE(a.fromString(QStringLiteral("10.0.0.2"), IPAddressUtils::ALL_PORTS));
    ASSERT_TRUE(b.fromString(QStringLiteral("10.0.0.10"), IPAddressUtils::ALL_PORTS));
    EXPECT_EQ(a.compare(b), -1);
    EXPECT_EQ(b.compare(a), 1);
    EXPECT_EQ(a.compare(invalid), 1);
    EXPECT_EQ(invalid.compare(IPAddressUtils()), 0);
    // The copy is equal until it gets a port of its own; the later comparison with a then shows
    // that, for the same address, one with a port sorts after one without.
    IPAddressUtils c = a;
    EXPECT_EQ(a.compare(c), 0);
    // Port 80 is in none of the sets, so it is refused even for an address parsed with ALL_PORTS.
    EXPECT_FALSE(c.setPort(80));
    EXPECT_TRUE(c.setPort(8443));
    EXPECT_EQ(c.compare(a), 1);
    EXPECT_EQ(c.toString(true, QString()), QStringLiteral("10.0.0.2:8443"));
}

} // namespace
