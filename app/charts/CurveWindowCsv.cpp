// CSV export of the curve window: the curves of the current view and step, one section per curve data in the
// order of their labels (CurveCsvWriter). The file is written through a temporary file; a file that cannot be
// written is reported and not opened.
#include "charts/CurveWindow.h"

#include "charts/CurveCsvWriter.h"
#include "charts/CurveData.h"
#include "charts/CurveMarkerTables.h"
#include "resultmodels/ProfileResultTreeModel.h"
#include "utils/AppLog.h"
#include "utils/ExportFileName.h"
#include "widgets/AppContext.h"
#include "widgets/UserAsker.h"

#include <QDir>
#include <QTextStream>

#include <algorithm>

namespace {

const char* const kCurveWindowCsvUnit = "CurveWindow";

// The curve types of a section, by curve index: the pair layout for the two angle views, the time layout for
// the curves over time.
QList<eCurveType> sectionTypes(int curveIndex)
{
    switch (curveIndex) {
    case 0:
        return {CURVE_TORQUE_BY_ANGLE, CURVE_ADDITIONAL_TORQUE_BY_ANGLE};
    case 1:
        return {CURVE_TORQUE_BY_OVERALL_ANGLE, CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE};
    case 2:
        return {CURVE_ANGLE_BY_TIME,   CURVE_ADDITIONAL_ANGLE_BY_TIME,
                CURVE_TORQUE_BY_TIME,  CURVE_ADDITIONAL_TORQUE_BY_TIME,
                CURVE_CURRENT_BY_TIME, CURVE_SPEED_BY_TIME,
                CURVE_TORQUE_RATE};
    default:
        return {};
    }
}

} // namespace

void CurveWindow::csvExport()
{
    QStringList labels;
    for (const CurveData* pCurveData : qAsConst(m_mapCurveData))
        if (pCurveData)
            labels << curveLabel(pCurveData);
    std::stable_sort(labels.begin(), labels.end(), &CurveWindow::curveLabelLessThan);
    const QString proposed = ExportFileName::proposed(labels.join(QLatin1Char('_')), QStringLiteral(".csv"));

    // Proposed in the exports folder of the user's data folder, beside the result views' exports: nothing is
    // written beside the program. A name typed without an extension gets the file type's ".csv".
    UserAsker& asker = AppContext::userAsker();
    const QString fileName = ExportFileName::withSuffix(
        asker.saveFileName(this, tr("DCT_MOT_CSV_EXPORT"),
                           ProfileResultTreeModel::exportFolder() + QLatin1Char('/') + proposed,
                           QStringLiteral("CSV (*.csv)")),
        QStringLiteral("csv"));
    if (fileName.isEmpty())
        return;
    if (!exportToCSV(fileName))
        return;
    // Without a program for the file's type the desktop opens nothing: the user is told where the file is.
    if (!ProfileResultTreeModel::openExportedFile(fileName))
        asker.information(this, tr("DCT_MOT_CSV_EXPORT"),
                          tr("DCT_MOT_SUCCESSFULLY_SAVED") + QLatin1Char('\n') + QDir::toNativeSeparators(fileName));
}

bool CurveWindow::exportToCSV(const QString& fileName)
{
    APP_DEBUG(kCurveWindowCsvUnit, QString());
    const int step = m_pStepComboBox ? stepComboStep() : -1;
    const int curveIndex = getCurveIndex();

    // The curve data in label order; equal labels follow one another, each curve data once.
    QList<QPair<QString, CurveData*>> sections;
    for (CurveData* pCurveData : qAsConst(m_mapCurveData))
        if (pCurveData)
            sections.append(qMakePair(curveLabel(pCurveData), pCurveData));
    std::stable_sort(sections.begin(), sections.end(),
                     [](const QPair<QString, CurveData*>& a, const QPair<QString, CurveData*>& b) {
                         return curveLabelLessThan(a.first, b.first);
                     });

    const auto writeSections = [&](QTextStream& stream) {
        for (const auto& section : qAsConst(sections)) {
            CurveData* pCurveData = section.second;
            QList<CurveItem*> items;
            for (eCurveType type : sectionTypes(curveIndex))
                if (CurveItem* pItem = pCurveData->getCurveItem(type, step))
                    items.append(pItem);
            if (curveIndex == 2)
                writeTimeCurvesCSV(items, stream, pCurveData);
            else
                writeCurvesCSV(items, stream, pCurveData);
        }
    };
    QString error;
    if (!CurveCsvWriter::writeFile(fileName, writeSections, &error)) {
        APP_WARNING(kCurveWindowCsvUnit, QStringLiteral("Can't write ") + fileName + QStringLiteral(": ") + error);
        AppContext::userAsker().critical(this, tr("DCT_MOT_CSV_EXPORT"), fileName + QStringLiteral("\n") + error);
        return false;
    }
    return true;
}

void CurveWindow::writeCurvesCSV(const QList<CurveItem*>& items, QTextStream& stream, CurveData* /*pCurveData*/)
{
    CurveCsvWriter::writePairs(items, stream);
}

void CurveWindow::writeTimeCurvesCSV(const QList<CurveItem*>& items, QTextStream& stream, CurveData* pCurveData)
{
    // The monitoring markers of the whole tightening, by sample index, also when a step is written.
    const auto markerAt = [pCurveData](int index, QString& label) {
        if (!pCurveData || index < 0 || index >= CurveData::kCapacity)
            return false;
        const uint marker = pCurveData->m_uiMntrMarkers[index];
        if (marker == Hrte_mntrMarker_NO || !isMntrMarkerId(marker))
            return false;
        label = getMntrMarkerLabel(static_cast<Hrte_MntrMarker_et>(marker));
        return true;
    };
    CurveCsvWriter::writeTimes(items, stream, markerAt);
}

QString CurveWindow::curveLabel(const CurveData* pCurveData) const
{
    return CurveCsvWriter::curveLabel(pCurveData->m_strName, pCurveData->m_iSpindleId);
}

bool CurveWindow::curveLabelLessThan(const QString& label1, const QString& label2)
{
    return CurveCsvWriter::curveLabelLessThan(label1, label2);
}
