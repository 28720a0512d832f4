/*
 * Keeps one process-wide initialized flag, which initialize() sets and isInitialized() reads, and
 * logs it on the way.
 */
#include "utils/BSDSocket.h"

#include "utils/AppLog.h"

#include <atomic>

namespace {
const char* const kBSDSocketUnit = "BSDSocket.cpp";
std::atomic<bool> m_bIsInitialized{false};

QString flagText()
{
    return m_bIsInitialized ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

bool BSDSocket::initialize()
{
    // Logged before the flag is set, so the first call shows "false" and a repeated one "true".
    APP_DEBUG(kBSDSocketUnit, QStringLiteral("#80276 : m_bIsInitialized = ") + flagText());
    m_bIsInitialized = true;
    return true;
}

void BSDSocket::uninitialize()
{
    APP_DEBUG(kBSDSocketUnit, QStringLiteral("#80276 : m_bIsInitialized = ") + flagText());
}

bool BSDSocket::isInitialized()
{
    return m_bIsInitialized;
}
