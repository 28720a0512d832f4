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
        {"plain beginning with '<'", QByteArrayLiteral("<xml/>"), EXPORT_MARKUP_PLAIN, 0x3C786D6Cu, QByteArrayLiteral("<xml/>")},
        // Three bytes: the missing low byte counts as 0, so 1 MiB exactly: decompressed, and damaged.
        {"three bytes at the limit", QByteArray("\x00\x10\x00", 3), EXPORT_MARKUP_COMPRESSED, 0x00100000u, QByteArray()},
        {"just above the limit", QByteArray("\x00\x10\x00\x01xyz", 7), EXPORT_MARKUP_PLAIN, 0x00100001u,
         QByteArray("\x00\x10\x00\x01xyz", 7)},
        {"three bytes FF", QByteArray(3, '\xFF'), EXPORT_MARKUP_PLAIN, 0xFFFFFF00u, QByteArray(3, '\xFF')},
        {"marked but damaged", QByteArray(4, '\xFF') + QByteArray("\x00\x00\x00\x05garbage", 11),
         EXPORT_MARKUP_MARKED_COMPRESSED, 0xFFFFFFFFu, QByteArray()},
        {"marked claim beyond what zlib can give", huge, EXPORT_MARKUP_MARKED_COMPRESSED, 0xFFFFFFFFu, QByteArray()},
        {"one byte", QByteArray(1, '\x01'), EXPORT_MARKUP_PLAIN, 0x01000000u, QByteArray(1, '\x01')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(exportMarkupForm(c.stored), c.form);
        EXPECT_EQ(exportMarkupLeadingValue(c.stored), c.leading);
        EXPECT_EQ(decodeExportMarkup(c.stored), c.decoded);
    }
}

} // namespace
