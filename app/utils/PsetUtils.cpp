/*
 * Gives the rest of the program read-only views of a Cycle and its steps, along with the texts and
 * list conversions that go with them. The step functions filter through asRotationMacStep() or
 * rotationSteps(), then look at the spindle actions of what remains. They return the cycle's own
 * pointers, not copies, so a result must not be used after its cycle's steps are gone. A null
 * cycle gives an empty result or 0.
 */
#include "utils/PsetUtils.h"

#include "pset/Cycle.h"
#include "pset/IdBroche.h"
#include "pset/MacStep.h"
#include "pset/RotationMacStep.h"
#include "pset/SpindleAction.h"
#include "utils/AppLog.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {
const char* const kPsetUtilsUnit = "PsetUtils";

// The context "QObject" must match the one in the QT_TRANSLATE_NOOP marks of stepName(), or the
// lookup finds no translation and returns the key itself.
QString psetTranslated(const char* key)
{
    return QCoreApplication::translate("QObject", key);
}
} // namespace

QString PsetUtils::listText(const QList<int>& list)
{
    QStringList parts;
    for (int value : list)
        parts << QString::number(value);
    return QStringLiteral("(") + parts.join(QStringLiteral(", ")) + QStringLiteral(")");
}

QString PsetUtils::mapText(const QMap<int, int>& map)
{
    QStringList parts;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        parts << QStringLiteral("(%1, %2)").arg(it.key()).arg(it.value());
    return QStringLiteral("(") + parts.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// Both tests must hold: step type 0 and an object that really is a RotationMacStep. Null input
// gives null, so callers can pass map entries unchecked.
RotationMacStep* PsetUtils::asRotationMacStep(MacStep* pMacStep)
{
    if (pMacStep == nullptr || pMacStep->getMacStepType() != 0)
        return nullptr;
    return dynamic_cast<RotationMacStep*>(pMacStep);
}

QList<RotationMacStep*> PsetUtils::rotationSteps(Cycle* pCycle)
{
    QList<RotationMacStep*> steps;
    if (pCycle == nullptr)
        return steps;
    for (const auto& entry : pCycle->getItsMacStep())
        if (RotationMacStep* step = asRotationMacStep(entry.second))
            steps << step;
    return steps;
}

// Unlike rotationSteps(), this goes by the step type alone: a step of type 0 whose cast fails
// stays in the list as a null pointer, so callers must check each entry.
QList<RotationMacStep*> PsetUtils::rotationKindSteps(Cycle* pCycle)
{
    QList<RotationMacStep*> steps;
    if (pCycle == nullptr)
        return steps;
    for (const auto& entry : pCycle->getItsMacStep())
        if (entry.second != nullptr && entry.second->getMacStepType() == 0)
            steps << dynamic_cast<RotationMacStep*>(entry.second);
    return steps;
}

// iTypeStrategy matters only in phase 0: (0, 2) gives the loosening text, while (1, 2) gives the
// action-on-NOK text whatever the strategy.
QString PsetUtils::stepName(int iTypePhase, int iTypeStrategy)
{
    const char* key = nullptr;
    switch (iTypePhase) {
    case 0:
        switch (iTypeStrategy) {
        case 0:
            key = QT_TRANSLATE_NOOP("QObject", "DCT_MOT_STRATEGY_TIGHTENING");
            break;
        case 1:
            key = QT_TRANSLATE_NOOP("QObject", "DCT_MOT_STRATEGY_SELFTAP");
            break;
        case 2:
            key = QT_TRANSLATE_NOOP("QObject", "DCT_MOT_STRATEGY_LOOSENING");
            break;
        case 4:
            key = QT_TRANSLATE_NOOP("QObject", "DCT_MOT_STRATEGY_PREVAILING");
            break;
        default:
            APP_CRITICAL(kPsetUtilsUnit,
                         QStringLiteral(" default : iTypeStrategy : ") + QString::number(iTypeStrategy));
            break;
        }
        break;
    case 1:
        key = QT_TRANSLATE_NOOP("QObject", "DCT_MOT_ACTION_ON_NOK");
        break;
    case 2:
        key = QT_TRANSLATE_NOOP("QObject", "DCT_MOT_JUMP");
        break;
    case 3:
        key = QT_TRANSLATE_NOOP("QObject", "DCT_MOT_END");
        break;
    case 4:
        key = QT_TRANSLATE_NOOP("QObject", "DCT_MOT_SYNCHRO_SZ15");
        break;
    case 10:
        key = QT_TRANSLATE_NOOP("QObject", "DCT_MOT_RESIDUAL_TORQUE_ANGLE_AUTOMATIC_STEP");
        break;
    default:
        APP_CRITICAL(kPsetUtilsUnit, QStringLiteral(" default : iTypePhase : ") + QString::number(iTypePhase));
        break;
    }
    // An unlisted phase or strategy, such as (0, 3), has been logged by now and still gets a text,
    // so callers need no error case.
    return psetTranslated(key != nullptr ? key : QT_TRANSLATE_NOOP("QObject", "DCT_MOT_UNKNOWN_STEP"));
}

QMap<int, QString> PsetUtils::getRotationStepMapIdDesc(Cycle* pCycle)
{
    APP_DEBUG(kPsetUtilsUnit, QString());
    QMap<int, QString> names;
    if (pCycle == nullptr)
        return names;
    // The numbers 0..count-1 are looked up, so a step beyond a gap is not listed.
    const int count = static_cast<int>(pCycle->getItsMacStep().getCount());
    for (int n = 0; n < count; ++n) {
        RotationMacStep* step = asRotationMacStep(pCycle->getMacStep(static_cast<uint32_t>(n)));
        // Keys are step numbers counted from 1, and the first spindle action names the whole step:
        // step 0 whose first action has kind 2 is entered under 1 with the loosening text. The
        // emptiness test must come before getFirst().
        if (step != nullptr && !step->getItsSpindleAction().isEmpty())
            names.insert(n + 1, stepName(0, step->getItsSpindleAction().getFirst()->getStepKind()));
    }
    return names;
}

void PsetUtils::printSpindleActions(Cycle* pCycle)
{
    if (pCycle == nullptr)
        return;
    // Goes through the step's IdBroche references, not its action list, so that each spindle
    // number is logged with the action it refers to; a reference without an action gets a line
    // too.
    for (RotationMacStep* step : rotationSteps(pCycle)) {
        for (IdBroche* reference : step->getItsIdBroche()) {
            SpindleAction* action = reference->getItsSpindleAction();
            if (action != nullptr)
                APP_DEBUG(kPsetUtilsUnit, QStringLiteral("iToolId = %1 TEnumSpindleAction = %2")
                                              .arg(reference->getISpindleNb())
                                              .arg(action->getStepKind()));
            else
                APP_DEBUG(kPsetUtilsUnit, QStringLiteral("pSpindleAction is null"));
        }
    }
}

QString PsetUtils::getBatchText(int iBatchCount, int iBatchSize)
{
    if (iBatchCount == 0 && iBatchSize == 0)
        return QString();
    // A size of 0 means no limit and is shown as the infinity sign: (3, 10) gives "3/10", (3, 0)
    // gives "3/∞", and (0, 0) has already given an empty text.
    if (iBatchSize != 0)
        return QStringLiteral("%1/%2").arg(iBatchCount).arg(iBatchSize);
    return QStringLiteral("%1/%2").arg(iBatchCount).arg(QChar(0x221E));
}

bool PsetUtils::isPrevailingStrategy(int iStrategy)
{
    return iStrategy == 5 || iStrategy == 6 || iStrategy == 7 || iStrategy == 9;
}

// Counts the entries that hold a step, of whatever type, so the result can be lower than the
// container's getCount() when some entries are null.
int PsetUtils::getNbMacStep(Cycle* pCycle)
{
    if (pCycle == nullptr)
        return 0;
    int count = 0;
    for (const auto& entry : pCycle->getItsMacStep())
        if (entry.second != nullptr)
            ++count;
    return count;
}

QList<SpindleAction*> PsetUtils::getTighteningAndLooseningActions(Cycle* pCycle, bool bModeOneOnly)
{
    QList<SpindleAction*> actions;
    if (pCycle == nullptr)
        return actions;
    for (RotationMacStep* step : rotationSteps(pCycle)) {
        for (SpindleAction* action : step->getItsSpindleAction()) {
            const int kind = action->getStepKind();
            const int mode = action->getTPulseControlMode();
            // Mode 1 is taken in either case, mode 0 only when bModeOneOnly is false, and other
            // modes not at all.
            const bool modeTaken = mode == 1 || (!bModeOneOnly && mode == 0);
            if ((kind == 0 || kind == 2) && modeTaken) {
                actions.append(action);
                // At most one action per step, the first that fits: with kinds 1, 0, 2, all in
                // mode 1, the action of kind 0 is taken and the one of kind 2 is not looked at.
                break;
            }
        }
    }
    return actions;
}

QString PsetUtils::toCommaSeparatedText(const QList<int>& list)
{
    QString text;
    for (int value : list)
        text += QString::number(value) + QLatin1Char(',');
    // Each number brings its own comma, so 4, 7 has become "4,7," and loses the last one here; an
    // empty list has none to lose.
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text;
}

QList<int> PsetUtils::toSortedQList(const OMList<uint32_t>& list)
{
    QList<int> values;
    for (uint32_t value : list)
        values.append(static_cast<int>(value));
    std::sort(values.begin(), values.end());
    return values;
}

OMList<uint32_t> PsetUtils::toSortedOMList(const QList<int>& list)
{
    // Sorts a copy, since the caller's list is const, and while the values are still signed;
    // duplicates are passed on as they are.
    QList<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    OMList<uint32_t> values;
    for (int value : sorted)
        values.add(static_cast<uint32_t>(value));
    return values;
}

#include "moc_PsetUtils.cpp"
