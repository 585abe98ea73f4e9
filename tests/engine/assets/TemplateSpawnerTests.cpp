// A template spawner places its template, injected, when a container injects it.
#include "engine/assets/TemplateSpawner.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTestTypes.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"

namespace engine {
namespace {

using assettests::HookLog;
using assettests::RegisterTestTypes;

// Builds a farm from JSON templates in a content folder and checks what its two spawners do when
// the container injects them. Instantiate injects the new tree, so the cow is placed during that
// call, and its hooks log injection before creation and enabling. A second injection must not add
// a second cow, and the spawner without a template must log its own path.
TEST(TemplateSpawner, PlacesItsTemplateUnderItselfInjectedBeforeItGoesLiveAndOnlyOnce) {
    ScopedLogCapture log;
    testing::ContentFolder content;
    content.Write("labels.json", "{}")
        .Write("templates/cow.json",
               R"({"$kind": "template", "name": "Cow", "components": [{"$type": "Mover"}]})")
        .Write("templates/farm.json", R"({"$kind": "template", "name": "Farm",
            "children": [{"name": "Pen", "components": [{"$type": "TemplateSpawner", "m_template": "templates/cow"}]},
                         {"name": "Empty", "components": [{"$type": "TemplateSpawner"}]}]})");
    TypeRegistry types;
    RegisterTestTypes(types);
    types.Register<TemplateSpawner>();
    AssetDatabase assets(content.Root(), &types);
    Scene scene;
    Container container;
    // The comparison below is exact, so entries left from anything that ran earlier have to go
    // first.
    HookLog().clear();
    SceneObject& farm = Instantiate(assets.Load<ObjectTemplate>("templates/farm"), container, scene);
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"inject:Cow", "created:Cow", "enabled:Cow"}));
    ASSERT_NE(farm.Find("Pen/Cow"), nullptr);
    // Instantiate has already injected this tree, so Pen's spawner is asked for the second time
    // here.
    container.InjectObject(farm);
    EXPECT_EQ(farm.Find("Pen")->ChildCount(), 1u);
    EXPECT_TRUE(log.Contains("'Farm/Empty' has no template"));
}

}  // namespace
}  // namespace engine
