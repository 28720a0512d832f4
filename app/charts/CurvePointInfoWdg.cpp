/*
 * Turns a picked curve point into coloured text and appends it to a text browser.
 * appendInformations gets the paragraph from pointText, which picks the coordinates and unit kinds
 * by curve type and has valueLine build each line. The unit names are read from the settings at
 * the moment of the call, and nothing here rewrites paragraphs already in the browser when the
 * language changes.
 */
#include "charts/CurvePointInfoWdg.h"

#include "charts/CurvePointInfoWdgForm.h"
#include "curves/CurveType.h"
#include "settings/Settings.h"
#include "utils/AppLog.h"
#include "utils/ValueFormat.h"

#include <QColor>
#include <QEvent>
#include <QTextBrowser>

namespace {

const char* const kCurvePointInfoWdgUnit = "CurvePointInfoWdg";

// "  ", the name of the unit kind, "=", the value text and the unit's name, then a line break.
QString valueLine(eUnitType type, const QString& value)
{
    const SoftSettings* settings = Settings::getInstance();
    return QStringLiteral("  ") + settings->getUnitTypeName(type) + QLatin1Char('=') + value
           + settings->getUnitNameByType(type) + QLatin1Char('\n');
}

} // namespace

CurvePointInfoWdg::CurvePointInfoWdg(QWidget* parent) : QWidget(parent), m_pUi(new CurvePointInfoWdgForm)
{
    // setupUi creates the browser, so it must run before any method that reaches
    // pCurvePointInfoText, which is null until then.
    m_pUi->setupUi(this);
}

CurvePointInfoWdg::~CurvePointInfoWdg()
{
    // The form is no QObject, so no parent deletes it; the layout and browser it points to belong
    // to the panel and go in the QWidget destructor.
    delete m_pUi;
}

QTextBrowser* CurvePointInfoWdg::textBrowser() const
{
    return m_pUi->pCurvePointInfoText;
}

QString CurvePointInfoWdg::pointText(const QString& strCurveTitle, int iDisplayedCurve, double dX, double dY)
{
    // Over time only the value is shown, not the time.
    switch (iDisplayedCurve) {
    case CURVE_ANGLE_BY_TIME:
    case CURVE_ADDITIONAL_ANGLE_BY_TIME:
        return strCurveTitle + QStringLiteral(": \n ") + valueLine(UNIT_TYPE_ANGLE, ValueFormat::formatAngleValue(dY));
    case CURVE_TORQUE_BY_TIME:
    case CURVE_ADDITIONAL_TORQUE_BY_TIME:
        return strCurveTitle + QStringLiteral(": \n ")
               + valueLine(UNIT_TYPE_TORQUE, ValueFormat::formatTorqueValue(dY));
    case CURVE_CURRENT_BY_TIME:
        return strCurveTitle + QStringLiteral(": \n ")
               + valueLine(UNIT_TYPE_CURRENT, ValueFormat::formatCurrentValue(dY));
    case CURVE_SPEED_BY_TIME:
        return strCurveTitle + QStringLiteral(": \n ") + valueLine(UNIT_TYPE_SPEED, ValueFormat::formatSpeedValue(dY));
    case CURVE_TORQUE_BY_ANGLE:
    case CURVE_ADDITIONAL_TORQUE_BY_ANGLE:
    case CURVE_TORQUE_BY_OVERALL_ANGLE:
    case CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE:
        // Both coordinates count here, dX as the angle and dY as the torque: a point at (30, 12)
        // gives an angle line made from 30, then a torque line made from 12.
        return strCurveTitle + QStringLiteral(": \n") + valueLine(UNIT_TYPE_ANGLE, ValueFormat::formatAngleValue(dX))
               + valueLine(UNIT_TYPE_TORQUE, ValueFormat::formatTorqueValue(dY));
    case CURVE_TORQUE_RATE:
        return QString();
    default:
        APP_WARNING(kCurvePointInfoWdgUnit,
                    QStringLiteral("Unmanaged type of curve (eDisplayedCurve=%1)").arg(iDisplayedCurve));
        return QString();
    }
}

void CurvePointInfoWdg::appendInformations(const QString& strCurveTitle, int iDisplayedCurve, const QColor& color,
                                           double dX, double dY)
{
    QTextBrowser* text = m_pUi->pCurvePointInfoText;
    text->show();
    const QString pointInfo = pointText(strCurveTitle, iDisplayedCurve, dX, dY);
    // append writes with the current character format, so the colour has to be set first.
    text->setTextColor(color);
    text->append(pointInfo);
}

void CurvePointInfoWdg::resetCurvePointInformations()
{
    m_pUi->pCurvePointInfoText->clear();
    m_pUi->pCurvePointInfoText->setText(QString());
}

void CurvePointInfoWdg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_pUi->retranslateUi(this);
    QWidget::changeEvent(event);
}

#include "moc_CurvePointInfoWdg.cpp"
