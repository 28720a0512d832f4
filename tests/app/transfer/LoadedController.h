// A simulated controller that holds tightening results with their curves and the PSet they use, per tightening
// unit, and answers the reads of the retrievers from them (result range, results by id, PSet by GUID, curve
// lists per tool, curve by GUID; every result uses the one PSet it knows), beside the identification answers.
// GUI thread only.
#pragma once

#include "EthernetLoopback.h"

#include "../storage/StorageTestSupport.h"

#include "protocol/CurveListsReadingReplyData.h"
#include "protocol/CurveListsReadingRequestData.h"
#include "protocol/CurveReadingReplyData.h"
#include "protocol/CurveReadingRequestData.h"
#include "protocol/PSetReadingReplyData.h"
#include "protocol/ResultInfoReadingReplyData.h"
#include "protocol/ResultInfoReadingRequestData.h"
#include "protocol/ResultListByIDReadingReplyData.h"
#include "protocol/ResultListByIDReadingRequestData.h"

#include <QMap>

#include <functional>

namespace ethernettest {

inline const char* const kPsetGuid = "0000000A0000000B0000000C0000000D";

class LoadedController : public IdentifiedController {
public:
    // Per unit, results numbered 1 to resultsPerUnit, each with the curve of spindle 1; n makes the GUIDs unique.
    LoadedController(const Identity& who, int n, int resultsPerUnit) : IdentifiedController(who), m_n(n)
    {
        addResults(1, resultsPerUnit);
        for (int frame : {213, 217, 219, 240, 243})
            controller.ignore(frame);
        QObject::connect(&controller, &SimulatedController::frameReceived, &controller, [this](int frame) {
            if (beforeContent && (frame == 240 || frame == 243 || frame == 213 || frame == 217 || frame == 219))
                beforeContent(frame);
            serve(frame);
        });
    }

    // Per unit, results numbered from to to, as the constructor makes them (a controller that went on working).
    void addResults(int from, int to)
    {
        storagetest::ensureSerializers();
        const auto n = static_cast<quint32>(m_n);
        for (const auto& unit : identity.units) {
            for (int id = from; id <= to; ++id) {
                const QString result = storagetest::guidHex(static_cast<quint32>(id), static_cast<quint32>(unit.first),
                                                            n, 1);
                const QString curve = storagetest::guidHex(static_cast<quint32>(id), static_cast<quint32>(unit.first),
                                                           n, 0xC);
                Result r;
                storagetest::fillTighteningResult(r, static_cast<quint32>(id), result, {1},
                                                  static_cast<quint32>(unit.first));
                UniqueIdentifier* uid = r.newItsUid_CrvRes();
                uid->setIKey(1);
                uid->setFromHexString(curve.toStdString().c_str());
                results[unit.first][id] = resultText(r);
                curves[curve] = curveText(curve, result);
                curveGuids[unit.first] << curve;
            }
        }
    }

    // Called before each content answer (to change the controller's behaviour at that point).
    std::function<void(int)> beforeContent;

    QMap<int, QMap<int, QByteArray>> results;
    QMap<QString, QByteArray> curves;
    QMap<int, QStringList> curveGuids;

private:
    int m_n;

    // A result as a controller sends it: its markup under the root name "Result".
    static QByteArray resultText(Result& result)
    {
        MarkUpPSBuffer buffer{OMString("Result")};
        EXPECT_EQ(result.Store(&buffer), 0);
        const OMString text = buffer.getBuffer();
        return QByteArray(text.GetBuffer(), static_cast<int>(text.size()));
    }
    static QByteArray curveText(const QString& curveGuid, const QString& resultGuid)
    {
        Curve c;
        c.getSCurveGUID().setFromHexString(curveGuid.toStdString().c_str());
        c.getSResultGUID().setFromHexString(resultGuid.toStdString().c_str());
        c.setUiCurveSpindleId(1);
        RhpString text;
        EXPECT_TRUE(c.serialize(text, SERIALIZATION_MARKUP));
        return QByteArray(text.GetBuffer(), static_cast<int>(text.size()));
    }
    static RhpString text(const QByteArray& bytes) { return RhpString(bytes.constData(), bytes.size()); }

    // The request this answer is for: the next one of that frame id not answered yet, in arrival order.
    template <class Request>
    Request lastRequest(int frame)
    {
        Request request;
        int index = served[frame]++;
        for (const SimulatedController::ReceivedFrame& received : controller.received()) {
            if (received.frameId == frame && index-- == 0) {
                QByteArray payload = received.payload;
                request.decode(payload.data(), payload.size());
                break;
            }
        }
        return request;
    }
    QMap<int, int> served;

    void serve(int frame)
    {
        switch (frame) {
        case 240: {
            const QMap<int, QByteArray> items = results.value(
                lastRequest<ResultInfoReadingRequestData>(240).getITUId());
            controller.sendFrame(241, [&](Kelvo3FrameData* data) {
                auto* reply = static_cast<ResultInfoReadingReplyData*>(data);
                reply->setUiFirstResultId(items.isEmpty() ? 0u : static_cast<uint32_t>(items.firstKey()));
                reply->setUiLastResultId(items.isEmpty() ? 0u : static_cast<uint32_t>(items.lastKey()));
            });
            break;
        }
        case 243: {
            const auto request = lastRequest<ResultListByIDReadingRequestData>(243);
            const QMap<int, QByteArray> items = results.value(request.getITUId());
            QByteArray all;
            for (auto it = items.lowerBound(static_cast<int>(request.getUiFirstResultId()));
                 it != items.end() && it.key() <= static_cast<int>(request.getUiLastResultId()); ++it)
                all += it.value();
            controller.sendFrame(244, [&](Kelvo3FrameData* data) {
                // On the wire the package travels as bytes after the counts.
                auto* reply = static_cast<ResultListByIDReadingReplyData*>(data);
                reply->setBinaryResult(
                    RhpBinary(reinterpret_cast<const uint8_t*>(all.constData()), static_cast<uint32_t>(all.size())));
                reply->setUiDataSize(static_cast<uint32_t>(all.size()));
            });
            break;
        }
        case 213: {
            const QByteArray pset = storagetest::psetMarkup(5, QString::fromLatin1(kPsetGuid), 1700000000);
            controller.sendFrame(
                214, [&](Kelvo3FrameData* data) { static_cast<PSetReadingReplyData*>(data)->setData(text(pset)); });
            break;
        }
        case 217: {
            const auto request = lastRequest<CurveListsReadingRequestData>(217);
            const QStringList listed = request.getIToolId() == 1 ? curveGuids.value(request.getITUId()) : QStringList();
            controller.sendFrame(218, [&](Kelvo3FrameData* data) {
                static_cast<CurveListsReadingReplyData*>(data)->setCurveListA(
                    listed.join(QLatin1Char(',')).toLatin1().constData());
            });
            break;
        }
        case 219: {
            const QString guid = QString::fromLatin1(lastRequest<CurveReadingRequestData>(219).getSCurveGuid().c_str());
            const QByteArray curve = curves.value(guid.toUpper());
            controller.sendFrame(
                220, [&](Kelvo3FrameData* data) { static_cast<CurveReadingReplyData*>(data)->setSCurve(text(curve)); });
            break;
        }
        default:
            break;
        }
    }
};

} // namespace ethernettest
