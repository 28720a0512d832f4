// What the database curve window's tests start from: a results database made by ResultsDatabaseMaker (one
// controller, tightening results with curves and PSets) loaded through Datas, and the stored curves listed with
// the result records the result panel would hand over.
#pragma once

#include "ChartsTestSupport.h"
#include "DatasFixture.h"
#include "LoadedSettings.h"
#include "ResultsDatabaseMaker.h"

#include "resultmodels/ResultDataStruct.h"
#include "resultmodels/StoredGuid.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <QVector>

#include <memory>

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
                curve.result.psetGuid =
                    StoredGuid::text(curve.result.psetGuidFirstPart, curve.result.psetGuidSecondPart);
                curve.result.spindle = query.value(6).toInt();
                curve.result.controlSensor = 1;
                curves.append(curve);
            }
        }
        QSqlDatabase::removeDatabase(name);
        return curves;
    }

    QVector<chartstest::StoredCurve> m_curves;
    std::unique_ptr<apptest::LoadedSettings> m_settings;
};
