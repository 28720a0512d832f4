/*
 * Turns clicks on the check boxes into sg_showCurve signals and lets code set the boxes silently.
 * A click runs the slot of its box, which emits the curve type with the new state and then ends
 * the tri-state mode. The setters go the other way: they cut the connections, write the states and
 * connect again, so the two calls must stay paired on each path. The per-type setter and getter
 * find their box through curveCbxByType.
 */
#include "charts/CurveFilterWdg.h"

#include "charts/CurveFilterWdgForm.h"
#include "utils/AppLog.h"

#include <QCheckBox>
#include <QEvent>

namespace {

const char* const kCurveFilterWdgUnit = "CurveFilterWdg";

} // namespace

CurveFilterWdg::CurveFilterWdg(QWidget* parent) : QMenu(parent), m_pUi(new CurveFilterWdgForm)
{
    m_pUi->setupUi(this);
    QMetaObject::connectSlotsByName(this);
    m_pUi->cBxTorqueCurve->setChecked(true);
    m_pUi->cBxAngleCurve->setChecked(true);
    m_pUi->cBxCurrentCurve->setChecked(false);
    m_pUi->cBxSpeedCurve->setChecked(false);
    // Connected last, so the initial states above emit nothing.
    connectBoxes();
}

CurveFilterWdg::~CurveFilterWdg()
{
    // The form is no QObject and has no parent to delete it. The boxes it points to are children
    // of the menu and go with it.
    delete m_pUi;
}

// An additional curve shares the box of its main curve, while the slots report the main type
// alone; a receiver has to apply the change to both. CURVE_TORQUE_RATE, for example, has no box
// and gives null.
QCheckBox* CurveFilterWdg::curveCbxByType(eCurveType type) const
{
    switch (type) {
    case CURVE_TORQUE_BY_TIME:
    case CURVE_ADDITIONAL_TORQUE_BY_TIME:
        return m_pUi->cBxTorqueCurve;
    case CURVE_ANGLE_BY_TIME:
    case CURVE_ADDITIONAL_ANGLE_BY_TIME:
        return m_pUi->cBxAngleCurve;
    case CURVE_CURRENT_BY_TIME:
        return m_pUi->cBxCurrentCurve;
    case CURVE_SPEED_BY_TIME:
        return m_pUi->cBxSpeedCurve;
    default:
        return nullptr;
    }
}

// Qt::UniqueConnection keeps a second call from doubling a connection, which would emit
// sg_showCurve twice per click.
void CurveFilterWdg::connectBoxes()
{
    connect(m_pUi->cBxTorqueCurve, SIGNAL(stateChanged(int)), this, SLOT(onTorqueCurveToggled(int)),
            Qt::UniqueConnection);
    connect(m_pUi->cBxAngleCurve, SIGNAL(stateChanged(int)), this, SLOT(onAngleCurveToggled(int)),
            Qt::UniqueConnection);
    connect(m_pUi->cBxCurrentCurve, SIGNAL(stateChanged(int)), this, SLOT(onCurrentCurveToggled(int)),
            Qt::UniqueConnection);
    connect(m_pUi->cBxSpeedCurve, SIGNAL(stateChanged(int)), this, SLOT(onSpeedCurveToggled(int)),
            Qt::UniqueConnection);
}

// Must name the same four pairs as connectBoxes: a pair left out here would still emit while a
// setter writes its box.
void CurveFilterWdg::disconnectBoxes()
{
    disconnect(m_pUi->cBxTorqueCurve, SIGNAL(stateChanged(int)), this, SLOT(onTorqueCurveToggled(int)));
    disconnect(m_pUi->cBxAngleCurve, SIGNAL(stateChanged(int)), this, SLOT(onAngleCurveToggled(int)));
    disconnect(m_pUi->cBxCurrentCurve, SIGNAL(stateChanged(int)), this, SLOT(onCurrentCurveToggled(int)));
    disconnect(m_pUi->cBxSpeedCurve, SIGNAL(stateChanged(int)), this, SLOT(onSpeedCurveToggled(int)));
}

void CurveFilterWdg::setCurvesChecked(bool bTorque, bool bAngle, bool bCurrent, bool bSpeed)
{
    disconnectBoxes();
    m_pUi->cBxTorqueCurve->setChecked(bTorque);
    m_pUi->cBxAngleCurve->setChecked(bAngle);
    m_pUi->cBxCurrentCurve->setChecked(bCurrent);
    m_pUi->cBxSpeedCurve->setChecked(bSpeed);
    connectBoxes();
}

void CurveFilterWdg::setCurvesCheckState(Qt::CheckState torque, Qt::CheckState angle, Qt::CheckState current,
                                         Qt::CheckState speed)
{
    disconnectBoxes();
    // setCheckState makes a box tri-state when it is given Qt::PartiallyChecked.
    m_pUi->cBxTorqueCurve->setCheckState(torque);
    m_pUi->cBxAngleCurve->setCheckState(angle);
    m_pUi->cBxCurrentCurve->setCheckState(current);
    m_pUi->cBxSpeedCurve->setCheckState(speed);
    connectBoxes();
}

void CurveFilterWdg::setCurveCbxByType(eCurveType type, Qt::CheckState state)
{
    QCheckBox* box = curveCbxByType(type);
    // Tested before the connections are cut, so the early return leaves them in place.
    if (!box) {
        APP_WARNING(kCurveFilterWdgUnit, QStringLiteral("Unmanaged curve type"));
        return;
    }
    disconnectBoxes();
    box->setCheckState(state);
    connectBoxes();
}

bool CurveFilterWdg::isCurveCbxByType(eCurveType type) const
{
    const QCheckBox* box = curveCbxByType(type);
    if (!box) {
        APP_WARNING(kCurveFilterWdgUnit, QStringLiteral("Unmanaged curve type"));
        return false;
    }
    return box->checkState() == Qt::Checked;
}

void CurveFilterWdg::onTorqueCurveToggled(int iState)
{
    // The state arrives as 0 unchecked, 1 partially checked or 2 checked; 1 is reported as false.
    emit sg_showCurve(CURVE_TORQUE_BY_TIME, iState == Qt::Checked);
    // A click on a partially checked box makes it checked. Without this line the box would stay
    // tri-state and later clicks could bring the partial state back.
    m_pUi->cBxTorqueCurve->setTristate(false);
}

void CurveFilterWdg::onAngleCurveToggled(int iState)
{
    emit sg_showCurve(CURVE_ANGLE_BY_TIME, iState == Qt::Checked);
    m_pUi->cBxAngleCurve->setTristate(false);
}

void CurveFilterWdg::onCurrentCurveToggled(int iState)
{
    emit sg_showCurve(CURVE_CURRENT_BY_TIME, iState == Qt::Checked);
    m_pUi->cBxCurrentCurve->setTristate(false);
}

void CurveFilterWdg::onSpeedCurveToggled(int iState)
{
    emit sg_showCurve(CURVE_SPEED_BY_TIME, iState == Qt::Checked);
    m_pUi->cBxSpeedCurve->setTristate(false);
}

// Passes the request on as it is; the boxes keep their states.
void CurveFilterWdg::onCurveToggled(eCurveType type, bool bShow)
{
    emit sg_showCurve(type, bShow);
}

void CurveFilterWdg::onShowMenu(bool bShow)
{
    setVisible(bShow);
}

void CurveFilterWdg::onShowMenu()
{
    onShowMenu(true);
}

void CurveFilterWdg::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed. The base class still gets it
    // afterwards.
    if (event->type() == QEvent::LanguageChange)
        m_pUi->retranslateUi(this);
    QMenu::changeEvent(event);
}

#include "moc_CurveFilterWdg.cpp"
