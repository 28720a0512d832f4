// The base of the retrievers: what init prepares and what the posting operations queue.
#include "AppTestSupport.h"

#include "storage/ItemRetriever.h"
#include "storage/StorageStack.h"
#include "transferbase/CommunicationStack.h"
#include "transferbase/ErrorObject.h"
#include "transferbase/RequestObject.h"
#include "transferbase/RetrieveConfiguration.h"
#include "transferbase/RetrieveFinishedObject.h"
#include "transferbase/TransferContext.h"

#include <memory>

namespace {

// Reads one item per start and finishes.
class OneItemRetriever : public ItemRetriever {
public:
    using ItemRetriever::ItemRetriever;
    // The item goes to the storage stack and the other three to the communication stack, so the
    // order can be checked only among the request, the error and the finish.
    void start() override
    {
        pushStorage(STORAGE_RESULT, QByteArray("item"));
        // The unit comes from the working object, so the request carries 3 only because init was
        // given 3 before start ran.
        pushRequest(16, m_storageObject.iTuId, QStringLiteral("GUID"), 12);
        pushError(4);
        pushRetrieveFinished(TRANSFER_ACTION_TIGHTENING_RESULTS);
    }
    const StorageObject& working() const { return m_storageObject; }
};

TEST(ItemRetrieverTest, InitPreparesTheUnitAndStartPostsInOrder)
{
    apptest::application();
    CommunicationStack communication;
    TransferContext context;
    StorageStack storage;
    OneItemRetriever retriever(&communication, &context, &storage);

    // Before any init the source is left as it is.
    retriever.initControllerInfo(7, 2);
    EXPECT_EQ(retriever.working().iId, 7);
    EXPECT_EQ(retriever.working().eSource, STORAGE_SOURCE_NONE);

    RetrieveConfiguration configuration;
    configuration.iSource = STORAGE_SOURCE_BERTH;
    // A second preparation replaces the first: the id goes from 7 to 9, and the source now comes
    // from the configuration. The parameters may be null for this retriever.
    retriever.init(9, 3, &configuration, nullptr);
    EXPECT_EQ(retriever.getPercentage(), 0.0f);
    EXPECT_EQ(retriever.working().iId, 9);
    EXPECT_EQ(retriever.working().iTuId, 3);
    EXPECT_EQ(retriever.working().eSource, STORAGE_SOURCE_BERTH);

    retriever.start();
    // start passed only a type and the bytes; the id, unit and source of the popped item are those
    // init left in the working object.
    const StorageObject item = storage.pop();
    EXPECT_EQ(item.eType, STORAGE_RESULT);
    EXPECT_EQ(item.iId, 9);
    EXPECT_EQ(item.iTuId, 3);
    EXPECT_EQ(item.eSource, STORAGE_SOURCE_BERTH);
    EXPECT_EQ(item.baData, QByteArray("item"));

    // pop hands the object over to the caller, so a unique_ptr holds it. The type is asserted
    // before each static_cast, since a cast to the wrong class would be undefined behaviour.
    std::unique_ptr<CommunicationObject> request(communication.pop());
    ASSERT_EQ(request->getType(), CommunicationObject::TYPE_REQUEST);
    const auto* r = static_cast<RequestObject*>(request.get());
    EXPECT_EQ(r->getKind(), 16);
    EXPECT_EQ(r->getValue(), 3);
    EXPECT_EQ(r->getFirstParameter().toString(), QStringLiteral("GUID"));
    EXPECT_EQ(r->getSecondParameter().toInt(), 12);
    std::unique_ptr<CommunicationObject> error(communication.pop());
    ASSERT_EQ(error->getType(), CommunicationObject::TYPE_ERROR);
    EXPECT_EQ(static_cast<ErrorObject*>(error.get())->getErrorType(), 4);
    std::unique_ptr<CommunicationObject> finished(communication.pop());
    ASSERT_EQ(finished->getType(), CommunicationObject::TYPE_RETRIEVE_FINISHED);
    EXPECT_EQ(static_cast<RetrieveFinishedObject*>(finished.get())->getAction(), TRANSFER_ACTION_TIGHTENING_RESULTS);
    EXPECT_TRUE(communication.isEmpty());
}

} // namespace
