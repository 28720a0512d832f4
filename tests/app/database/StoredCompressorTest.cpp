#include "database/StoredCompressor.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace {

// One compressor, reused from blob to blob in this order (a large blob before small ones, so that a reset that
// kept anything of the blob before would show), gives what qCompress gives at level 9, byte for byte.
TEST(StoredCompressor, EachBlobIsQCompressAtLevelNineAlsoAfterOthers)
{
    QRandomGenerator random(7);
    QByteArray noise(300000, Qt::Uninitialized);
    for (char& byte : noise)
        byte = static_cast<char>(random.bounded(256));
    QByteArray markup;
    for (int i = 0; i < 5000; ++i)
        markup += "<Curve>\n__Ident : 0\nrTorque : " + QByteArray::number(i * 0.25) + "\n</Curve>\n";
    const struct {
        const char* what;
        QByteArray data;
    } blobs[] = {
        {"text markup", markup},
        {"one byte", QByteArray("x")},
        {"nothing", QByteArray()},
        {"random bytes", noise},
        {"zeros", QByteArray(70000, '\0')},
        {"short text", QByteArray("<Result>\n__Ident : 0\n")},
        {"text markup again", markup},
        {"nothing again", QByteArray()},
    };
    StoredCompressor compressor;
    for (const auto& blob : blobs) {
        const QByteArray compressed = compressor.compress(blob.data);
        EXPECT_EQ(compressed, qCompress(blob.data, 9)) << blob.what;
        EXPECT_EQ(qUncompress(compressed), blob.data) << blob.what;
    }
}

} // namespace
