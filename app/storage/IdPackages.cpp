#include "storage/IdPackages.h"

#include <algorithm>

int IdPackages::packageSizeFrom(const QStringList& arguments)
{
    const int at = arguments.indexOf(QStringLiteral("-pk"));
    if (at < 0 || at + 1 >= arguments.size())
        return DEFAULT_PACKAGE_SIZE;
    bool ok = false;
    const int size = arguments.at(at + 1).toInt(&ok, 10);
    return ok && size > 0 ? size : DEFAULT_PACKAGE_SIZE;
}

void IdPackages::reset(int lastId)
{
    m_iLastId = lastId;
    m_iLastReceivedId = -1;
    m_iEmptyAnswers = 0;
    m_bLastAnswerEmpty = false;
}

IdPackages::Range IdPackages::startPackage(int packageFirst, int packageLast)
{
    m_iPackageFirstId = packageFirst;
    m_iPackageLastId = packageLast;
    m_iLastReceivedId = -1;
    return {packageFirst, packageLast};
}

IdPackages::Range IdPackages::packageFrom(int packageFirst) const
{
    return {packageFirst, std::min(m_iLastId, packageFirst + m_iPackageSize)};
}

int IdPackages::requestFirstId() const
{
    return m_iLastReceivedId == -1 ? m_iPackageFirstId : m_iLastReceivedId;
}

bool IdPackages::asked(int id) const
{
    return id >= requestFirstId() && id <= m_iPackageLastId;
}

void IdPackages::received(int count, int highestId)
{
    const int requestFirst = requestFirstId();
    if (count > 0 && asked(highestId))
        m_iLastReceivedId = highestId;
    else
        m_iLastReceivedId = requestFirst + count - 1;
    m_bLastAnswerEmpty = count == 0;
    if (count > 0)
        m_iEmptyAnswers = 0;
}

bool IdPackages::hole(Range& request, int& givenUp)
{
    givenUp = 0;
    if (m_iLastReceivedId >= m_iPackageLastId)
        return false;
    if (m_bLastAnswerEmpty && ++m_iEmptyAnswers > EMPTY_ANSWER_RETRIES) {
        givenUp = m_iPackageLastId - m_iLastReceivedId;
        m_iLastReceivedId = m_iPackageLastId;
        m_iEmptyAnswers = 0;
        return false;
    }
    m_iLastReceivedId += 1;
    request = {m_iLastReceivedId, m_iPackageLastId};
    return true;
}

bool IdPackages::nextPackageStarts()
{
    m_iLastReceivedId = -1;
    m_iPackageFirstId = m_iPackageLastId + 1;
    return m_iPackageFirstId <= m_iLastId;
}

IdPackages::Range IdPackages::nextPackage()
{
    const Range next = packageFrom(m_iPackageFirstId);
    m_iPackageLastId = next.last;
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
                              .arg(m_iPackageLastId - givenUp + 1)
                              .arg(m_iPackageLastId)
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
    if (toRead <= 0)
        return 100.0f;
    return std::min(100.0f, static_cast<float>(100.0 * handled / toRead));
}
