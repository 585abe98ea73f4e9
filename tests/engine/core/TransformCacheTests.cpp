// The cached world pose of transforms: correct after every kind of edit, and not recomputed when
// nothing changed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// The world matrix worked out from scratch, walking up the chain.
glm::mat4 Uncached(const Transform& t) {
    glm::mat4 m = t.LocalMatrix();
    for (const Transform* p = t.Parent(); p; p = p->Parent()) {
        m = p->LocalMatrix() * m;
    }
    return m;
}

void ExpectMatrixNear(const glm::mat4& a, const glm::mat4& b) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << "column " << c << " row " << r;
        }
    }
}

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Every cached read of `t` agrees with the pose worked out from scratch.
void ExpectCurrent(const Transform& t) {
    const glm::mat4 expected = Uncached(t);
    ExpectMatrixNear(t.LocalToWorldMatrix(), expected);
    ExpectMatrixNear(t.WorldToLocalMatrix(), glm::inverse(expected));
    ExpectNear(t.Position(), glm::vec3(expected[3]));
    glm::vec3 lossy = t.LocalScale();
    glm::quat rotation = t.LocalRotation();
    for (const Transform* p = t.Parent(); p; p = p->Parent()) {
        lossy *= p->LocalScale();
        rotation = p->LocalRotation() * rotation;
    }
    ExpectNear(t.LossyScale(), lossy);
    ExpectNear(t.Forward(), rotation * glm::vec3(0, 0, 1));
}

struct Chain : ::testing::Test {
    // root -> a -> b -> leaf, each posed, plus a sibling of a.
    Chain() {
        SceneObject* parent = nullptr;
        for (const char* name : {"root", "a", "b", "leaf"}) {
            SceneObject& o = parent ? parent->CreateChild(name) : scene.CreateObject(name);
            o.GetTransform().SetLocalPosition({1, 2, 3});
            o.GetTransform().SetLocalEulerAngles({10, 30, 0});
            o.GetTransform().SetLocalScale({1, 2, 1});
            chain.push_back(&o.GetTransform());
            parent = &o;
        }
        sibling = &chain[0]->GetObject().CreateChild("sibling").GetTransform();
        sibling->SetLocalPosition({0, 5, 0});
        for (Transform* t : chain) {
            ExpectCurrent(*t);  // fills every cache before the edits under test
        }
        ExpectCurrent(*sibling);
    }
    void ExpectAllCurrent() {
        for (Transform* t : chain) {
            ExpectCurrent(*t);
        }
        ExpectCurrent(*sibling);
    }

    Scene scene;
    std::vector<Transform*> chain;
    Transform* sibling = nullptr;
};

TEST_F(Chain, EditsAnywhereUpTheChainReachEveryDescendant) {
    chain[1]->SetLocalPosition({-4, 0, 7});
    ExpectAllCurrent();
    chain[0]->SetLocalEulerAngles({0, 0, 45});
    ExpectAllCurrent();
    chain[1]->SetLocalScale({3, 3, 0.5f});
    ExpectAllCurrent();
    chain[2]->SetPosition({9, 9, 9});
    ExpectNear(chain[2]->Position(), {9, 9, 9});
    ExpectAllCurrent();
    chain[2]->SetRotation(glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));
    ExpectNear(chain[2]->Forward(), glm::angleAxis(1.0f, glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1));
    ExpectAllCurrent();
    // A read of the leaf first cleans the chain; an edit above it afterwards still reaches it.
    chain[3]->Position();
    chain[0]->Translate({1, 0, 0});
    ExpectAllCurrent();
}

TEST_F(Chain, ReparentingKeepsOrResetsTheWorldPoseAndCachesFollow) {
    const glm::vec3 before = chain[2]->Position();
    chain[2]->GetObject().SetParent(&sibling->GetObject(), true);
    ExpectNear(chain[2]->Position(), before);
    ExpectAllCurrent();

    const glm::vec3 local = chain[2]->LocalPosition();
    chain[2]->GetObject().SetParent(nullptr, false);
    ExpectNear(chain[2]->Position(), local);
    ExpectAllCurrent();

    chain[2]->GetObject().SetParent(&chain[1]->GetObject(), false);
    sibling->GetObject().SetParent(&chain[3]->GetObject(), true);
    chain[1]->SetLocalPosition({0, 0, 0});  // moves b, the leaf and the sibling now under it
    ExpectAllCurrent();
}

struct Special : Transform {};

TEST_F(Chain, ReplacingATransformKeepsThePoseAndItsChildrenFollowTheNewOne) {
    // The swap needs an object with no other component; its child hangs from the old transform.
    SceneObject& holder = scene.CreateObject("holder");
    holder.GetTransform().SetLocalPosition({5, 0, 0});
    Transform& child = holder.CreateChild("child").GetTransform();
    child.SetLocalPosition({0, 1, 0});
    ExpectNear(child.Position(), {5, 1, 0});

    Special& replaced = holder.ReplaceTransform<Special>();
    ExpectNear(replaced.Position(), {5, 0, 0});
    replaced.SetLocalPosition({7, 0, 0});
    ExpectNear(child.Position(), {7, 1, 0});
    ExpectCurrent(child);
}

TEST_F(Chain, ReadingAStillTransformDoesNotRecompute) {
    Transform& leaf = *chain[3];
    const uint32_t settled = leaf.WorldRecomputeCount();
    for (int i = 0; i < 5; ++i) {
        leaf.Position();
        leaf.Rotation();
        leaf.LocalToWorldMatrix();
        leaf.WorldToLocalMatrix();
    }
    EXPECT_EQ(leaf.WorldRecomputeCount(), settled);

    // Writing the value it already has, or moving a sibling branch, leaves it clean.
    chain[1]->SetLocalPosition(chain[1]->LocalPosition());
    sibling->SetLocalPosition({3, 3, 3});
    leaf.Position();
    EXPECT_EQ(leaf.WorldRecomputeCount(), settled);
    EXPECT_EQ(chain[1]->WorldRecomputeCount(), 1u);

    // Several edits above it cost one recompute at the next read.
    chain[0]->SetLocalPosition({0, 0, 0});
    chain[1]->SetLocalScale({2, 2, 2});
    chain[2]->SetLocalEulerAngles({0, 90, 0});
    leaf.Position();
    leaf.Rotation();
    EXPECT_EQ(leaf.WorldRecomputeCount(), settled + 1);
    EXPECT_EQ(chain[0]->WorldRecomputeCount(), 2u);
}

}  // namespace
}  // namespace engine
