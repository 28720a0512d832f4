// What the database curve window's tests start from: a results database made by ResultsDatabaseMaker (one
// controller, tightening results with curves and PSets) loaded through Datas, and the stored curves listed with
// the result records the result panel would hand over.
#pragma once

#include "ChartsTestSupport.h"
#include "CurveDataTestSupport.h"
#include "DatasFixture.h"
#include "LoadedSettings.h"
#include "ResultsDatabaseMaker.h"

#include "database/StoredForms.h"
#include "pset/Cycle.h"
#include "pset/RotationMacStep.h"
#include "resultmodels/ResultDataStruct.h"
#include "resultmodels/StoredGuid.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <QVector>

#include <map>
#include <memory>
#include <vector>

namespace chartstest {

struct StoredCurve {
    quint64 first = 0;
    quint64 second = 0;
    ResultDataStruct result;
};

// Makes the widget application before the data folder's fixture would make a plain one.
struct ApplicationFirst {
    ApplicationFirst() { ensureApplication(); }
};

} // namespace chartstest

class StoredCurvesFixture : private chartstest::ApplicationFirst, public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        ResultsDatabaseMaker::Sizes sizes;
        sizes.controllers = 1;
        sizes.places = 1;
        sizes.controller = SimulatedControllerData::Sizes::resultsOnly(1, 2, 6);
        QString error;
        ASSERT_TRUE(ResultsDatabaseMaker::make(defaultPath(), 46, sizes, error)) << error.toStdString();
        loaded();
        m_curves = storedCurves(defaultPath());
        ASSERT_GE(m_curves.size(), 4);
        m_settings = std::make_unique<apptest::LoadedSettings>();
    }
    void TearDown() override
    {
        m_settings.reset();
        DatasFixture::TearDown();
    }

    // Every stored curve with its result, by result number and spindle.
    static QVector<chartstest::StoredCurve> storedCurves(const QString& file)
    {
        QVector<chartstest::StoredCurve> curves;
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            if (!db.open())
                return curves;
            QSqlQuery query(db);
            query.exec(QStringLiteral(
                "SELECT c.curve_GUIDFirstPart, c.curve_GUIDSecondPart, r.res_resNum, r.res_tuID, "
                "r.res_psetGUIDFirstPart, r.res_psetGUIDSecondPart, c.curve_spindleID FROM CurvesResults_table c "
                "JOIN Result_table r ON r.res_GUIDFirstPart=c.curve_resGUIDFirstPart AND "
                "r.res_GUIDSecondPart=c.curve_resGUIDecondPart ORDER BY r.res_resNum, c.curve_spindleID"));
            while (query.next()) {
                chartstest::StoredCurve curve;
                curve.first = StoredGuid::half(query.value(0));
                curve.second = StoredGuid::half(query.value(1));
                curve.result.resNum = query.value(2).toInt();
                curve.result.tuId = query.value(3).toInt();
                curve.result.psetGuidFirstPart = StoredGuid::half(query.value(4));
                curve.result.psetGuidSecondPart = StoredGuid::half(query.value(5));
                curve.result.psetGuid = StoredGuid::text(curve.result.psetGuidFirstPart,
                                                         curve.result.psetGuidSecondPart);
                curve.result.spindle = query.value(6).toInt();
                curve.result.controlSensor = 1;
                curves.append(curve);
            }
        }
        QSqlDatabase::removeDatabase(name);
        return curves;
    }

    // Stores a curve made with the model in place of the stored curve (same GUID and spindle): samples samples
    // (sample i: angle i, overall angle i + 100, torque 1 + i/8, current i/4, speed 3i), a step separator
    // (controller marker 15, then 26, alternately) at each index of separators, and the monitoring and
    // controller markers given by sample index. False when the row is not rewritten.
    bool restoreCurve(const chartstest::StoredCurve& stored, int samples, const std::vector<int>& separators,
                      const std::map<int, int>& mntrMarkers = {}, const std::map<int, int>& ctrlMarkers = {}) const
    {
        Curve curve;
        curvedatatest::fillCurve(
            curve, samples,
            [&](int i) {
                curvedatatest::RampSample s{double(i), i / 4.0, i + 100.0, 3.0 * i, 1.0 + i / 8.0, 0.0, 0, 0, 0.0, 0.0};
                for (std::size_t k = 0; k < separators.size(); ++k)
                    if (separators[k] == i)
                        s.ctrlMarker = k % 2 == 0 ? 15 : 26;
                const auto mntr = mntrMarkers.find(i);
                if (mntr != mntrMarkers.end())
                    s.mntrMarker = mntr->second;
                const auto ctrl = ctrlMarkers.find(i);
                if (ctrl != ctrlMarkers.end())
                    s.ctrlMarker = ctrl->second;
                return s;
            },
            false, static_cast<uint32_t>(stored.result.spindle));
        curve.getSCurveGUID().setFromHexString(StoredGuid::text(stored.first, stored.second).toStdString().c_str());
        return update(QStringLiteral("UPDATE CurvesResults_table SET curve_markup=:markup WHERE "
                                     "curve_GUIDFirstPart=:first AND curve_GUIDSecondPart=:second"),
                      qCompress(curvedatatest::binaryOf(curve), 9), stored.first, stored.second);
    }

    // Stores a PSet of steps rotation steps for the result's spindle in place of the result's PSet.
    bool restorePset(const ResultDataStruct& result, int steps) const
    {
        curvedatatest::ensureModelClasses();
        Cycle cycle;
        for (int s = 0; s < steps; ++s) {
            auto* step = new RotationMacStep();
            const QByteArray spindles = QByteArray::number(result.spindle);
            step->createSpindleAction(OMString(spindles.constData()), 0, 0);
            cycle.addItsMacStep(step);
        }
        return update(QStringLiteral("UPDATE PsetInfo_table SET Pset_markup=:markup WHERE "
                                     "Pset_GUIDFirstPart=:first AND Pset_GUIDSecondPart=:second"),
                      compressMarkup(curvedatatest::markupOf(cycle)), result.psetGuidFirstPart,
                      result.psetGuidSecondPart);
    }

    // Runs an update of one row's stored form, the row named by two GUID halves bound as their stored text.
    static bool update(const QString& statement, const QByteArray& stored, quint64 first, quint64 second)
    {
        bool done = false;
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(Datas::getInstance()->getDatabaseLocation());
            if (db.open()) {
                QSqlQuery query(db);
                query.prepare(statement);
                query.bindValue(QStringLiteral(":markup"), stored);
                query.bindValue(QStringLiteral(":first"), QString::number(first));
                query.bindValue(QStringLiteral(":second"), QString::number(second));
                done = query.exec() && query.numRowsAffected() == 1;
            }
        }
        QSqlDatabase::removeDatabase(name);
        return done;
    }

    QVector<chartstest::StoredCurve> m_curves;
    std::unique_ptr<apptest::LoadedSettings> m_settings;
};
