#include "LogCapture.h"

#include "database/StoredForms.h"
#include "serialization/UniqueIdentifier.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <zlib.h>

namespace {

TEST(StoredForms, GuidTextsSplitIntoHalvesAndHalvesJoinIntoKeys)
{
    const struct {
        const char* text;
        quint64 first;
        quint64 second;
    } splits[] = {
        {"0123456789ABCDEF0011223344556677", 0x0123456789ABCDEFull, 0x0011223344556677ull},
        {"ffffffffffffffff8000000000000000", 0xFFFFFFFFFFFFFFFFull, 0x8000000000000000ull},
        {"", 0, 0},
        {"01234567-89AB-CDEF-0011-223344556677", 0, 0}, // the dashed form does not parse
        {"0123456789ABCDEFxxxx0011223344556677", 0x0123456789ABCDEFull, 0x0011223344556677ull},
        {"1F", 0x1F, 0x1F},
        {"0123456789ABCDEZ0011223344556677", 0, 0x0011223344556677ull},
    };
    for (const auto& row : splits) {
        quint64 first = 1;
        quint64 second = 1;
        splitGUID(QString::fromLatin1(row.text), first, second);
        EXPECT_EQ(first, row.first) << row.text;
        EXPECT_EQ(second, row.second) << row.text;
    }
    // An identifier splits as its text does: a null one into two zero halves, the edges of its parts kept; its text
    // is the one written again from its halves.
    const struct {
        uint32_t parts[4];
        quint64 first;
        quint64 second;
    } identifiers[] = {
        {{0x01234567u, 0x89ABCDEFu, 0x00112233u, 0x44556677u}, 0x0123456789ABCDEFull, 0x0011223344556677ull},
        {{0xFFFFFFFFu, 0xFFFFFFFFu, 0x80000000u, 0u}, 0xFFFFFFFFFFFFFFFFull, 0x8000000000000000ull},
        {{0u, 0u, 0u, 1u}, 0, 1},
        {{0u, 0u, 0u, 0u}, 0, 0},
    };
    for (const auto& row : identifiers) {
        UniqueIdentifier uid;
        uid.setPart1(row.parts[0]);
        uid.setPart2(row.parts[1]);
        uid.setPart3(row.parts[2]);
        uid.setPart4(row.parts[3]);
        quint64 first = 1;
        quint64 second = 1;
        splitGUID(uid, first, second);
        EXPECT_EQ(first, row.first) << row.parts[0];
        EXPECT_EQ(second, row.second) << row.parts[3];
        EXPECT_EQ(guidTextOf(uid), guidTextOf(row.first, row.second)) << row.parts[0];
    }
    // An identifier read from a peer's text, in either case or form, gives the halves and the upper-case text of its
    // parts, the key that the same identifier in upper case gives; a text of another length reads as none.
    const struct {
        const char* text;
        quint64 first;
        quint64 second;
    } read[] = {
        {"0123456789abcdef0011223344556677", 0x0123456789ABCDEFull, 0x0011223344556677ull},
        {"01234567-89ab-cdef-0011-223344556677", 0x0123456789ABCDEFull, 0x0011223344556677ull},
        {"ffffffffffffffffffffffffffffffff", 0xFFFFFFFFFFFFFFFFull, 0xFFFFFFFFFFFFFFFFull},
        {"00000000000000000000000000000000", 0, 0},
        {"0123456789ABCDEF001122334455667", 0, 0},
        {"0123456789ABCDEF00112233445566778", 0, 0},
    };
    for (const auto& row : read) {
        UniqueIdentifier uid;
        {
            LogCapture quiet;
            uid.setFromUUIDString(row.text);
        }
        quint64 first = 1;
        quint64 second = 1;
        splitGUID(uid, first, second);
        EXPECT_EQ(first, row.first) << row.text;
        EXPECT_EQ(second, row.second) << row.text;
        EXPECT_EQ(guidTextOf(uid), guidTextOf(row.first, row.second)) << row.text;
    }
    const struct {
        quint64 first;
        quint64 second;
        const char* key;
    } joins[] = {
        {0x0123456789ABCDEFull, 0x0011223344556677ull, "123456789abcdef11223344556677"},
        {0, 0, "00"},
        {0xFFFFFFFFFFFFFFFFull, 1, "ffffffffffffffff1"},
    };
    for (const auto& row : joins)
        EXPECT_EQ(joinGUID(row.first, row.second), QString::fromLatin1(row.key));
}

TEST(StoredForms, MarkupsAreCompressedHexadecimalUtf8)
{
    const QByteArray blob = compressMarkup(QStringLiteral("abc"));
    EXPECT_EQ(qFromBigEndian<quint32>(blob.constData()), 6u);
    EXPECT_EQ(qUncompress(blob), QByteArray("616263"));
    EXPECT_EQ(blob, qCompress(QByteArray("616263"), 9));
    // The stream after the length is plain zlib: zlib itself reads it back.
    char inflated[16] = {};
    uLongf inflatedSize = sizeof(inflated);
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(inflated), &inflatedSize,
                         reinterpret_cast<const Bytef*>(blob.constData() + 4), static_cast<uLong>(blob.size() - 4)),
              Z_OK);
    EXPECT_EQ(QByteArray(inflated, static_cast<int>(inflatedSize)), QByteArray("616263"));
    const QString texts[] = {QStringLiteral("abc"),
                             QString::fromUtf8("<Pset name=\"M\xC3\xBC\x6C\x6C\xC3\xA9r \xE2\x82\xAC\"/>"), QString(),
                             QString(5000, QLatin1Char('z'))};
    for (const QString& text : texts)
        EXPECT_EQ(uncompressMarkup(compressMarkup(text)), text);
    EXPECT_EQ(uncompressMarkup(compressMarkup(QString::fromUtf8("ab\0cd", 5))), QStringLiteral("ab"));
}

TEST(StoredForms, DamagedBlobsGiveEmptyTexts)
{
    QByteArray huge = compressMarkup(QStringLiteral("abc"));
    huge[0] = char(0x7F); // claims almost 2 GiB
    const QByteArray blobs[] = {QByteArray(), QByteArray("not compressed at all"), QByteArray("\x00\x00", 2),
                                compressMarkup(QStringLiteral("abcdef")).left(9), huge};
    for (const QByteArray& blob : blobs)
        EXPECT_EQ(uncompressMarkup(blob), QString()) << blob.toHex().toStdString();
}

// A blob whose header claims less than its stream yields is refused, not grown into: 64 MiB of zeros compress to
// about 64 KiB, and qUncompress would take all of it under a 16-byte claim.
TEST(StoredForms, AStreamYieldingMoreThanItsClaimOrTheLimitIsRefused)
{
    const QByteArray zeros(64 * 1024 * 1024, '\0');
    QByteArray lying = qCompress(zeros, 9);
    ASSERT_LT(lying.size(), 1024 * 1024);
    lying[0] = 0;
    lying[1] = 0;
    lying[2] = 0;
    lying[3] = 16;
    EXPECT_TRUE(uncompressBounded(lying).isEmpty());
    const QByteArray honest = qCompress(QByteArray(4096, 'x'), 9);
    EXPECT_EQ(uncompressBounded(honest), QByteArray(4096, 'x'));
    EXPECT_EQ(uncompressBounded(honest, 4096), QByteArray(4096, 'x'));
    EXPECT_TRUE(uncompressBounded(honest, 4095).isEmpty());
}

TEST(StoredForms, HexTextsRoundTripWithoutCompression)
{
    EXPECT_EQ(encodeHexText(QStringLiteral("Ab1")), QByteArray("416231"));
    EXPECT_EQ(encodeHexText(QString::fromUtf8("\xC3\xA4")), QByteArray("c3a4"));
    EXPECT_EQ(decodeHexText(QByteArray("416231")), QStringLiteral("Ab1"));
    EXPECT_EQ(decodeHexText(QByteArray("41 62-31")), QStringLiteral("Ab1")); // non-digits are skipped
    EXPECT_EQ(decodeHexText(QByteArray("410042")), QStringLiteral("A"));
    EXPECT_EQ(decodeHexText(QByteArray()), QString());
    const QString archive = QString::fromUtf8("path=/home/\xC3\xBC/archive;days=30");
    EXPECT_EQ(decodeHexText(encodeHexText(archive)), archive);
}

} // namespace
