// The stored forms of a markup in a controller's database export, as a table of cases.
#include "storage/ExportMarkup.h"

#include <gtest/gtest.h>

namespace {

TEST(ExportMarkup, DecodingRule)
{
    const QByteArray text = QByteArrayLiteral("__Ident : 0 markup text");
    const QByteArray compressed = qCompress(text, 9);
    QByteArray huge(4, '\xFF');
    huge += QByteArray::fromHex("7FFFFFFF") + QByteArray(8, '\0'); // claims 2 GiB from 12 bytes
    // 1 MiB of data is the most a compressed form holds, marked or not.
    const QByteArray oneMiB(1024 * 1024, 'z');
    const QByteArray overOneMiB(1024 * 1024 + 1, 'z');
    // A header that claims 1000 bytes before a stream of 64 MiB: decompressing must not grow past the claim.
    QByteArray lying = qCompress(QByteArray(64 * 1024 * 1024, '\0'), 1);
    lying.replace(0, 4, QByteArray::fromHex("000003E8"));
    const struct {
        const char* what;
        QByteArray stored;
        EExportMarkupForm form;
        quint32 leading;
        QByteArray decoded;
    } cases[] = {
        {"empty", QByteArray(), EXPORT_MARKUP_EMPTY, 0, QByteArray()},
        {"marked compressed", QByteArray(4, '\xFF') + compressed, EXPORT_MARKUP_MARKED_COMPRESSED, 0xFFFFFFFFu, text},
        {"compressed", compressed, EXPORT_MARKUP_COMPRESSED, static_cast<quint32>(text.size()), text},
        {"plain beginning with '_'", text, EXPORT_MARKUP_PLAIN, 0x5F5F4964u, text},
        {"plain beginning with '<'", QByteArrayLiteral("<xml/>"), EXPORT_MARKUP_PLAIN, 0x3C786D6Cu,
         QByteArrayLiteral("<xml/>")},
        // Three bytes: the missing low byte counts as 0, so 1 MiB exactly: decompressed, and damaged.
        {"three bytes at the limit", QByteArray("\x00\x10\x00", 3), EXPORT_MARKUP_COMPRESSED, 0x00100000u,
         QByteArray()},
        {"just above the limit", QByteArray("\x00\x10\x00\x01xyz", 7), EXPORT_MARKUP_PLAIN, 0x00100001u,
         QByteArray("\x00\x10\x00\x01xyz", 7)},
        {"three bytes FF", QByteArray(3, '\xFF'), EXPORT_MARKUP_PLAIN, 0xFFFFFF00u, QByteArray(3, '\xFF')},
        {"marked but damaged", QByteArray(4, '\xFF') + QByteArray("\x00\x00\x00\x05garbage", 11),
         EXPORT_MARKUP_MARKED_COMPRESSED, 0xFFFFFFFFu, QByteArray()},
        {"marked claim beyond what zlib can give", huge, EXPORT_MARKUP_MARKED_COMPRESSED, 0xFFFFFFFFu, QByteArray()},
        {"one byte", QByteArray(1, '\x01'), EXPORT_MARKUP_PLAIN, 0x01000000u, QByteArray(1, '\x01')},
        {"marked 1 MiB", QByteArray(4, '\xFF') + qCompress(oneMiB, 9), EXPORT_MARKUP_MARKED_COMPRESSED, 0xFFFFFFFFu,
         oneMiB},
        {"marked above 1 MiB", QByteArray(4, '\xFF') + qCompress(overOneMiB, 9), EXPORT_MARKUP_MARKED_COMPRESSED,
         0xFFFFFFFFu, QByteArray()},
        {"compressed 1 MiB", qCompress(oneMiB, 9), EXPORT_MARKUP_COMPRESSED, 0x00100000u, oneMiB},
        {"a header claiming less than the stream gives", lying, EXPORT_MARKUP_COMPRESSED, 1000u, QByteArray()},
        {"marked, claiming less than the stream gives", QByteArray(4, '\xFF') + lying, EXPORT_MARKUP_MARKED_COMPRESSED,
         0xFFFFFFFFu, QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(exportMarkupForm(c.stored), c.form);
        EXPECT_EQ(exportMarkupLeadingValue(c.stored), c.leading);
        EXPECT_EQ(decodeExportMarkup(c.stored), c.decoded);
    }
}

// The bounded decompression on its own: a limit below the claim gives nothing, a stream shorter than the claim
// gives what it holds.
TEST(ExportMarkup, UncompressedUpToTheClaimAndTheLimit)
{
    const QByteArray data(5000, 'a');
    const QByteArray compressed = qCompress(data, 9);
    EXPECT_EQ(uncompressExportValue(compressed, 5000), data);
    EXPECT_TRUE(uncompressExportValue(compressed, 4999).isEmpty());
    QByteArray claimingMore = compressed;
    claimingMore.replace(0, 4, QByteArray::fromHex("00001770")); // 6000
    EXPECT_EQ(uncompressExportValue(claimingMore, 1u << 20), data);
    EXPECT_TRUE(uncompressExportValue(compressed.left(compressed.size() - 4), 5000).isEmpty());
    EXPECT_TRUE(uncompressExportValue(QByteArray(3, '\0'), 5000).isEmpty());
}

} // namespace
