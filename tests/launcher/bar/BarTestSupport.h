// A bar built on a prepared store, with a scripted desktop of windows. GUI thread only.
#pragma once

#include "DesktopWindows.h"
#include "KelvoBar.h"
#include "LaunchButton.h"
#include "LauncherTestSupport.h"

#include <QAction>
#include <QMenu>

#include <memory>

// A desktop whose windows the test lists; it records what the bar asks of them.
class FakeDesktopWindows : public DesktopWindows {
public:
    struct Window {
        quint64 id;
        qint64 processId;
        QString module;
        bool visible;
    };

    QList<quint64> topLevelWindows() override
    {
        QList<quint64> ids;
        for (const Window& window : windows)
            ids << window.id;
        return ids;
    }
    qint64 processOf(quint64 id) override { return find(id) ? find(id)->processId : 0; }
    QString moduleFileName(qint64 processId) override
    {
        for (const Window& window : windows)
            if (window.processId == processId)
                return window.module;
        return QString();
    }
    bool isVisible(quint64 id) override { return find(id) && find(id)->visible; }
    void showNoActivate(quint64 id) override { calls << QStringLiteral("show %1").arg(id); }
    void bringToForeground(quint64 id) override { calls << QStringLiteral("front %1").arg(id); }

    QList<Window> windows;
    QStringList calls;

private:
    const Window* find(quint64 id) const
    {
        for (const Window& window : windows)
            if (window.id == id)
                return &window;
        return nullptr;
    }
};

class KelvoBarTest : public LauncherTest::LauncherTestCase {
protected:
    void TearDown() override
    {
        bar.reset();
        LauncherTestCase::TearDown();
    }

    // Builds the bar on a store holding iniText (none at all for a null text).
    KelvoBar& build(const QByteArray& iniText = QByteArray())
    {
        if (!iniText.isNull())
            LauncherTest::writeStoreFile(iniText);
        bar = std::make_unique<KelvoBar>();
        auto fake = std::make_unique<FakeDesktopWindows>();
        desktop = fake.get();
        bar->setDesktopWindows(std::move(fake));
        return *bar;
    }

    template <typename T>
    T* child(const char* name) const
    {
        T* found = bar->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    LaunchButton* button(const char* name) const { return child<LaunchButton>(name); }
    QAction* action(const char* name) const { return child<QAction>(name); }

    // The bar's watch is armed on a thread of its own: an outside change is repeated, once in a while,
    // until the bar has reacted to it.
    static bool changeUntil(const std::function<void(int round)>& change, const std::function<bool()>& reacted)
    {
        int round = 0;
        return LauncherTest::waitUntil([&] {
            change(++round);
            return LauncherTest::waitUntil(reacted, 200);
        });
    }

    // An executable file of the test's own that does nothing; its path can stand in a program's value.
    QString executableFile(const QString& name)
    {
        EXPECT_TRUE(files.isValid());
        const QString path = files.path() + QLatin1Char('/') + name;
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n");
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        return path;
    }

    // A value of the store as the launcher's other readers see it.
    static QVariant stored(const char* name)
    {
        QSettings store(LauncherTest::storeFile(), QSettings::IniFormat);
        return store.value(QLatin1String(name));
    }

    std::unique_ptr<KelvoBar> bar;
    FakeDesktopWindows* desktop = nullptr;
    QTemporaryDir files;
};
