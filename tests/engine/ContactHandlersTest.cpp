/*
 * Follows one question, whether a behaviour handles contacts, from the type to the object. The
 * small classes override different hooks, and handlesContacts answers for the type alone. The
 * registry keeps that answer with the class's entry, and each object lists its handling
 * components, whether they were added in code or came from scene data.
 */
#include <gtest/gtest.h>

#include "engine/Recorder.h"
#include "support/TestEngine.h"

namespace {

class OnlyFrames : public engine::Behaviour {
  public:
    void onFrame() override {}
};

class EntersOnly : public engine::Behaviour {
  public:
    void onTriggerEnter(engine::Collider&) override {}
};

class ContactsOnly : public engine::Behaviour {
  public:
    void onContactBegin(const engine::Contact&) override {}
};

// C++ lets an override be private while its base still calls it, so such a class has to count as a
// handler although the hook can't be named from outside.
class PrivateExit : public engine::Behaviour {
  private:
    void onTriggerExit(engine::Collider&) override {}
};

/// Inherits the hook of its base.
class EntersByBase : public EntersOnly {};

}  // namespace

TEST(ContactHandlers, AClassHandlesContactsWhenItOrABaseOverridesAnyContactHook) {
    EXPECT_FALSE(engine::handlesContacts<engine::Behaviour>);
    EXPECT_FALSE(engine::handlesContacts<OnlyFrames>);
    EXPECT_FALSE(engine::handlesContacts<Recorder>);
    EXPECT_TRUE(engine::handlesContacts<EntersOnly>);
    EXPECT_TRUE(engine::handlesContacts<ContactsOnly>);
    EXPECT_TRUE(engine::handlesContacts<PrivateExit>);
    EXPECT_TRUE(engine::handlesContacts<EntersByBase>);
}

TEST(ContactHandlers, TheRegistryRecordsItForEveryClass) {
    engine::ClassRegistry registry;
    registry.add<OnlyFrames>("OnlyFrames");
    registry.add<PrivateExit>("PrivateExit");
    EXPECT_FALSE(registry.require("OnlyFrames").handlesContacts);
    EXPECT_TRUE(registry.require("PrivateExit").handlesContacts);
}

TEST(ContactHandlers, AnObjectListsItsHandlingComponentsInOrderOfCreation) {
    TestEngine engine([](engine::ClassRegistry& r) {
        r.add<OnlyFrames>("OnlyFrames");
        r.add<EntersOnly>("EntersOnly");
        r.add<ContactsOnly>("ContactsOnly");
    });
    engine::GameObject& object = engine->createObject("Crate");
    // The component without contact hooks is added between the two that have them, so the list
    // must both leave it out and keep the order of the others. The addresses are compared, so it
    // has to hold these very components.
    auto& enters = object.addComponent<EntersOnly>();
    object.addComponent<OnlyFrames>();
    auto& contacts = object.addComponent<ContactsOnly>();
    EXPECT_EQ(object.contactHandlers(), (std::vector<engine::Behaviour*>{&enters, &contacts}));
}

TEST(ContactHandlers, ComponentsFromSceneDataAreListedToo) {
    TestEngine engine([](engine::ClassRegistry& r) {
        r.add<OnlyFrames>("OnlyFrames");
        r.add<EntersOnly>("EntersOnly");
    });
    engine.load({{"objects",
                  {{{"name", "Crate"},
                    {"components", {{{"class", "OnlyFrames"}}, {{"class", "EntersOnly"}}}}}}}});
    const engine::GameObject& object = *engine->find("Crate");
    // An assertion rather than an expectation, because the next line reads element 0, which an
    // empty list doesn't have. The expected component is at index 1, as the scene data names
    // OnlyFrames first.
    ASSERT_EQ(object.contactHandlers().size(), 1u);
    EXPECT_EQ(object.contactHandlers()[0], object.components()[1].get());
}
