/*
 * Turns a range of ids into a series of requests. After reset and startPackage, each answer goes
 * through received and then afterAnswer, which asks for the rest of the package first, then for
 * the next package, until the range is done. m_llLastReceivedId links the steps: received sets it
 * to the last id handled, and hole moves it to the first id of the new request.
 */
#include "storage/IdPackages.h"

#include <algorithm>
#include <limits>

int IdPackages::packageSizeFrom(const QStringList& arguments)
{
    const int at = arguments.indexOf(QStringLiteral("-pk"));
    if (at < 0 || at + 1 >= arguments.size())
        return DEFAULT_PACKAGE_SIZE;
    bool ok = false;
    const int size = arguments.at(at + 1).toInt(&ok, 10);
    return ok && size > 0 ? size : DEFAULT_PACKAGE_SIZE;
}

int IdPackages::countOf(quint32 first, quint32 last)
{
    // Counted in 64 bits: 0 to 4294967295 is 4294967296 ids, which clamps to 2147483647, and 5 to
    // 4 gives 0.
    const qint64 count = static_cast<qint64>(last) - first + 1;
    return static_cast<int>(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

quint32 IdPackages::above(quint32 id, qint64 count)
{
    return static_cast<quint32>(std::min<qint64>(static_cast<qint64>(id) + count, std::numeric_limits<quint32>::max()));
}

void IdPackages::reset(quint32 lastId)
{
    m_uiLastId = lastId;
    m_llLastReceivedId = -1;
    m_iEmptyAnswers = 0;
    m_bLastAnswerEmpty = false;
}

IdPackages::Range IdPackages::startPackage(quint32 packageFirst, quint32 packageLast)
{
    m_llPackageFirstId = packageFirst;
    m_uiPackageLastId = packageLast;
    m_llLastReceivedId = -1;
    return {packageFirst, packageLast};
}

IdPackages::Range IdPackages::packageFrom(quint32 packageFirst) const
{
    // The size is added to the first id, so a package from 100 with size 15 ends at 115 and holds
    // 16 ids.
    return {packageFirst, std::min(m_uiLastId, above(packageFirst, m_iPackageSize))};
}

qint64 IdPackages::requestFirstId() const
{
    return m_llLastReceivedId == -1 ? m_llPackageFirstId : m_llLastReceivedId;
}

bool IdPackages::asked(qint64 id) const
{
    return id >= requestFirstId() && id <= m_uiPackageLastId;
}

void IdPackages::received(int count, qint64 highestId)
{
    const qint64 requestFirst = requestFirstId();
    if (count > 0 && asked(highestId))
        m_llLastReceivedId = highestId;
    else
        m_llLastReceivedId = requestFirst + count - 1;
    m_bLastAnswerEmpty = count == 0;
    if (count > 0)
        m_iEmptyAnswers = 0;
}

bool IdPackages::hole(Range& request, int& givenUp)
{
    givenUp = 0;
    if (m_llLastReceivedId >= m_uiPackageLastId)
        return false;
    if (m_bLastAnswerEmpty && ++m_iEmptyAnswers > EMPTY_ANSWER_RETRIES) {
        // With 110 to 115 still missing, the last id received is 109 and six ids are given up, on
        // the fourth empty answer in a row.
        givenUp = static_cast<int>(m_uiPackageLastId - m_llLastReceivedId);
        m_llLastReceivedId = m_uiPackageLastId;
        m_iEmptyAnswers = 0;
        return false;
    }
    m_llLastReceivedId += 1;
    request = {static_cast<quint32>(m_llLastReceivedId), m_uiPackageLastId};
    return true;
}

bool IdPackages::nextPackageStarts()
{
    m_llLastReceivedId = -1;
    // After a package ending at 4294967295 this is 4294967296, above every last id, so the walk
    // ends; nextPackage may narrow it to 32 bits only after a true result.
    m_llPackageFirstId = static_cast<qint64>(m_uiPackageLastId) + 1;
    return m_llPackageFirstId <= m_uiLastId;
}

IdPackages::Range IdPackages::nextPackage()
{
    const Range next = packageFrom(static_cast<quint32>(m_llPackageFirstId));
    m_uiPackageLastId = next.last;
    return next;
}

bool IdPackages::afterAnswer(int& handled, bool stopAtCount, int toRead, Range& request, const char* unit,
                             const QString& what)
{
    int givenUp = 0;
    if (hole(request, givenUp)) {
        APP_DEBUG(unit, QStringLiteral("Hole [%1 , %2]").arg(request.first).arg(request.last));
        return true;
    }
    if (givenUp > 0) {
        APP_WARNING(unit, QStringLiteral("No %1 in [%2 , %3] after %4 requests: skipped")
                              .arg(what)
                              .arg(static_cast<qint64>(m_uiPackageLastId) - givenUp + 1)
                              .arg(m_uiPackageLastId)
                              .arg(EMPTY_ANSWER_RETRIES + 1));
        handled += givenUp;
    }
    if (!nextPackageStarts() || (stopAtCount && handled >= toRead))
        return false;
    request = nextPackage();
    return true;
}

float IdPackages::percentage(int handled, int toRead)
{
    // Also keeps the division below from a zero divisor.
    if (toRead <= 0)
        return 100.0f;
    return std::min(100.0f, static_cast<float>(100.0 * handled / toRead));
}
