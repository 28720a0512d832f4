// libFuzzer target: feeds arbitrary bytes to the decoders of the results database's stored forms: the
// compressed markup blob, the hexadecimal text and the GUID halves. Built with clang and
// -fsanitize=fuzzer,address; every crash, leak, huge allocation or read outside the input is a finding.
#include "FuzzInput.h"

#include "database/StoredForms.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size))
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));

    // A stored markup read back and stored again reads back the same.
    const QString markup = uncompressMarkup(bytes);
    if (uncompressMarkup(compressMarkup(markup)) != markup)
        std::abort();

    const QString hexText = decodeHexText(bytes);
    if (decodeHexText(encodeHexText(hexText)) != hexText)
        std::abort();

    quint64 first = 0;
    quint64 second = 0;
    splitGUID(QString::fromUtf8(bytes), first, second);
    splitGUID(QString::fromLatin1(bytes), first, second);
    // 32 upper-case digits of two halves split back into the same halves.
    const QString text
        = QStringLiteral("%1%2").arg(first, 16, 16, QLatin1Char('0')).arg(second, 16, 16, QLatin1Char('0')).toUpper();
    quint64 first2 = 1;
    quint64 second2 = 1;
    splitGUID(text, first2, second2);
    if (first2 != first || second2 != second)
        std::abort();
    (void)joinGUID(first, second);
    return 0;
}
