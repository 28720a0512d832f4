// Kelvo3ResultsDataBase: the results database a controller exports ("Kelvo3results.db"): its identity and its
// assembly-process result, tightening result and curve tables per tightening unit.
// Not thread-safe: made, checked and read on one thread.
#pragma once

#include "database/ControllerExportDataBase.h"

class Kelvo3ResultsDataBase : public ControllerExportDataBase {
    Q_OBJECT

public:
    // folder ends with "/"; the file is folder + "Kelvo3results.db".
    explicit Kelvo3ResultsDataBase(const QString& folder);
    ~Kelvo3ResultsDataBase() override;

    TableMap getApResultTables() const { return m_apResultTables; }
    TableMap getTighteningResultTables() const { return m_tighteningResultTables; }
    TableMap getCurveTables() const { return m_curveTables; }

protected:
    bool sortTable(const QString& name) override;
    bool identityAccepted() const override;
    QStringList itemTables() const override;
    bool logsQueryFailures() const override { return false; }

private:
    TableMap m_apResultTables;
    TableMap m_tighteningResultTables;
    TableMap m_curveTables;
};
