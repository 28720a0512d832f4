#include "utils/ResultKindIcons.h"

#include "results/ResultEnumerations.h"

QString resultKindIconPath(int resultKind)
{
    switch (resultKind) {
    case RESULT_KIND_TIGHTENING:
        return QStringLiteral(":/img/icones/tightening_with_arrow.png");
    case RESULT_KIND_LOOSENING:
        return QStringLiteral(":/img/icones/loosening.png");
    case RESULT_KIND_BATCH_INCREMENT:
        return QStringLiteral(":/img/icones/batchIncrement.png");
    case RESULT_KIND_BATCH_DECREMENT:
        return QStringLiteral(":/img/icones/batchDecrement.png");
    default:
        return QString();
    }
}
