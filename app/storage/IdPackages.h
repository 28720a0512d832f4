// IdPackages: the walk of an Ethernet retriever through a range of item ids in packages of consecutive ids: the
// package being asked, the id of the last item handled in it, the holes a short answer leaves (asked again from
// the first missing id), and a bound on answers that bring nothing, so that a controller that keeps answering a
// hole with no item cannot hold the transfer for ever. Ids are unsigned 32-bit, as the controller numbers its
// items, up to 4294967295: a range that ends there ends there, no package runs on past it to 0.
// Not thread-safe: owned by one retriever and used on its thread.
#pragma once

#include "utils/AppLog.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class IdPackages {
public:
    // The number of ids added to a package's first id to get its last id when no "-pk" value says otherwise.
    static constexpr int DEFAULT_PACKAGE_SIZE = 15;
    // How often a range that brought no item is asked again before its ids are given up.
    static constexpr int EMPTY_ANSWER_RETRIES = 3;

    // The package size given by the first "-pk" of the program arguments: the next argument as a base-10 integer
    // above 0; DEFAULT_PACKAGE_SIZE when it is missing, not a number or not positive.
    static int packageSizeFrom(const QStringList& arguments);

    struct Range {
        quint32 first = 0;
        quint32 last = 0;
    };

    // The number of ids from first to last, both included: 0 when last is below first, at most the largest int.
    static int countOf(quint32 first, quint32 last);
    // Whether the ids of a range reported by a controller run backwards, as a counter that wrapped past 4294967295
    // gives them: a first id above the id after the last. A first id just after the last is an empty range (the
    // next id to come, after the last one given), not a wrapped one.
    static bool wrapped(quint32 first, quint32 last) { return static_cast<qint64>(last) + 1 < first; }
    // The id count ids above id, at most 4294967295.
    static quint32 above(quint32 id, qint64 count);

    int packageSize() const { return m_iPackageSize; }
    void setPackageSize(int size) { m_iPackageSize = size; }

    // A new range to read, ending at the controller's last id; nothing handled yet.
    void reset(quint32 lastId);
    // The first package: ids packageFirst to packageLast.
    Range startPackage(quint32 packageFirst, quint32 packageLast);
    // A package starting at packageFirst, as long as the package size allows and the range's last id.
    Range packageFrom(quint32 packageFirst) const;

    // Whether id lies in the range of the last request: from its first id to the package's last id.
    bool asked(qint64 id) const;
    // Notes an answer to the last request that carried count items. The last id received is highestId, the
    // highest id among the items, when it is known and asked; otherwise the items are taken as the consecutive
    // ids from the request's first id. A controller whose oldest items were overwritten since the request
    // answers from a later id on: its items are not asked again.
    void received(int count, qint64 highestId = -1);
    // After an answer: when items of the package are still missing and may be asked again, the range to ask
    // (from the first missing id to the package's end). When the same range brought nothing too often, its ids
    // are given up: givenUp is their number and the package counts as complete.
    bool hole(Range& request, int& givenUp);
    // Ends a complete package: the next package starts after it. False when it would start after the last id.
    bool nextPackageStarts();
    // The package after a complete one.
    Range nextPackage();

    // The walk after an answer, logged under unit: true with the range to ask next (the package's missing ids or
    // the next package), false when the range is done, also when stopAtCount and handled has reached toRead.
    // Ids given up are added to handled, and logged with what names the items.
    bool afterAnswer(int& handled, bool stopAtCount, int toRead, Range& request, const char* unit, const QString& what);

    // Progress in percent of handled items among those to read, never above 100; 100 when there is nothing to
    // read.
    static float percentage(int handled, int toRead);

    quint32 lastId() const { return m_uiLastId; }
    quint32 packageFirstId() const { return static_cast<quint32>(m_llPackageFirstId); }
    quint32 packageLastId() const { return m_uiPackageLastId; }
    qint64 lastReceivedId() const { return m_llLastReceivedId; }

private:
    qint64 requestFirstId() const;

    int m_iPackageSize = DEFAULT_PACKAGE_SIZE;
    quint32 m_uiLastId = 0;
    // 64 bits: after a package that ends at 4294967295, the next one would start above every id.
    qint64 m_llPackageFirstId = 0;
    // 0 until a first package is asked.
    quint32 m_uiPackageLastId = 0;
    // -1 while nothing of the package is handled; during a hole request, the hole's first id.
    qint64 m_llLastReceivedId = -1;
    int m_iEmptyAnswers = 0;
    bool m_bLastAnswerEmpty = false;
};
