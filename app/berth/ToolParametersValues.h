// ToolParametersValues: the process-wide store of tool parameter sets, one owned copy per tool id, with the few
// questions the docking-station link asks about a stored tool (pulse tool, the other tool kind, maximum speed).
// An id may map to null once its parameters were removed.
// Thread rule: meant for the GUI thread; only the instance's creation and deletion are guarded.
#pragma once

#include <QMap>
#include <QObject>

class ToolParameters;

class ToolParametersValues : public QObject {
    Q_OBJECT

public:
    // The instance, created with an empty store at the first call.
    static ToolParametersValues* getInstance();
    static void deleteInstance();
    // False without an instance, without an entry for id or with a null entry; no instance is created.
    static bool isPulseTool(int id);
    static bool isZarkoTool(int id);

    ToolParametersValues(const ToolParametersValues&) = delete;
    ToolParametersValues& operator=(const ToolParametersValues&) = delete;

    // The stored parameters (owned by the store), null without an entry.
    ToolParameters* getToolParameters(int id) const;
    // 0 without an entry or with a null entry.
    double getToolMaximumSpeed(int id) const;
    // A copy of the map; its pointers stay owned by the store.
    QMap<int, ToolParameters*> getToolParametersMap() const;
    // Deletes the parameters of id and leaves id mapped to null; nothing when id has none.
    void removeToolParameters(int id);
    // Stores a copy of *parameters under id (null when parameters is null) after removing the old ones; nothing
    // when parameters is the pointer already stored. The caller keeps its own object.
    void setToolParameters(int id, ToolParameters* parameters);

private:
    ToolParametersValues() = default;
    ~ToolParametersValues() override;

    QMap<int, ToolParameters*> m_mapToolParameters;
};
