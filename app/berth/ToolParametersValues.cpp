/*
 * Keeps a process-wide map of owned tool parameter copies behind one lazily created instance. The
 * static questions go through storedParameters, which looks at the instance without creating it.
 * The other methods work on the map directly and take no lock. Removal frees the object but leaves
 * the key, so lookups treat a null value like a missing one.
 */
#include "berth/ToolParametersValues.h"

#include "toolparams/ToolParameters.h"
#include "utils/ToolUtils.h"

#include <mutex>

namespace {

std::mutex instanceLock;
ToolParametersValues* instance = nullptr;

// The stored parameters of id when there is an instance and a non-null entry, else null.
ToolParameters* storedParameters(int id)
{
    // Held for the lookup alone: the pointer returned stays valid only until its id is removed or
    // replaced, or the instance is deleted.
    std::lock_guard<std::mutex> lock(instanceLock);
    return instance != nullptr ? instance->getToolParameters(id) : nullptr;
}

} // namespace

ToolParametersValues* ToolParametersValues::getInstance()
{
    std::lock_guard<std::mutex> lock(instanceLock);
    if (instance == nullptr)
        instance = new ToolParametersValues();
    return instance;
}

void ToolParametersValues::deleteInstance()
{
    std::lock_guard<std::mutex> lock(instanceLock);
    delete instance;
    instance = nullptr;
}

bool ToolParametersValues::isPulseTool(int id)
{
    ToolParameters* parameters = storedParameters(id);
    return parameters != nullptr && ToolUtils::isPulseTool(parameters);
}

bool ToolParametersValues::isZarkoTool(int id)
{
    ToolParameters* parameters = storedParameters(id);
    return parameters != nullptr && ToolUtils::isZarkoTool(parameters);
}

ToolParametersValues::~ToolParametersValues()
{
    qDeleteAll(m_mapToolParameters);
}

ToolParameters* ToolParametersValues::getToolParameters(int id) const
{
    return m_mapToolParameters.value(id, nullptr);
}

double ToolParametersValues::getToolMaximumSpeed(int id) const
{
    const ToolParameters* parameters = getToolParameters(id);
    return parameters != nullptr ? parameters->getToolMaximumSpeed() : 0.0;
}

QMap<int, ToolParameters*> ToolParametersValues::getToolParametersMap() const
{
    return m_mapToolParameters;
}

void ToolParametersValues::removeToolParameters(int id)
{
    auto entry = m_mapToolParameters.find(id);
    if (entry == m_mapToolParameters.end() || entry.value() == nullptr)
        return;
    delete entry.value();
    // Nulled so that neither a later removal nor the destructor's qDeleteAll frees it again.
    entry.value() = nullptr;
}

void ToolParametersValues::setToolParameters(int id, ToolParameters* parameters)
{
    // Must come before the removal, which would free the very object to be copied. Null for an id
    // without an entry also returns here and adds no key.
    if (parameters == getToolParameters(id))
        return;
    removeToolParameters(id);
    m_mapToolParameters.insert(id, parameters != nullptr ? new ToolParameters(*parameters) : nullptr);
}

#include "moc_ToolParametersValues.cpp"
