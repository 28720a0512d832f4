// TransferManagerOldDatabase: takes over a results database of an older program version through its transfer
// (TransferOldDB): whether a file can be taken, which file, and the run.
// GUI thread only.
#pragma once

#include "utils/AppLog.h"

#include <QObject>
#include <QString>

#include <memory>

class TransferOldDB;

class TransferManagerOldDatabase : public QObject {
    Q_OBJECT

public:
    explicit TransferManagerOldDatabase(QObject* parent = nullptr);
    ~TransferManagerOldDatabase() override;

    // Whether the transfer can take the file over.
    virtual bool isUpdatable(const QString& path) const;
    // Makes the file the database to take over.
    virtual bool openDataBase(const QString& path);
    const QString& sourceDatabase() const { return m_sSource; }

signals:
    void sg_userDBLoaded(bool ok, QString path);

public slots:
    virtual void start();

private:
    std::unique_ptr<TransferOldDB> m_pTransfer;
    QString m_sSource;
};
