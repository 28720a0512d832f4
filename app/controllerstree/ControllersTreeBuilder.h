// ControllersTreeBuilder: one build of the controllers tree from the results database: factories, then depth
// first their assembly lines, working areas, controllers, tightening units with their tools and PSets folders,
// spindles with their tool histories and tools, PSet numbers with their PSet histories and PSets. One prepared
// statement serves each level and is re-bound for every parent. It counts the factories, lines, areas and
// controllers it starts and reports each by sg_loadedElementsProgression, and counts the stored controllers and
// working areas that the panel's actions depend on. Built on a worker, its reads wait for another program that holds
// the file as their busy time-out would, each look watched: a wait that lasts is told (sg_fileHeld), its end with the
// next row read, and a wait that outlasted the busy time-out leaves the tree unread, which gaveUpForHeldFile() tells.
// Not thread-safe: made on one thread and built on one thread (a worker, or the caller for a build in place),
// on that thread's own connection to the results database; the root it made belongs to it until taken.
#pragma once

#include "database/ControllersTreeReader.h"
#include "database/HeldLockWatch.h"
#include "widgets/TypeEltCtrlProgression.h"

#include <QList>
#include <QObject>
#include <QVariant>

#include <functional>

class FilteredTreeItem;
class QThread;

class ControllersTreeBuilder : public QObject {
    Q_OBJECT

public:
    // Builds under root when given (its children stay), else under a root of its own.
    explicit ControllersTreeBuilder(FilteredTreeItem* root = nullptr);
    // Deletes a root of its own that was not taken.
    ~ControllersTreeBuilder() override;

    // The root built, now the caller's; null when taken already.
    FilteredTreeItem* takeRoot();
    int loadedCount(TypeEltCtrlProgression kind) const;
    // What the build counted in the database beside the tree, on its own connection: the stored controllers
    // (placed or not; 0 when the count could not be read) and whether a working area is stored.
    int storedControllerCount() const { return itsStoredControllers; }
    bool hasStoredWorkingAreas() const { return itsStoredWorkingAreas; }
    // Whether a read of a build on a worker waited for another program's lock past the busy time-out: what the tree
    // holds then is not what the file holds.
    bool gaveUpForHeldFile() const { return itsGaveUpForHeldFile; }
    // For the tests: called on the worker of every build there before its first read (none: nothing); set while no
    // build runs.
    static void setWorkerHook(std::function<void()> hook);

public slots:
    // The whole build on the calling thread. On a worker the root (with its items) then moves to target
    // before sg_built, so that the thread waiting for it owns it. A build asked to stop (the thread's
    // interruption) ends at the next row.
    void build();
    void buildFor(QThread* target);

signals:
    void sg_loadedElementsProgression(TypeEltCtrlProgression kind, int index);
    void sg_built();
    // A read of a build on a worker waits for another program that holds the file (true), or has its lock (false).
    void sg_fileHeld(bool held);

private:
    using Level = ControllersTreeReader::Level;

    void setupAssemblyLines(FilteredTreeItem* factory);
    void setupWorkingAreas(FilteredTreeItem* line);
    void setupControllers(FilteredTreeItem* area);
    void setupTU(FilteredTreeItem* controller);
    void setupSpindle(FilteredTreeItem* toolsFolder, bool isBattery);
    void setupPset(FilteredTreeItem* psetsFolder);
    // Runs the statement of handle; false when it failed (the caller logs it).
    bool run(Level handle);
    // Runs the statement of handle and reads the first columns of every row into rows, ending the read; false,
    // logged, when the statement failed.
    bool readRows(Level handle, int columns, QList<QVariantList>& rows);
    // Reads the rows of handle as readRows does and hands each to place, one element of kind counted before it;
    // a stop asked ends it before the next row.
    void placeRows(Level handle, int columns, TypeEltCtrlProgression kind,
                   const std::function<void(const QVariantList&)>& place);
    void progress(TypeEltCtrlProgression kind);
    bool stopAsked() const;

    FilteredTreeItem* itsRoot = nullptr;
    bool itsOwnsRoot = false;
    // The level statements, prepared on the building thread's connection for one build.
    ControllersTreeReader itsReader;
    int itsLoadedCount[ELT_COUNT];
    int itsStoredControllers = 0;
    bool itsStoredWorkingAreas = false;
    HeldLockWatch itsHeldWatch;
    bool itsGaveUpForHeldFile = false;
};
