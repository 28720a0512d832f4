#include "database/CtxtOptnDbDeleteTable.h"

#include "database/Enum_DeleteType.h"
#include "utils/AppLog.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace {
const char* const kCtxtUnit = "CtxtOptnDbDeleteTable";
}

const char* deleteTypeTable(int type)
{
    switch (type) {
    case DeleteFactory:
        return "Factory_table";
    case DeleteAssemblyLine:
        return "AssemblyLine_table";
    case DeleteWorkingArea:
        return "WorkingArea_table";
    case DeleteController:
        return "Controllers_table";
    case DeleteTighteningUnits:
        return "TighteningUnits_table";
    case DeleteControllerTools:
        return "ControllerTool_table";
    case DeleteAssemblyProcessResults:
        return "AssemblyProcessResults_table";
    case DeletePsets:
        return "PsetInfo_table";
    case DeleteCurves:
        return "CurvesResults_table";
    case DeleteTools:
        return "Tools_table";
    case DeleteResults:
        return "Result_table";
    default:
        return "";
    }
}

CtxtOptnDbDeleteTable::CtxtOptnDbDeleteTable(QSqlDatabase* database) : m_pDatabase(database) {}

CtxtOptnDbDeleteTable::~CtxtOptnDbDeleteTable() = default;

void CtxtOptnDbDeleteTable::begin()
{
    if (!m_pDatabase->transaction())
        APP_CRITICAL(kCtxtUnit, QStringLiteral("SQL Error : ") + m_pDatabase->lastError().text());
    m_bTransactionOpen = true;
    APP_DEBUG(kCtxtUnit, QStringLiteral("Start transaction : ") + m_sName);
}

void CtxtOptnDbDeleteTable::processTable(const QString& table, bool commit)
{
    APP_DEBUG(kCtxtUnit, QStringLiteral("Table : ") + table);
    if (!m_bBoundaries || table != QLatin1String("Controllers_table"))
        return;
    if (m_bTransactionOpen) {
        if (commit) {
            if (!m_pDatabase->commit())
                APP_CRITICAL(kCtxtUnit, QStringLiteral("SQL Error : ") + m_pDatabase->lastError().text());
            APP_DEBUG(kCtxtUnit, QStringLiteral("Commit : ") + m_sName + QStringLiteral(", ") + table);
        } else {
            m_pDatabase->rollback();
            APP_DEBUG(kCtxtUnit, QStringLiteral("Rollback : ") + m_sName + QStringLiteral(", ") + table);
        }
    }
    if (!m_pDatabase->transaction())
        APP_CRITICAL(kCtxtUnit, QStringLiteral("SQL Error : ") + m_pDatabase->lastError().text());
    m_bTransactionOpen = true;
    APP_DEBUG(kCtxtUnit, QStringLiteral("Start transaction : ") + m_sName + QStringLiteral(", ") + table);
}

void CtxtOptnDbDeleteTable::end(bool commit)
{
    if (!m_bTransactionOpen)
        return;
    m_bTransactionOpen = false;
    if (commit && !m_bAbort && m_pDatabase->commit()) {
        APP_DEBUG(kCtxtUnit, QStringLiteral("Commit : ") + m_sName);
        return;
    }
    m_pDatabase->rollback();
    APP_DEBUG(kCtxtUnit, QStringLiteral("Rollback : ") + m_sName);
}
