// ConfWindow: the configuration window from which a transfer is started. Its sources are the controllers found on
// the local network, the docking stations found on the serial ports, one controller typed in by its address, one
// docking station picked by its port and a controller database export; each chosen controller becomes a
// ControllerInfo record handed, with the place chosen in the location boxes, to the meta transfer manager, which
// it then starts. One window lives for the program's run, hidden between requests. The reads of the results file the
// window is asked on (the places of the location boxes, the last stored numbers of the known controllers) are tried
// at once and again from the event loop while another program holds the file (HeldEditRetry), the wait told under
// the location boxes; nothing is handed on before they were read. The places wait behind an edit of a tree that
// waits for the file. A read still waiting when the window is left, or when it is asked again, is dropped, and so is
// what a read that passed was to hand on or start; the places asked again while their own read waits wait with it.
// GUI thread only.
#pragma once

#include "utils/AppLog.h"

#include "berth/berthInfo.h"
#include "database/Datas.h"
#include "transferbase/ControllerInfo.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class berthDiscovery;
class ConfWindowForm;
class HeldEditRetry;
class ControllerAddressValidator;
class QMovie;
class QThread;

class ConfWindow : public QDialog {
    Q_OBJECT

public:
    // The data of an entry of the docking-station port list: its port, and whether its tool is ready to be read.
    // The entry's text names the tool on the port as the controllers tree does, with the port after it in
    // parentheses; the port alone while nothing is read from the tool.
    static constexpr int kPortRole = Qt::UserRole;
    static constexpr int kReadyRole = Qt::UserRole + 1;
    static QString portEntryText(const berthInfo& berth);

    // The discovery may be null: nothing of the docking-station discovery is connected then.
    ConfWindow(berthDiscovery* discovery, QWidget* parent);
    ~ConfWindow() override;

    ConfWindowForm* form() const { return m_pForm.get(); }
    // The address field takes the settings' last address, the number of results the settings' number.
    void loadEthernetSettings();
    // Sets the number of results to retrieve, here and in the settings.
    void setResultsNumber(int iNumber);
    // The command line's connection after "-ip": the typed address is transferred at once (a refused address
    // starts nothing; the window shows why).
    void startManualConnection();
    // Whether the typed address is accepted: Select is enabled only then, and a refused address is told under
    // the field (its text stays as typed).
    bool checkTypedAddress();
    // How the controller export file is chosen (the user asker's open-file dialog unless replaced).
    using FileChooser
        = std::function<QString(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)>;
    void setFileChooser(FileChooser chooser);
    // Selects the place (factory, assembly line, working area); a fourth entry is a zip file to check.
    void selectControllerPath(const QStringList& sPath);
    void updateSelectedCount();
    void showScanResult();
    int getSelectedCount() const { return m_iSelectedNetCount + m_iSelectedTamselCount; }
    // The record of the loaded controller database export.
    const ControllerInfo& importRecord() const { return m_importRecord; }
    // The tries of the window's reads of the results file.
    HeldEditRetry* readRetry() const { return m_pReadRetry.get(); }
    // Escape and the window's close: Cancel.
    void reject() override;
    // Whether a zip file check runs: its wait box stands over the window until its verdicts are shown.
    bool zipFileChecking() const { return m_pZipCheck != nullptr; }

public slots:
    void onCOMSelection(int iIndex);
    void onCOMPortScanTerminated();
    void onAddBerth(const berthInfo& p_berth);
    void onSelectFactory(const QString& factory);
    void onSelectAssemblyLine(const QString& assemblyLine);
    void onSetManual(bool bCheck);
    void onSetTamselManual();
    // Leaves the window: a loaded controller export is let go (its databases closed, its extracted copy removed)
    // and the window hidden; Escape and the window's close do the same (reject).
    void onCancel();
    void onStartConnection();
    void onLoadKelvo3Directory();
    void onEditKelvo3ZipFile();
    void onLoadKelvo3();
    void onControllerSelectedNetCountChange(int iNbSelectedController);
    void onControllerSelectedTamselCountChange(int iNbSelectedController);
    void newConfiguration(int confPage, QStringList sPath);
    void startGIFAnimation();
    void stopGIFAnimation();
    void loadKelvo3DB(QStringList sPath);
    void startScan();
    void onChangeResultsNumber(int iValue);
    void setIPAddress(QString sIp);
    QString getIPAddress();
    void onScanNetworkTerminated();
    void onScanTamselTerminated();

protected:
    void changeEvent(QEvent* event) override;

private:
    void connectForm();
    // Reads the places again (at once, or tried again while another program holds the file) and fills the location
    // boxes from them, the place asked for selected.
    void fillLocations();
    void showLocations(const Datas::HierarchyMap& tree);
    // Hands the selected network controllers on, the known ones with their last stored numbers, and starts the
    // transfer at the chosen place; unread names those left out because their numbers could not be read.
    void startTransfer(const QStringList& unread);
    void onReadWaits(bool waiting);
    QStringList currentLocation() const;
    // Hides the verdicts of a zip file check.
    void hideDatabaseVerdicts();
    // A path typed: checked as soon as it names a file, so that Import is offered without Return; until then Import
    // is not offered (Return checks whatever stands there and tells why it cannot be imported).
    void onKelvo3ZipFileTyped(const QString& path);
    // The check's reads (the extraction of both files, their integrity checks and identities, the look-up of the
    // stored controller) take as long as the export is large, up to about a gigabyte: they run on a thread of their
    // own behind a wait box, and the verdicts are shown when it ends. Another path asked for meanwhile is checked
    // after it; the window left meanwhile lets its export go once it ends.
    struct ZipFileCheck;
    void startZipFileCheck(const QString& path);
    void showZipFileCheck(const ZipFileCheck& check);

    berthDiscovery* m_pBerthDiscovery;
    std::unique_ptr<ConfWindowForm> m_pForm;
    bool m_bFilling = false;
    ControllerInfo m_importRecord;
    Datas::HierarchyMap m_locationTree;
    int m_iSelectedNetCount = 0;
    int m_iSelectedTamselCount = 0;
    bool m_bScanNetworkFinished = false;
    bool m_bScanTamselFinished = false;
    QMovie* m_pMovie = nullptr;
    ControllerAddressValidator* m_pAddressValidator = nullptr;
    FileChooser m_fileChooser;
    std::unique_ptr<HeldEditRetry> m_pReadRetry;
    // The place asked for by the last request, selected once the places were read.
    QStringList m_askedLocation;
    // Whether the places of the location boxes were asked for and not read (the read failed or was given up).
    bool m_bLocationsUnread = false;
    // Whether the try of the window's reads that waits for the file is the read of the places.
    bool m_bLocationsWait = false;
    // The zip file check running (null: none), the path it checks, and what its end is to do.
    QThread* m_pZipCheck = nullptr;
    QString m_sZipChecking;
    // The path whose verdicts are shown (empty once they are hidden).
    QString m_sZipShown;
    bool m_bZipLetGo = false;
};
