// Kelvo3ParamsDataBase: the parameters database a controller exports ("Kelvo3params.db"): its identity and
// its PSet tables per tightening unit.
// Not thread-safe: made, checked and read on one thread.
#pragma once

#include "database/ControllerExportDataBase.h"

class Kelvo3ParamsDataBase : public ControllerExportDataBase {
    Q_OBJECT

public:
    // folder ends with "/"; the file is folder + "Kelvo3params.db".
    explicit Kelvo3ParamsDataBase(const QString& folder);
    ~Kelvo3ParamsDataBase() override;

    TableMap getPsetTables() const { return m_psetTables; }
    QList<int> getTighteningUnits() const { return m_tighteningUnits; }

protected:
    bool sortTable(const QString& name) override;
    bool identityAccepted() const override;
    QStringList itemTables() const override;
    bool logsQueryFailures() const override { return true; }

private:
    QList<int> m_tighteningUnits;
    TableMap m_psetTables;
};
