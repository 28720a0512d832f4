// A controller as the Ethernet retrievers meet it: it serves the requests they post on the communication queue
// by emitting what the controller client emits (replies or error frames), from the results, PSets, curves and
// assembly-process results it holds, and it records every request and notice. Knobs make it misbehave: answers
// cut short, answers without any item, error frames for one request kind.
#pragma once

#include "utils/AppLog.h"

#include "StorageTestSupport.h"

#include "protocol/APResultInfoReadingReplyData.h"
#include "protocol/APResultListByIDReadingReplyData.h"
#include "protocol/CurveListsReadingReplyData.h"
#include "protocol/CurveReadingReplyData.h"
#include "protocol/PSetReadingReplyData.h"
#include "protocol/ResultInfoReadingReplyData.h"
#include "protocol/ResultListByIDReadingReplyData.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "transferbase/CommunicationStack.h"
#include "transferbase/ErrorObject.h"
#include "transferbase/RequestObject.h"
#include "transferbase/RetrieveFinishedObject.h"

#include <QMap>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

namespace storagetest {

// The markup text of a model object under the root name a controller gives it.
template <typename T>
QByteArray markupOf(T& object, const char* rootName = "Result")
{
    ensureSerializers();
    MarkUpPSBuffer buffer{OMString(rootName)};
    EXPECT_EQ(object.Store(&buffer), 0);
    const OMString text = buffer.getBuffer();
    return QByteArray(text.GetBuffer(), static_cast<int>(text.size()));
}

// The GUID of result number of unit tu.
inline QString resultGuid(quint32 number, int tu = 1)
{
    return guidHex(number, static_cast<quint32>(tu), 0, 1);
}

// The GUID of the curve of spindle of result number of unit tu.
inline QString curveGuid(quint32 number, int spindle, int tu = 1)
{
    return guidHex(number, static_cast<quint32>(tu), static_cast<quint32>(spindle), 0xC);
}

// The markup text a controller sends for a curve.
inline QByteArray curveMarkup(const QString& curveGuid, const QString& resultGuid, quint32 spindle = 1)
{
    ensureSerializers();
    Curve c;
    c.getSCurveGUID().setFromHexString(curveGuid.toStdString().c_str());
    c.getSResultGUID().setFromHexString(resultGuid.toStdString().c_str());
    c.setUiCurveSpindleId(spindle);
    RhpString text;
    EXPECT_TRUE(c.serialize(text, SERIALIZATION_MARKUP));
    return QByteArray(text.GetBuffer(), static_cast<int>(text.size()));
}

struct SentRequest {
    int kind;
    int value;
    QVariant first;
    QVariant second;
};

class FakeEthernetController : public QObject {
    Q_OBJECT

public:
    // Tightening results of unit tu with ids from to to, each with one curve per spindle.
    void addResults(int tu, quint32 from, quint32 to, std::initializer_list<int> spindles = {1})
    {
        // 64 bits: a range that ends at 4294967295 does not turn the loop round.
        for (qint64 next = from; next <= to; ++next) {
            const auto id = static_cast<quint32>(next);
            Result result;
            fillTighteningResult(result, id, resultGuid(id, tu), spindles, static_cast<quint32>(tu));
            for (int spindle : spindles) {
                UniqueIdentifier* uid = result.newItsUid_CrvRes();
                uid->setIKey(spindle);
                uid->setFromHexString(curveGuid(id, spindle, tu).toStdString().c_str());
            }
            results[tu][id] = markupOf(result);
        }
    }

    // Assembly-process results of unit tu with ids from to to, each sent as a file of its own.
    void addAPResults(int tu, quint32 from, quint32 to)
    {
        for (qint64 next = from; next <= to; ++next) {
            const auto id = static_cast<quint32>(next);
            AssemblyProcess process;
            process.setUiId(id);
            process.setUiDateTime(1700000000 + static_cast<int>(id % 100000000u));
            process.getItsUniqueIdentifier()->setFromHexString(
                guidHex(id, static_cast<quint32>(tu), 0xA, 0xA).toStdString().c_str());
            apResults[tu][id] = markupOf(process, "AssemblyProcessFile");
        }
    }

    // Serves requests until the retriever posts its retrieve-finished notice (true) or the queue runs dry or
    // the request limit is passed (false).
    bool serve(CommunicationStack& stack, int limit = 1000)
    {
        while (!stack.isEmpty()) {
            std::unique_ptr<CommunicationObject> object(stack.pop());
            if (object->getType() == CommunicationObject::TYPE_RETRIEVE_FINISHED) {
                finished << static_cast<RetrieveFinishedObject*>(object.get())->getAction();
                return true;
            }
            if (object->getType() == CommunicationObject::TYPE_ERROR) {
                errors << static_cast<ErrorObject*>(object.get())->getErrorType();
                continue;
            }
            const auto* r = static_cast<RequestObject*>(object.get());
            requests << SentRequest{r->getKind(), r->getValue(), r->getFirstParameter(), r->getSecondParameter()};
            if (requests.size() > limit)
                return false;
            if (beforeAnswer)
                beforeAnswer(requests.size() - 1);
            answer(requests.last());
        }
        return false;
    }

    // The ranges of the requests of one kind, as "first-last".
    QStringList ranges(int kind) const
    {
        QStringList list;
        for (const SentRequest& r : requests) {
            if (r.kind == kind)
                list << QStringLiteral("%1-%2").arg(r.first.toLongLong()).arg(r.second.toLongLong());
        }
        return list;
    }

    // Called before each request is answered, with its index in requests.
    std::function<void(int)> beforeAnswer;
    // Per unit, the items by their unsigned ids.
    QMap<int, QMap<quint32, QByteArray>> results;
    QMap<int, QMap<quint32, QByteArray>> apResults;
    QMap<QString, QByteArray> psets;
    // Per tool, the curve GUIDs the controller lists (first list, second list).
    QMap<int, QPair<QStringList, QStringList>> curveLists;
    QMap<QString, QByteArray> curves;
    // At most this many items per package answer; -1 without limit.
    int maxPerAnswer = -1;
    // Package answers bring no item at all.
    bool emptyAnswers = false;
    // The first package answer that holds this result id ends inside that result, right after its id line, as an
    // answer cut short in transit; later answers are whole. -1: none.
    mutable qint64 cutOnceAtId = -1;
    // Per request kind, the frame id of an error frame sent in place of the answer, and its error id.
    QMap<int, QPair<int, int>> errorFor;

    QList<SentRequest> requests;
    QList<int> finished;
    QList<int> errors;

signals:
    void resultInfoReadingReply(ResultInfoReadingReplyData* pData);
    void resultListByIdReply(ResultListByIDReadingReplyData* pData);
    void psetReply(PSetReadingReplyData* pData);
    void curveReadingReply(CurveReadingReplyData* pData);
    void curveListReadingReply(CurveListsReadingReplyData* pData);
    void apResultsInfoReply(APResultInfoReadingReplyData* pData);
    void apResultsByIDReply(APResultListByIDReadingReplyData* pData);
    void errorFrame(int iClientId, int iErrorId, int iFrameId);

private:
    static RhpString text(const QByteArray& bytes) { return RhpString(bytes.constData(), bytes.size()); }

    QByteArray package(const QMap<quint32, QByteArray>& items, quint32 from, quint32 to) const
    {
        QByteArray all;
        int count = 0;
        for (auto it = items.lowerBound(from); it != items.end() && it.key() <= to; ++it) {
            if (emptyAnswers || (maxPerAnswer >= 0 && count == maxPerAnswer))
                break;
            if (it.key() == cutOnceAtId) {
                const QByteArray line = "\nuiIdRes : " + QByteArray::number(it.key()) + "\n";
                const int at = it.value().indexOf(line);
                all += it.value().left(at < 0 ? it.value().size() / 2 : at + line.size());
                cutOnceAtId = -1;
                break;
            }
            all += it.value();
            ++count;
        }
        return all;
    }

    void answer(const SentRequest& r)
    {
        if (errorFor.contains(r.kind)) {
            emit errorFrame(0, errorFor.value(r.kind).second, errorFor.value(r.kind).first);
            return;
        }
        switch (r.kind) {
        case 12: {
            ResultInfoReadingReplyData data;
            const QMap<quint32, QByteArray> items = results.value(r.value);
            data.setUiFirstResultId(items.isEmpty() ? 0u : items.firstKey());
            data.setUiLastResultId(items.isEmpty() ? 0u : items.lastKey());
            emit resultInfoReadingReply(&data);
            break;
        }
        case 13: {
            ResultListByIDReadingReplyData data;
            data.setData(text(package(results.value(r.value), r.first.toUInt(), r.second.toUInt())));
            emit resultListByIdReply(&data);
            break;
        }
        case 16: {
            const QString guid = r.first.toString();
            if (!psets.contains(guid)) {
                emit errorFrame(0, 5, 213);
                break;
            }
            PSetReadingReplyData data;
            data.setData(text(psets.value(guid)));
            emit psetReply(&data);
            break;
        }
        case 18: {
            APResultInfoReadingReplyData data;
            const QMap<quint32, QByteArray> items = apResults.value(r.value);
            data.setUiFirstAPResultId(items.isEmpty() ? 1u : items.firstKey());
            data.setUiLastAPResultId(items.isEmpty() ? 0u : items.lastKey());
            emit apResultsInfoReply(&data);
            break;
        }
        case 19: {
            APResultListByIDReadingReplyData data;
            data.setData(text(package(apResults.value(r.value), r.first.toUInt(), r.second.toUInt())));
            emit apResultsByIDReply(&data);
            break;
        }
        case 20: {
            CurveListsReadingReplyData data;
            const auto lists = curveLists.value(r.first.toInt());
            data.setCurveListA(lists.first.join(QLatin1Char(',')).toLatin1().constData());
            data.setCurveListB(lists.second.join(QLatin1Char(',')).toLatin1().constData());
            emit curveListReadingReply(&data);
            break;
        }
        case 21: {
            const QString guid = r.second.toString();
            if (!curves.contains(guid)) {
                emit errorFrame(0, 23, 219);
                break;
            }
            CurveReadingReplyData data;
            data.setSCurve(text(curves.value(guid)));
            emit curveReadingReply(&data);
            break;
        }
        default:
            ADD_FAILURE() << "unexpected request kind " << r.kind;
        }
    }
};

} // namespace storagetest
