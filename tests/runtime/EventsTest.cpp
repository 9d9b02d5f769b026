/*
 * Events are checked here for their identity, their replies and what they own. Keys order events
 * by family and kind, and a reply travels from an event to the receiver that was given as its
 * source. The cloning and copying tests establish that a copy keeps its dynamic type and holds its
 * own file or its own reference to a host object. The parent element comes from an installable
 * function, so that test runs once without it and once with it installed for a limited scope.
 */
#include "tests/support/RuntimeTesting.h"
#include "tests/support/ScopedInstall.h"
#include "framework/runtime/DatabaseEvent.h"
#include "framework/runtime/ElementEditEvent.h"
#include "framework/runtime/Event.h"
#include "framework/runtime/File3DEvent.h"
#include "framework/runtime/FileEvent.h"
#include "framework/runtime/Message.h"
#include "framework/runtime/ProjectEvent.h"
#include "framework/runtime/Receiver.h"
#include "framework/foundation/DataFile.h"
#include "host/gs/SharedObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using morvaine::DatabaseEvent;
using morvaine::ElementEditEvent;
using morvaine::ElementVuve;
using morvaine::Event;
using morvaine::EventKey;
using morvaine::String;

class NumberAnswer : public morvaine::Message {
public:
    explicit NumberAnswer(int value) : value(value) {}
    NumberAnswer* Clone() const override { return new NumberAnswer(value); }
    int value;
};

class Waiting : public morvaine::Receiver {
public:
    void Receive(std::shared_ptr<morvaine::Message> message) override
    {
        // The three outcomes stay distinct: 0 means nothing was received, -1 a message of another
        // type or none, and any other number is the answer's value.
        auto* answer = dynamic_cast<NumberAnswer*>(message.get());
        received = answer != nullptr ? answer->value : -1;
    }
    int received = 0;
};

TEST(Events, KeysOrderByFamilyThenKind)
{
    // The family decides first, so kind 5 of family 1 still precedes kind 0 of family 2.
    EXPECT_LT(EventKey(1, 5), EventKey(2, 0));
    EXPECT_LT(EventKey(1, 5), EventKey(1, 6));
    EXPECT_EQ(EventKey(1, 5), EventKey(1, 5));
    EXPECT_EQ(morvaine::ProjectEvent(4).GetKey(), EventKey(acapi::FourCC("HOST"), acapi::FourCC("PRJT")));
}

TEST(Events, AReplyReachesTheSourceAndTheMessageIsNotKept)
{
    Waiting source;
    Event event(EventKey(1, 1), &source);
    auto answer = std::make_shared<NumberAnswer>(7);
    event.Reply(answer);
    EXPECT_EQ(source.received, 7);
    // A count of 1 means that neither the event nor the source still holds the message once Reply
    // has returned.
    EXPECT_EQ(answer.use_count(), 1);
    Event sourceless(EventKey(1, 1));
    sourceless.Reply(answer);
    EXPECT_EQ(answer.use_count(), 1);
}

TEST(Events, AnEditEventClonesAsAnEditEvent)
{
    // The braces matter: with parentheses this line would declare a function instead of an object.
    ElementEditEvent edit{ElementVuve()};
    const DatabaseEvent& asDatabaseEvent = edit;
    // Cloning goes through the base reference, so an override missing from the derived class would
    // show up as a plain DatabaseEvent. The caller owns the clone.
    std::unique_ptr<DatabaseEvent> clone(asDatabaseEvent.Clone());
    EXPECT_NE(dynamic_cast<ElementEditEvent*>(clone.get()), nullptr);
    EXPECT_EQ(clone->GetCode(), 4u);
    std::unique_ptr<DatabaseEvent> plain(DatabaseEvent(5, ElementVuve()).Clone());
    EXPECT_EQ(dynamic_cast<ElementEditEvent*>(plain.get()), nullptr);
}

TEST(Events, TheParentElementIsNullUntilTheElementLayerInstallsItsCreator)
{
    DatabaseEvent event(4, ElementVuve());
    // The result starts out non-null so that a null afterwards proves the call wrote to it.
    auto* stale = reinterpret_cast<morvaine::Element*>(0x1);
    morvaine::Element* result = stale;
    event.GetParentElement(result, true);
    EXPECT_EQ(result, nullptr);

    static int made = 0;
    // The address only serves as a recognisable value. Being static, it can be used in the lambda
    // without a capture.
    static morvaine::Element* const kMade = reinterpret_cast<morvaine::Element*>(&made);
    {
        const testsupport::ScopedInstall<&morvaine::InstallParentElementCreator> creator(
            [](const DatabaseEvent& e, bool withMemo) -> morvaine::Element* {
                // The answer depends on both arguments, so kMade comes back only if the event and
                // the memo flag were passed through correctly.
                return e.GetCode() == 4 && withMemo ? kMade : nullptr;
            });
        event.GetParentElement(result, true);
    }
    EXPECT_EQ(result, kMade);
    // Leaving the block has taken the creator out again, so later tests start without one.
    EXPECT_EQ(morvaine::GetParentElementCreator(), nullptr);
}

class FileEvents : public testsupport::RuntimeFixture {};

TEST_F(FileEvents, ACopyHasAFileOfItsOwn)
{
    auto* file = new morvaine::DataFile(String("C:\\model.3ds"), morvaine::DataFile::kDefaultMode, true);
    auto original = std::make_unique<morvaine::FileEvent>(2, 7, file, "model", 9, true);
    morvaine::FileEvent copy(*original);
    ASSERT_NE(copy.GetFile(), nullptr);
    EXPECT_NE(copy.GetFile(), original->GetFile());
    // The original goes first, so the path read below can't come from its file.
    original.reset();
    EXPECT_EQ(copy.GetFile()->GetPath(), "C:\\model.3ds");
    EXPECT_EQ(copy.GetShortValue(), 7);
    EXPECT_EQ(copy.GetText(), "model");
}

// A host object whose end the test can see.
class Model : public GS::SharedObject {
public:
    explicit Model(bool& gone) : gone_(gone) {}

protected:
    // The protected destructor rules out stack objects and a direct delete from the test; the
    // object ends through its reference count.
    ~Model() override { gone_ = true; }

private:
    bool& gone_;
};

TEST_F(FileEvents, A3DEventHoldsOneReferenceForAsLongAsItLives)
{
    bool gone = false;
    auto* model = new Model(gone);
    {
        morvaine::File3DEvent event(1, 0, nullptr, "", 0, false, model);
        // One reference belongs to the test from the new expression and one to the event.
        EXPECT_EQ(model->GetReferenceCount(), 2);
        morvaine::File3DEvent copy(event);
        EXPECT_EQ(model->GetReferenceCount(), 3);
        // Self-assignment must leave the count unchanged. With the test, event, copy and other
        // each holding one reference, the total below is 4.
        copy = copy;
        morvaine::File3DEvent other(1, 0, nullptr, "", 0, false, nullptr);
        other = event;
        EXPECT_EQ(model->GetReferenceCount(), 4);
    }
    // All three events have given back their references, leaving the test's own, whose removal
    // ends the object.
    EXPECT_EQ(model->GetReferenceCount(), 1);
    model->RemoveReference();
    EXPECT_TRUE(gone);
}

}  // namespace
