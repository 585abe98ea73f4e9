// Authored event lists: reading calls from templates, running them in order, and the refusals.
#include "engine/data/EventList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Fields.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace engine::eventtests {

// One journal for the whole program, so components made from a template can write to it without
// being handed a reference. The fixture empties it before each test.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

/// A base whose method is called through a derived type's name.
class Opener : public Component {
public:
    void Open() { Journal().push_back(GetObject().Name() + " open"); }
};

class Door : public Opener {
public:
    void SetCount(int count) { Journal().push_back(GetObject().Name() + " count " + std::to_string(count)); }
    // Stands for a method that fails by itself, as opposed to a call that cannot be made.
    void Break() { throw std::runtime_error("the hinge is gone"); }
    void AddOneMore() {
        Journal().push_back("add");
        // When called through m_onUse, this grows the very list that is being run.
        m_onUse.Add(GetObject(), "Door", "Open");
    }

    EventList m_onUse;
    template <class V>
    void VisitFields(V& v) {
        // The name given here is the key under which the templates in this file write the list.
        v("m_onUse", m_onUse);
    }
};

// Has no registered methods. It serves as an object that exists but is not a Door.
class Lamp : public Component {};

}  // namespace engine::eventtests

namespace engine {
namespace {

using namespace eventtests;
using testing::ContentFolder;

class EventListTest : public ::testing::Test {
protected:
    EventListTest() {
        // The named methods are registered without reference to any fixture member, while the
        // constructor runs once per test. The static local makes the registration happen once per
        // program.
        static const bool registered = [] {
            // Open is declared in Opener, so this pointer is a member of the base, yet the method
            // is found under the name Door.
            RegisterComponentMethod<Door>("Open", &Door::Open);
            RegisterComponentMethod<Door>("SetCount", &Door::SetCount);
            RegisterComponentMethod<Door>("Break", &Door::Break);
            RegisterComponentMethod<Door>("AddOneMore", &Door::AddOneMore);
            return true;
        }();
        (void)registered;
        // The types go into a member of the fixture, so unlike the methods they are registered
        // again for each test.
        m_types.Register<Door>();
        m_types.Register<Lamp>();
        Journal().clear();
    }

    /// Loads `components` of a root "Hall" with the children "Front" (a door) and "Lamp" (a lamp).
    std::string Template(const std::string& calls) {
        // The calls are pasted in as raw JSON, not checked or quoted, so that a test can also pass
        // something that is not a list.
        return R"({"$kind": "template", "name": "Hall",
            "components": [{"$type": "Door", "m_onUse": )" +
               calls + R"(}],
            "children": [{"name": "Front", "components": [{"$type": "Door"}]},
                         {"name": "Lamp", "components": [{"$type": "Lamp"}]}]})";
    }

    ContentFolder m_content;
    TypeRegistry m_types;
    // Declared before the scene and so destroyed after it.
    ScopedLogCapture m_log;
    Scene m_scene;
    Container m_container;
};

TEST_F(EventListTest, RunsItsCallsInOrderOnEachInstancesOwnObjects) {
    m_content.Write("templates/hall.json", Template(R"([
        {"Target": "Front", "Component": "Door", "Method": "Open"},
        {"Target": "", "Component": "Door", "Method": "SetCount", "Args": ["3"]},
        {"Target": "Front", "Component": "Door", "Method": "SetCount", "Args": ["-1"]}])"));
    AssetDatabase assets(m_content.Root(), &m_types);
    const ObjectTemplate& hall = assets.Load<ObjectTemplate>("templates/hall");
    SceneObject& first = Instantiate(hall, m_container, m_scene);
    SceneObject& second = Instantiate(hall, m_container, m_scene);
    // Renamed after it was instantiated, so the journal tells whose root ran the call: "Other
    // count 3" instead of "Hall count 3".
    second.SetName("Other");

    const EventList& list = first.GetComponent<Door>()->m_onUse;
    ASSERT_EQ(list.Size(), 3u);
    // The target written as a name is already bound to this instance's own child before the first
    // Invoke.
    EXPECT_EQ(list.Items[0].Target.Get(), first.Find("Front"));
    list.Invoke();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Front open", "Hall count 3", "Front count -1"}));

    Journal().clear();
    second.GetComponent<Door>()->m_onUse.Invoke();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Front open", "Other count 3", "Front count -1"}));
    // Both instances come from one template, yet the second points at its own "Front", not at the
    // first one's.
    EXPECT_EQ(second.GetComponent<Door>()->m_onUse.Items[0].Target.Get(), second.Find("Front"));
}

TEST_F(EventListTest, ADestroyedTargetIsSkippedAndAFailingCallDoesNotStopTheRest) {
    SceneObject& hall = m_scene.CreateObject("Hall");
    Door& door = hall.AddComponent<Door>();
    SceneObject& gone = hall.CreateChild("Gone");
    gone.AddComponent<Door>();
    SceneObject& lamp = hall.CreateChild("Lamp");
    lamp.AddComponent<Lamp>();
    // Five calls, one for each outcome: a target that is gone, a method that throws, an object
    // without the component, an argument that does not parse, and a good one. The good one is
    // last, so its entry shows that none of the others ended the run.
    door.m_onUse.Add(gone, "Door", "Open")
        .Add(hall, "Door", "Break")
        .Add(lamp, "Door", "Open")
        .Add(hall, "Door", "SetCount", {"x"})
        .Add(hall, "Door", "Open");
    gone.Destroy();
    // The destruction is deferred, so a frame has to end before the target counts as gone.
    m_scene.Step(0.02f);

    door.m_onUse.Invoke();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Hall open"}));
    EXPECT_TRUE(m_log.Contains("'Hall': Door.Break() failed: the hinge is gone"));
    EXPECT_TRUE(m_log.Contains("'Lamp': Door.Open() failed: the object has no Door"));
    EXPECT_TRUE(m_log.Contains(
        "'Hall': Door.SetCount(\"x\") failed: Door.SetCount: named method argument \"x\" is not an int"));
}

TEST_F(EventListTest, ACallAddedByACallRunsFromTheNextInvocation) {
    SceneObject& hall = m_scene.CreateObject("Hall");
    Door& door = hall.AddComponent<Door>();
    door.m_onUse.Add(hall, "Door", "AddOneMore");
    // The list grows from one call to two during this run, but the new one is not reached. The
    // next run does "add" and "Hall open" and appends a third, which waits in turn.
    door.m_onUse.Invoke();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"add"}));
    Journal().clear();
    door.m_onUse.Invoke();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"add", "Hall open"}));
}

TEST_F(EventListTest, AButtonRunsItsAuthoredClickListBeforeItsCodeListenersAndNotWhenDisabled) {
    SceneObject& root = m_scene.CreateObject("Hall");
    root.AddComponent<Door>();
    Button& button = RectTransform::CreateChild(root, "Button").GetObject().AddComponent<Button>();
    button.OnClickCalls().Add(root, "Door", "SetCount", {"1"});
    // Subscribed after the authored call was added. The journal shows the authored list first,
    // then the listener.
    auto listener = button.ClickEvent().Subscribe([] { Journal().push_back("listener"); });
    button.Click();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Hall count 1", "listener"}));
    button.SetInteractable(false);
    button.Click();
    // Still the two entries of the first click: a disabled button runs neither the list nor the
    // listener.
    EXPECT_EQ(Journal().size(), 2u);
}

TEST_F(EventListTest, BadCallsAreRefusedAtLoadWhereTheyAreWritten) {
    struct Case {
        const char* Calls;
        const char* Pointer;
        const char* Message;
    };
    // The pointer is as narrow as the fault allows. A missing key is reported at the call, since
    // there is no value to point to, while a wrong value is reported at its own key, down to the
    // index within Args.
    const Case cases[] = {
        {R"([{"Component": "Door", "Method": "Open"}])", "/components/0/m_onUse/0", "needs a \"Target\""},
        {R"([{"Target": "Front", "Method": "Open"}])", "/components/0/m_onUse/0", "needs a \"Component\""},
        {R"([{"Target": "Front", "Component": "Door", "Method": "Close"}])", "/components/0/m_onUse/0/Method",
         "no named method Door.Close is registered"},
        {R"([{"Target": "Front", "Component": "Lamp", "Method": "Open"}])", "/components/0/m_onUse/0/Method",
         "no named method Lamp.Open is registered"},
        {R"([{"Target": "Lamp", "Component": "Door", "Method": "Open"}])", "/components/0/m_onUse/0/Target",
         "to 'Lamp' (a Door) does not resolve: the object 'Lamp' has no Door"},
        {R"([{"Target": "Back", "Component": "Door", "Method": "Open"}])", "/components/0/m_onUse/0/Target",
         "no object named 'Back'"},
        {R"([{"Target": "Front", "Component": "Door", "Method": "SetCount", "Args": [3]}])",
         "/components/0/m_onUse/0/Args/0", "expected a string"},
        {R"({"Target": "Front"})", "/components/0/m_onUse", "expected an array"},
    };
    for (const Case& c : cases) {
        m_content.Write("templates/bad.json", Template(c.Calls));
        // A new database for each case, so nothing loaded earlier can stand in for the file just
        // rewritten under the same name.
        AssetDatabase assets(m_content.Root(), &m_types);
        try {
            assets.Load("templates/bad");
            // Reached only if the load did not throw. The calls are printed because the cases
            // share one loop.
            ADD_FAILURE() << c.Calls << " was accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.Pointer(), c.Pointer) << c.Calls << ": " << error.what();
            EXPECT_NE(error.Message().find(c.Message), std::string::npos) << c.Calls << ": " << error.what();
        }
    }
}

TEST_F(EventListTest, WritesAndPrintsAsAnArrayOfCalls) {
    SceneObject& hall = m_scene.CreateObject("Hall");
    EventList list;
    list.Add(hall, "Door", "SetCount", {"2"});
    const Json written = WriteRecord(list);
    // The list is written as a bare array, the same form the templates use, not as an object
    // around its items. The assertion guards the indexing below.
    ASSERT_TRUE(written.is_array());
    EXPECT_EQ(written[0]["Method"], "SetCount");
    // Arguments stay strings when written, as loading demands: a plain 3 in Args is refused there.
    EXPECT_EQ(written[0]["Args"], Json::array({"2"}));
    EXPECT_NE(PrintValue(list, nullptr).find("Method: \"SetCount\""), std::string::npos);
}

}  // namespace
}  // namespace engine
