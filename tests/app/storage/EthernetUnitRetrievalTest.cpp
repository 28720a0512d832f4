// The three retrievers of an Ethernet transfer run on one tightening unit in their order (results, PSets,
// curves), handing on what the results refer to, with a real storage thread storing everything; a second run in
// update mode stores nothing new.
#include "EthernetRetrieverFixture.h"

#include "storage/RetrieverEthernetCurve.h"
#include "storage/RetrieverEthernetPset.h"
#include "storage/RetrieverEthernetTighteningResult.h"

using namespace storagetest;

namespace {

class EthernetUnitRetrieval : public EthernetRetrieverFixture {
protected:
    void SetUp() override
    {
        EthernetRetrieverFixture::SetUp();
        Settings::getInstance()->changeNumberToRetrieve(100);
        m_results.reset(new RetrieverEthernetTighteningResult(&m_communication, &m_context, &m_storage));
        m_psets.reset(new RetrieverEthernetPset(&m_communication, &m_context, &m_storage));
        m_curves.reset(new RetrieverEthernetCurve(&m_communication, &m_context, &m_storage));
        const auto* c = &m_controller;
        using F = FakeEthernetController;
        using R = RetrieverEthernetTighteningResult;
        QObject::connect(c, &F::resultInfoReadingReply, m_results.get(),
                         qOverload<ResultInfoReadingReplyData*>(&R::ethernetAnswer));
        QObject::connect(c, &F::resultListByIdReply, m_results.get(),
                         qOverload<ResultListByIDReadingReplyData*>(&R::ethernetAnswer));
        QObject::connect(c, &F::psetReply, m_psets.get(), &RetrieverEthernetPset::ethernetAnswer);
        QObject::connect(c, &F::curveListReadingReply, m_curves.get(),
                         qOverload<CurveListsReadingReplyData*>(&RetrieverEthernetCurve::ethernetAnswer));
        QObject::connect(c, &F::curveReadingReply, m_curves.get(),
                         qOverload<CurveReadingReplyData*>(&RetrieverEthernetCurve::ethernetAnswer));
    }
    void TearDown() override
    {
        m_results.reset();
        m_psets.reset();
        m_curves.reset();
        EthernetRetrieverFixture::TearDown();
    }

    // Runs the three retrievers on the unit as the transfer does, each to its retrieve-finished notice.
    void readUnit(int tu)
    {
        ItemRetriever* const order[] = {m_results.get(), m_psets.get(), m_curves.get()};
        for (ItemRetriever* r : order) {
            r->init(1, tu, &m_configuration, &m_parameters);
            r->start();
            ASSERT_TRUE(m_controller.serve(m_communication));
        }
    }

    int count(const char* table) { return rows(QStringLiteral("SELECT COUNT(*) FROM ") + table); }

    std::unique_ptr<RetrieverEthernetTighteningResult> m_results;
    std::unique_ptr<RetrieverEthernetPset> m_psets;
    std::unique_ptr<RetrieverEthernetCurve> m_curves;
};

TEST_F(EthernetUnitRetrieval, ResultsPsetsAndCurvesOfTwoUnitsThenNothingNew)
{
    const QString pset = guidHex(0xA, 0xB, 0xC, 0xD);
    m_controller.psets[pset] = psetMarkup(5, pset, 1700000000);
    for (int tu : {1, 2}) {
        m_controller.addResults(tu, 1, 20, {1, 2});
        for (int spindle : {1, 2}) {
            QStringList listed;
            for (int id = 1; id <= 20; ++id) {
                const QString curve = curveGuid(id, spindle, tu);
                listed << curve;
                m_controller.curves[curve] = curveMarkup(curve, resultGuid(id, tu), static_cast<quint32>(spindle));
            }
            // The controller lists the curves of both units under each tool; only the unit's own are read.
            m_controller.curveLists[spindle].first += listed;
        }
    }

    readUnit(1);
    readUnit(2);
    EXPECT_EQ(m_controller.finished, (QList<int>{4, 5, 7, 4, 5, 7}));
    storeQueued();
    EXPECT_EQ(count("Result_table"), 40);
    EXPECT_EQ(count("PsetInfo_table"), 1);
    EXPECT_EQ(count("CurvesResults_table"), 80);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(DISTINCT curve_GUIDFirstPart || '-' || curve_GUIDSecondPart) FROM "
                                  "CurvesResults_table")),
              80);

    // The second run knows the newest stored result of each unit: nothing is read again.
    m_controller.requests.clear();
    m_configuration.bUpdate = true;
    m_configuration.lastResults = {{1, 20u}, {2, 20u}};
    readUnit(1);
    readUnit(2);
    EXPECT_EQ(m_controller.ranges(13), (QStringList{"20-20", "20-20"}));
    EXPECT_TRUE(m_controller.ranges(16).isEmpty());
    EXPECT_TRUE(m_controller.ranges(21).isEmpty());
    EXPECT_TRUE(ofKind(drained(), STORAGE_RESULT).isEmpty());
    EXPECT_EQ(count("Result_table"), 40);
    EXPECT_EQ(count("CurvesResults_table"), 80);
}

// Answers of 10 results whose lines an id reading could take otherwise than the markup reader: the main object's
// and the tightening's open tags indented by one blank, the tightening holding an id line of its own. Every result
// and curve the controller serves is stored once.
TEST_F(EthernetUnitRetrieval, OddlyLaidOutAnswersStoreEveryResultAndCurveOnce)
{
    const struct {
        const char* name;
        bool ownId; // the result keeps its id line
        const char* nestedId; // %1: the result's id
    } forms[] = {
        {"a nested id 1000 above", true, "uiIdRes : 1%1"},
        {"no id of its own, a nested 999", false, "uiIdRes : 999"},
    };
    const QString pset = guidHex(0xA, 0xB, 0xC, 0xD);
    m_controller.psets[pset] = psetMarkup(5, pset, 1700000000);
    m_controller.maxPerAnswer = 10;
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        sql({QStringLiteral("DELETE FROM Result_table"), QStringLiteral("DELETE FROM CurvesResults_table")});
        m_controller.results.clear();
        m_controller.curves.clear();
        m_controller.curveLists.clear();
        m_controller.requests.clear();
        m_controller.addResults(1, 1, 40, {1, 2});
        for (auto it = m_controller.results[1].begin(); it != m_controller.results[1].end(); ++it) {
            const QByteArray id = QByteArray::number(it.key());
            QByteArray& markup = it.value();
            markup.replace("__Ident : 0\n<Result>\n", "__Ident : 0\n <Result>\n");
            markup.replace("\n<TighteningResult>\n",
                           "\n <TighteningResult>\n"
                               + QByteArray(form.nestedId).replace("%1", id.rightJustified(3, '0')) + "\n");
            if (!form.ownId)
                markup.replace("\nuiIdRes : " + id + "\n", "\n");
            ASSERT_TRUE(markup.contains("\n <Result>\n") && markup.contains("\n <TighteningResult>\nuiIdRes : "));
        }
        for (int spindle : {1, 2}) {
            for (int id = 1; id <= 40; ++id) {
                const QString curve = curveGuid(id, spindle);
                m_controller.curveLists[spindle].first << curve;
                m_controller.curves[curve] = curveMarkup(curve, resultGuid(id), static_cast<quint32>(spindle));
            }
        }

        readUnit(1);
        const QStringList ranges = m_controller.ranges(13);
        EXPECT_EQ(ranges.mid(0, 2), (QStringList{"1-16", "11-16"}));
        EXPECT_TRUE(ranges.contains(QStringLiteral("27-32"))) << ranges.join(QLatin1Char(' ')).toStdString();
        storeQueued();
        EXPECT_EQ(count("Result_table"), 40);
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(DISTINCT res_GUIDFirstPart || '-' || res_GUIDSecondPart) FROM "
                                      "Result_table")),
                  40);
        EXPECT_EQ(count("CurvesResults_table"), 80);
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(DISTINCT curve_GUIDFirstPart || '-' || curve_GUIDSecondPart) "
                                      "FROM CurvesResults_table")),
                  80);
    }
}

} // namespace
