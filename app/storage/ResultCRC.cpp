/*
 * Packs three 16-bit checksums into one 64-bit value and splits that into the two parts of a GUID.
 * setChecksumGuid wraps the result in a temporary ResultCRC, whose calculateCRC has
 * checksumOfNumber work out each field.
 */
#include "storage/ResultCRC.h"

#include "results/Result.h"

#include <QByteArray>

#include <cstdio>

namespace {

void printStep(const char* label, quint64 value)
{
    std::printf("%s%llx\n", label, static_cast<unsigned long long>(value));
    std::fflush(stdout);
}

} // namespace

ResultCRC::ResultCRC(Result* result) : QObject(nullptr), m_pResult(result) {}

quint16 ResultCRC::checksumOfNumber(quint32 value)
{
    const QByteArray digits = QByteArray::number(value);
    return qChecksum(digits.constData(), static_cast<uint>(digits.size()));
}

void ResultCRC::setChecksumGuid(Result& result, UniqueIdentifier& uid)
{
    const quint64 crc = ResultCRC(&result).calculateCRC();
    // With c1 = 1, c2 = 2 and c3 = 3 the value is 0x300020001: part 1 gets 0x20001, part 2 gets 3.
    uid.setPart1(static_cast<quint32>(crc & 0xFFFFFFFFu));
    uid.setPart2(static_cast<quint32>(crc >> 32));
}

quint64 ResultCRC::calculateCRC()
{
    if (!m_pResult)
        return 0;
    const quint64 endTime = checksumOfNumber(static_cast<quint32>(m_pResult->getTimeEnd().getTime()));
    printStep("crcTotal:", endTime);
    const quint64 unit = checksumOfNumber(m_pResult->getUiIdTightStation());
    printStep("crcChars:", unit);
    // Each checksum is below 65536, so the additions never carry into the next field.
    const quint64 low = (unit << 16) + endTime;
    printStep("crcTotal:", low);
    const quint64 number = checksumOfNumber(m_pResult->getUiIdRes());
    printStep("crcChars:", number);
    const quint64 total = (number << 32) + low;
    printStep("crcTotal:", total);
    return total;
}

#include "moc_ResultCRC.cpp"
