// Component lists: collecting from the children, bulk operations and sorting by world position.
#include "framework/Utils/ComponentsContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "framework/Utils/AxisComparer.h"

namespace Corvane {
namespace {

// Checks a list of component handles by joining the names of small marker components into one
// string, so that both content and order show in a single comparison. The fixture builds objects
// under one root, fills the container from a transform's children or from a vector of pointers,
// and reads the names back in list order. The sorting test puts markers at chosen positions and
// orders the same list by one axis after another.
struct Marker : engine::Component {
    explicit Marker(std::string name = "") : Name(std::move(name)) {}
    std::string Name;
};

class ComponentsContainerFixture : public ::testing::Test {
protected:
    // An empty handle is written as "-", and a space follows every entry, so the expected strings
    // end in a space.
    std::string Names() const {
        std::string names;
        for (const engine::Ref<Marker>& marker : m_container.Objects()) {
            names += marker ? marker->Name : "-";
            names += ' ';
        }
        return names;
    }
    Marker& Place(engine::SceneObject& object, const char* name, glm::vec3 position) {
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Marker>(name);
    }

    engine::ScopedLogCapture m_log;
    engine::Scene m_scene;
    // Initialised from m_scene, so it has to stay declared after that member.
    engine::SceneObject& m_root = m_scene.CreateObject("Root");
    ComponentsContainer<Marker> m_container;
};

TEST_F(ComponentsContainerFixture, CollectsEveryComponentOfEveryDescendantInPreOrder) {
    m_root.AddComponent<Marker>("root");
    engine::SceneObject& a = m_root.CreateChild("A");
    a.AddComponent<Marker>("a");
    a.AddComponent<Marker>("a-second");
    engine::SceneObject& hidden = a.CreateChild("Hidden");
    hidden.AddComponent<Marker>("hidden");
    hidden.SetActive(false);
    engine::SceneObject& b = m_root.CreateChild("B");
    b.CreateChild("B1").AddComponent<Marker>("b1");
    m_root.CreateChild("C").AddComponent<Marker>("c");

    m_container.Objects().emplace_back();  // replaced, not kept
    // The marker on the root itself is left out, since collecting starts below the given
    // transform. The inactive object is still visited, and B is passed through to reach B1
    // although it has no marker of its own.
    m_container.CollectChildren(m_root.GetTransform());
    EXPECT_EQ(Names(), "a a-second hidden b1 c ");

    m_container.Reset(b.GetTransform());
    EXPECT_EQ(Names(), "b1 ");
    // B1 carries a marker but has no children, so the reset empties the list instead of keeping
    // "b1".
    m_container.Reset(b.Child(0).GetTransform());
    EXPECT_EQ(m_container.Count(), 0u);
}

TEST_F(ComponentsContainerFixture, FromIterateRemoveSelectedAndClear) {
    std::vector<Marker*> markers;
    for (const char* name : {"one", "two", "three"}) {
        markers.push_back(&m_root.CreateChild(name).AddComponent<Marker>(name));
    }
    m_container.From(markers);
    EXPECT_EQ(Names(), "one two three ");

    std::string visited;
    m_container.Iterate([&visited](engine::Ref<Marker>& marker) { visited += marker->Name; });
    EXPECT_EQ(visited, "onetwothree");
    // A null callback does nothing here, while RemoveSelected throws for one.
    m_container.Iterate(nullptr);

    // "one" and "two" have three letters and go; "three" has five and stays.
    m_container.RemoveSelected([](const engine::Ref<Marker>& marker) { return marker->Name.size() == 3; });
    EXPECT_EQ(Names(), "three ");
    EXPECT_THROW(m_container.RemoveSelected(nullptr), std::invalid_argument);
    m_container.Clear();
    EXPECT_EQ(m_container.Count(), 0u);
}

TEST_F(ComponentsContainerFixture, SortsByTheWorldCoordinateOfOneAxis) {
    engine::SceneObject& parent = m_root.CreateChild("Parent");
    // The parent's offset makes the local and world z of "near" differ.
    parent.GetTransform().SetPosition({0, 0, 10});
    Marker& near = Place(parent.CreateChild("Near"), "near", {3, 2, 10});
    Marker& far = Place(m_root.CreateChild("Far"), "far", {1, 3, 30});
    Marker& mid = Place(m_root.CreateChild("Mid"), "mid", {2, 1, 20});
    const std::vector<Marker*> authored = {&near, &far, &mid};

    struct Case {
        AxisFlags Axis;
        const char* Expected;
    };
    // Along x the values are far 1, mid 2, near 3; along y mid 1, near 2, far 3; along z near 10,
    // mid 20, far 30. With None the authored order stays as it was.
    for (const Case& c : {Case{AxisFlags::X, "far mid near "}, Case{AxisFlags::Y, "mid near far "},
                          Case{AxisFlags::Z, "near mid far "}, Case{AxisFlags::None, "near far mid "}}) {
        // Refilled for each case, otherwise the None case would show the order left by the z sort.
        m_container.From(authored);
        m_container.Sort(AxisComparer<Marker>(c.Axis));
        EXPECT_EQ(Names(), c.Expected) << static_cast<int>(c.Axis);
    }

    // An emptied handle sorts first; a combined axis is refused.
    m_container.From(authored);
    // Appended at the end, so its place at the front afterwards comes from the sort.
    m_container.Objects().emplace_back();
    m_container.Sort(AxisComparer<Marker>(AxisFlags::Z));
    EXPECT_EQ(Names(), "- near mid far ");
    const AxisComparer<Marker> both(static_cast<AxisFlags>(3));
    EXPECT_THROW(both.Compare(near, far), std::out_of_range);
    EXPECT_EQ(AxisComparer<Marker>(AxisFlags::X).Compare(far, far), 0);
}

}  // namespace
}  // namespace Corvane
