// The result tree over a made results database in which the stored records of several results are damaged, each in
// another way (random bytes, cut short, empty, NULL, a header claiming more than any record, bytes that expand to no
// result, 64 MiB): the page shows the sound results, the user gets one warning naming the damaged ones, and the
// 64 MiB value is refused unread (the process's peak memory hardly moves).
#include "ResultTreeViewFixture.h"

#include "DamagedStoredValues.h"
#include "PeakMemory.h"

#include "resultmodels/ProfileResultTreeModel.h"
#include "resultwindows/ResultTreeView.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace resulttreeviewdamagedtest {

using resulttreeviewtest::MadeResults;

class ResultTreeViewOnDamagedResults : public MadeResults {
protected:
    // One damage per result, from the newest on; the result numbers damaged.
    void prepareDatabase() override
    {
        const QVariantList rows = apptest::selectColumn(
            defaultPath(), QStringLiteral("SELECT rowid FROM Result_table ORDER BY res_resNum DESC, rowid"));
        const QVariantList sound = apptest::selectColumn(
            defaultPath(), QStringLiteral("SELECT res_markup FROM Result_table ORDER BY rowid LIMIT 1"));
        ASSERT_EQ(sound.size(), 1);
        const QVector<apptest::DamagedStoredValue> damages = apptest::damagedStoredValues(sound.first().toByteArray());
        ASSERT_GT(rows.size(), damages.size() + 2);
        // Every other row, so that sound results stand between the damaged ones.
        for (int i = 0; i < damages.size(); ++i) {
            const QString row = rows.at(2 * i).toString();
            ASSERT_TRUE(apptest::storeDamage(defaultPath(), QStringLiteral("Result_table"),
                                             QStringLiteral("res_markup"), QStringLiteral("rowid=") + row,
                                             damages.at(i)))
                << damages.at(i).name;
            const QString number = apptest::selectColumn(
                                       defaultPath(),
                                       QStringLiteral("SELECT res_resNum FROM Result_table WHERE rowid=") + row)
                                       .value(0)
                                       .toString();
            if (!m_damaged.contains(number))
                m_damaged << number;
            ++m_damagedRows;
        }
        m_rows = rows.size();
    }

    QStringList m_damaged;
    int m_damagedRows = 0;
    int m_rows = 0;
};

TEST_F(ResultTreeViewOnDamagedResults, OneWarningNamesTheDamagedResultsAndTheOthersShow)
{
    ASSERT_TRUE(apptest::resetPeak());
    const qint64 before = apptest::peakKiB();
    ProfileResultTreeModel* model = builtModel(m_rows);
    ASSERT_NE(model, nullptr);
    ResultTreeView view;
    QSignalSpy updated(model, &ProfileResultTreeModel::updated);
    view.setModel(model);
    ASSERT_TRUE(updated.count() > 0 || updated.wait(20000));
    QTest::qWait(200);
    const qint64 grown = apptest::peakKiB() - before;
    EXPECT_EQ(view.getRowCount(), m_rows - m_damagedRows);
    ASSERT_EQ(m_asker.warnings.size(), 1) << m_asker.warnings.join(QLatin1Char('|')).toStdString();
    const QString prefix = QCoreApplication::translate("ResultTreeView", "DCT_MOT_RESULTS") + QStringLiteral(": ");
    const QString text = QCoreApplication::translate("ResultTreeView", "DCT_MOT_RESULTS_NOT_READ_PERCENT1");
    const QString warning = m_asker.warnings.first();
    ASSERT_TRUE(warning.startsWith(prefix + text.left(text.indexOf(QLatin1String("%1"))))) << warning.toStdString();
    QStringList named = warning.mid(prefix.size() + text.indexOf(QLatin1String("%1"))).split(QStringLiteral(", "));
    QStringList damaged = m_damaged;
    std::sort(named.begin(), named.end());
    std::sort(damaged.begin(), damaged.end());
    EXPECT_EQ(named, damaged);
    // The 64 MiB value never left the file: a read of it alone would grow the peak by 64 MiB. (Under
    // AddressSanitizer, whose quarantine keeps freed blocks resident, the peak is nearer the bytes allocated: the
    // view's own work takes about 32 MiB there.)
    EXPECT_LT(grown, 48 * 1024) << "KiB";
}

} // namespace resulttreeviewdamagedtest
