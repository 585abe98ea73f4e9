// Material properties and the mesh renderer's own material copies.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ShaderInfo.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Exercises material properties from the writing side, through typed setters, and from the drawing
// side, through the DrawState resolved from them. The first two tests use a lone Material: writes
// must show up when read back, and the static SortEpoch must move only for a change that can alter
// how draws sort. The fixture's tests then put shared materials on mesh renderers. There
// SharedMaterial only reads, while GetMaterial swaps a private copy into the slot before handing
// it out for writing.
TEST(Material, DrawStateFollowsChangesAndOnlyShaderOrMainTextureMoveTheSortEpoch) {
    ScopedLogCapture log;
    Material m("Progress", "bar");
    EXPECT_EQ(m.DrawState().shader->name, "Progress");
    EXPECT_EQ(m.DrawState().progress, 1.0f);

    // The counter is static, shared by all materials, so it is compared with a value read just
    // before and not with a fixed number.
    std::uint64_t epoch = Material::SortEpoch();
    m.SetFloat(Material::Progress, 0.5f).SetMainColor({1, 0, 0, 1}).SetColor("_BackColor", {0, 1, 0, 1});
    EXPECT_EQ(Material::SortEpoch(), epoch) << "colours and floats do not change how drawing sorts";
    EXPECT_EQ(m.DrawState().progress, 0.5f);
    EXPECT_EQ(m.DrawState().color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(m.DrawState().backColor, glm::vec4(0, 1, 0, 1));

    auto texture = std::make_shared<Texture>(Image{1, 1, {1, 2, 3, 4}}, "t");
    m.SetMainTexture(texture);
    EXPECT_GT(Material::SortEpoch(), epoch);
    EXPECT_EQ(m.DrawState().texture, texture.get());
    // Read again because the texture has just moved the counter; the next check needs the value
    // from after that change.
    epoch = Material::SortEpoch();
    m.SetShader("Progress");
    EXPECT_EQ(Material::SortEpoch(), epoch) << "the same name again changes nothing";
    // An unknown name still counts as a shader change: the epoch moves, and drawing falls back to
    // Lit with a log message.
    m.SetShader("Nope");
    EXPECT_GT(Material::SortEpoch(), epoch);
    EXPECT_EQ(m.DrawState().shader->name, "Lit");
    EXPECT_TRUE(log.Contains("unknown world shader 'Nope'"));

    // A copied material gets its own Id but points at the same texture object.
    const Material copy(m);
    EXPECT_NE(copy.Id(), m.Id());
    EXPECT_EQ(copy.DrawState().texture, texture.get());
}

TEST(Material, KeepsEveryNameAndGivesFallbacksForMissingOrOtherTypes) {
    Material m("Progress", "bar");
    // Nothing is stored yet, so the main colour reads as white and the float as the fallback
    // passed in.
    EXPECT_EQ(m.MainColor(), glm::vec4(1.0f));
    EXPECT_EQ(m.GetFloat(Material::Progress, 1.0f), 1.0f);

    m.SetFloat("_Progress", 0.25f).SetColor("_BaseColor", {1, 0, 0, 1}).SetFloat("_SomethingNew", 3.0f);
    m.SetVector("_Offset", {1, 2, 3, 4});
    auto texture = std::make_shared<Texture>(Image{1, 1, {1, 2, 3, 4}}, "t");
    m.SetTexture("_BaseMap", texture);

    EXPECT_EQ(m.GetFloat("_Progress"), 0.25f);
    EXPECT_EQ(m.GetFloat("_SomethingNew"), 3.0f);
    EXPECT_EQ(m.MainColor(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(m.GetVector("_Offset"), glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(m.MainTexture(), texture);
    // Read as another type: the fallback.
    EXPECT_EQ(m.GetFloat("_BaseColor", -1.0f), -1.0f);
    // Both types hold four floats, yet the vector is not read as a colour: the stored type
    // decides, not the layout.
    EXPECT_EQ(m.GetColor("_Offset", glm::vec4(9)), glm::vec4(9));
    // Written as another type: the type changes, the place stays.
    m.SetColor("_Progress", {0, 1, 0, 1});
    EXPECT_EQ(m.PropertyType("_Progress"), MaterialPropertyType::Color);
    // First written, still first after the type change. The five entries are _Progress,
    // _BaseColor, _SomethingNew, _Offset and _BaseMap, so the rewrite added none.
    EXPECT_EQ(m.Properties().begin()->first, "_Progress");
    EXPECT_EQ(m.Properties().size(), 5u);
    EXPECT_FALSE(m.HasProperty("_Missing"));
    EXPECT_EQ(m.PropertyType("_Missing"), std::nullopt);
}

class MeshRendererMaterials : public ::testing::Test {
protected:
    // Declared first and so destroyed last: the capture outlives the scene and the material.
    ScopedLogCapture m_log;
    Scene m_scene;
    std::shared_ptr<Material> m_shared = std::make_shared<Material>("Lit", "Wood");
    MeshRenderer& Add(const char* name) {
        auto& r = m_scene.CreateObject(name).AddComponent<MeshRenderer>();
        r.SetMesh(SharedPrimitive(PrimitiveType::Box)).SetSharedMaterial(m_shared);
        return r;
    }
};

TEST_F(MeshRendererMaterials, WritingThroughGetMaterialChangesThisObjectOnly) {
    MeshRenderer& a = Add("a");
    MeshRenderer& b = Add("b");
    EXPECT_EQ(a.SharedMaterial(), m_shared);
    EXPECT_FALSE(a.OwnsMaterial(0));

    a.GetMaterial().SetMainColor({1, 0, 0, 1});
    // Asking for the writable material is what makes the copy; the SharedMaterial call above left
    // the slot unowned.
    EXPECT_TRUE(a.OwnsMaterial(0));
    EXPECT_NE(a.SharedMaterial(), m_shared);
    EXPECT_EQ(a.SharedMaterial()->Name(), "Wood (Instance)");
    EXPECT_EQ(a.SharedMaterial()->MainColor(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(m_shared->MainColor(), glm::vec4(1.0f));
    EXPECT_EQ(b.SharedMaterial(), m_shared);

    // The copy is made once: later writes land on the same copy.
    Material* copy = &a.GetMaterial();
    a.GetMaterial().SetFloat("_Progress", 0.5f);
    EXPECT_EQ(copy, a.SharedMaterial().get());
    EXPECT_EQ(copy->GetFloat("_Progress"), 0.5f);

    // Setting shared materials again drops the copy.
    a.SetSharedMaterial(m_shared);
    EXPECT_FALSE(a.OwnsMaterial(0));
    EXPECT_EQ(a.SharedMaterial(), m_shared);
}

TEST_F(MeshRendererMaterials, GetMaterialsCopiesEachAndARendererWithoutOneGetsADefault) {
    MeshRenderer& a = Add("a");
    auto second = std::make_shared<Material>("Unlit", "Glow");
    a.SetSharedMaterials({m_shared, second});
    const std::vector<Material*> own = a.GetMaterials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], m_shared.get());
    EXPECT_NE(own[1], second.get());
    EXPECT_EQ(own[1]->Shader(), "Unlit");

    auto& empty = m_scene.CreateObject("empty").AddComponent<MeshRenderer>();
    EXPECT_EQ(empty.SharedMaterial(), nullptr);
    // A reference has to refer to something, so a Lit material is made and kept in the slot: the
    // list has one entry afterwards, where SharedMaterial gave null before.
    EXPECT_EQ(empty.GetMaterial().Shader(), "Lit");
    EXPECT_EQ(empty.SharedMaterials().size(), 1u);
}

}  // namespace
}  // namespace engine
