// TransferManagerOldDatabase: imports a results database of an old version into the open one. Until the
// import is available it takes no file: every file is reported as not updatable and a started import ends
// at once, unsuccessful.
// Loop thread only.
#pragma once

#include <QObject>
#include <QString>

class TransferManagerOldDatabase : public QObject {
    Q_OBJECT

public:
    explicit TransferManagerOldDatabase(QObject* parent = nullptr);

    // Whether the import can read the file.
    virtual bool isUpdatable(const QString& path) const;
    // Makes the file the database to import from; true when the manager can import.
    virtual bool openDataBase(const QString& path);
    const QString& sourceDatabase() const { return m_sSource; }

signals:
    void sg_userDBLoaded(bool ok, QString path);

public slots:
    virtual void start();

private:
    QString m_sSource;
};
