// The Ethernet PSet retriever driven by a fake controller through the client's reply signals; the PSets it
// pushes are stored by a real storage thread.
#include "EthernetRetrieverFixture.h"

#include "storage/RetrieverEthernetPset.h"

#include <QSignalSpy>

using namespace storagetest;

namespace {

class PsetRetrieval : public EthernetRetrieverFixture {
protected:
    void SetUp() override
    {
        EthernetRetrieverFixture::SetUp();
        QObject::connect(&m_controller, &FakeEthernetController::psetReply, &m_retriever,
                         &RetrieverEthernetPset::ethernetAnswer);
        QObject::connect(&m_controller, &FakeEthernetController::errorFrame, &m_retriever,
                         &RetrieverEthernetPset::ethernetError);
    }
    RetrieverEthernetPset m_retriever{&m_communication, &m_context, &m_storage};
};

// The PSets that the unit's results used are asked for in ascending order of their GUID text, with their numbers;
// each arrives as its markup or, when the controller has none, as a missing PSet; the storage thread stores them.
TEST_F(PsetRetrieval, ReadsTheCollectedPsetsInGuidOrder)
{
    const QString a = guidHex(0xA);
    const QString b = guidHex(0xB);
    const QString c = guidHex(0xC);
    m_parameters.psetsToRead = {{c, 3}, {a, 1}, {b, 2}};
    m_controller.psets = {{a, psetMarkup(1, a, 1700000001)}, {c, psetMarkup(3, c, 1700000003)}};
    QSignalSpy progress(&m_retriever, &ItemRetriever::sg_Percentage);

    m_retriever.init(1, 2, &m_configuration, &m_parameters);
    m_retriever.start();
    ASSERT_TRUE(m_controller.serve(m_communication));
    EXPECT_EQ(m_controller.finished, QList<int>{TRANSFER_ACTION_PSETS});
    ASSERT_EQ(m_controller.requests.size(), 3);
    const QStringList keys{a, b, c};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m_controller.requests.at(i).kind, RetrieverEthernetPset::REQUEST_PSET);
        EXPECT_EQ(m_controller.requests.at(i).value, 2);
        EXPECT_EQ(m_controller.requests.at(i).first.toString(), keys.at(i));
        EXPECT_EQ(m_controller.requests.at(i).second.toInt(), i + 1);
    }
    QList<float> percents;
    for (const QList<QVariant>& args : progress) {
        EXPECT_EQ(args.at(0).value<ETransferAction>(), TRANSFER_ACTION_PSETS);
        percents << args.at(1).toFloat();
    }
    ASSERT_EQ(percents.size(), 4);
    EXPECT_FLOAT_EQ(percents.at(0), 0.0f);
    EXPECT_NEAR(percents.at(1), 33.3f, 0.1f);
    EXPECT_NEAR(percents.at(2), 66.7f, 0.1f);
    EXPECT_FLOAT_EQ(percents.at(3), 100.0f);

    const QList<StorageObject> pushed = drained();
    QList<int> kinds;
    for (const StorageObject& o : pushed) {
        kinds << o.eType;
        EXPECT_EQ(o.iTuId, 2);
        m_storage.push(o);
    }
    EXPECT_EQ(kinds, (QList<int>{STORAGE_PSET_TARGET, STORAGE_PSET, STORAGE_PSET_NOT_FOUND, STORAGE_PSET}));
    EXPECT_EQ(pushed.first().baData, QByteArray::fromHex("03000000"));
    EXPECT_EQ(pushed.at(1).baData, m_controller.psets.value(a));
    EXPECT_TRUE(pushed.at(2).baData.isEmpty());
    storeQueued();
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM PsetInfo_table")), 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT SUM(Pset_num) FROM PsetInfo_table")), 4);
}

// Error frames: those of the PSet request stand for a missing PSet whatever their error id; others change
// nothing.
TEST_F(PsetRetrieval, ErrorFrames)
{
    const struct {
        int frame;
        int error;
        bool consumed;
    } cases[] = {{213, 5, true}, {214, 5, true}, {213, 16, true}, {215, 5, false}, {240, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        m_parameters.psetsToRead = {{guidHex(1), 1}, {guidHex(2), 2}};
        m_retriever.init(1, 1, &m_configuration, &m_parameters);
        m_retriever.start();
        delete m_communication.pop(); // the first request
        m_retriever.ethernetError(0, c.error, c.frame);
        const QList<StorageObject> pushed = drained();
        ASSERT_EQ(pushed.size(), c.consumed ? 2 : 1);
        if (c.consumed) {
            EXPECT_EQ(pushed.last().eType, STORAGE_PSET_NOT_FOUND);
            std::unique_ptr<CommunicationObject> next(m_communication.pop());
            ASSERT_EQ(next->getType(), CommunicationObject::TYPE_REQUEST);
            EXPECT_EQ(static_cast<RequestObject*>(next.get())->getFirstParameter().toString(), guidHex(2));
        }
        EXPECT_TRUE(m_communication.isEmpty());
        m_retriever.ethernetError(0, 5, 214); // finish the step
        drained();
        while (!m_communication.isEmpty())
            delete m_communication.pop();
    }
}

// Nothing to read, no parameters, a canceled run, an answer nobody asked for: no request, no PSet pushed.
TEST_F(PsetRetrieval, NothingToReadEndsAtOnce)
{
    QSignalSpy progress(&m_retriever, &ItemRetriever::sg_Percentage);
    m_retriever.init(1, 1, &m_configuration, &m_parameters);
    m_retriever.start();
    ASSERT_TRUE(m_controller.serve(m_communication));
    EXPECT_TRUE(m_controller.requests.isEmpty());
    ASSERT_EQ(progress.size(), 1);
    EXPECT_EQ(progress.first().at(1).toFloat(), 100.0f);

    PSetReadingReplyData unasked;
    m_retriever.ethernetAnswer(&unasked);
    EXPECT_TRUE(m_communication.isEmpty());

    RetrieverEthernetPset without(&m_communication, &m_context, &m_storage);
    without.init(1, 1, &m_configuration, nullptr);
    without.start();
    ASSERT_TRUE(m_controller.serve(m_communication));

    m_parameters.psetsToRead = {{guidHex(1), 1}};
    m_retriever.init(1, 1, &m_configuration, &m_parameters);
    m_retriever.start();
    delete m_communication.pop();
    m_context.setCanceled(true);
    PSetReadingReplyData late;
    m_retriever.ethernetAnswer(&late);
    EXPECT_TRUE(m_communication.isEmpty());
    EXPECT_EQ(ofKind(drained(), STORAGE_PSET).size(), 0);
    EXPECT_EQ(m_controller.finished.size(), 2);
}

} // namespace
