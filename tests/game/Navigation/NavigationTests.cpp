// The navigation registry and the saucer's arrows: registration, removal of the right context, the
// distance text, the orbit, the nearest few per ID and the trade station's priority.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Navigation/NavigationArrow.h"
#include "game/Navigation/NavigationController.h"
#include "game/Navigation/NavigationFixture.h"
#include "game/Navigation/PlayerNavigationController.h"

namespace Quellar::Scripts::navigationtests {
namespace {

// Counts arrows by their own state, so an arrow that exists but is hidden, whether by range, by
// the limit or by a trade arrow, is left out.
int Shown(const std::vector<NavigationArrow*>& arrows) {
    return static_cast<int>(std::count_if(arrows.begin(), arrows.end(),
                                          [](const NavigationArrow* arrow) { return arrow->ArrowState(); }));
}

// ---- The registry ----

TEST_F(NavigationFixture, RegisteringATransformTwiceKeepsOneContextButTwoContextObjectsStayTwo) {
    // Two overloads are compared. The one taking a transform refuses a transform that already has
    // a context and returns null; the one taking a context refuses that same object alone.
    engine::Transform& field = MakePlace("Field", {10, 0, 0});
    const NavigationContextPtr first =
        m_navigation->RegisterTarget(field, NavigationTarget::DestroyableContainer, 7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ID, 7);
    // No range was passed, so this is the default.
    EXPECT_FLOAT_EQ(first->Range, 6.0f);
    // Another kind and another ID make no difference here: the transform alone decides.
    EXPECT_EQ(m_navigation->RegisterTarget(field, NavigationTarget::Rocket, 8), nullptr);
    EXPECT_EQ(m_navigation->Targets().size(), 1u);

    // The same transform is accepted through this overload, which is how a task and a game event
    // can both point at one place.
    auto second = std::make_shared<NavigationContext>(field, NavigationTarget::DestroyableContainer, 9, 4.0f);
    EXPECT_TRUE(m_navigation->RegisterTarget(second));
    EXPECT_FALSE(m_navigation->RegisterTarget(second));  // this very object is registered already
    // A null context is refused, not stored, so listeners are not handed one from here.
    EXPECT_FALSE(m_navigation->RegisterTarget(NavigationContextPtr{}));
    ASSERT_EQ(m_navigation->Targets().size(), 2u);
    EXPECT_EQ(m_navigation->Targets()[1], second);
    // Five attempts, two events: the three refused ones raised none.
    EXPECT_EQ(m_added, 2);
}

// ExpectedRemovedIndex counts within Registered and not within the registry, where the context of
// the other transform comes first.
struct UnregisterCase {
    const char* Name;
    std::vector<NavigationTarget> Registered;  // in order, all on one transform through the context overload
    NavigationTarget Asked;
    int ExpectedRemovedIndex;  // -1: nothing
};

class UnregisterByTransform : public NavigationFixture,
                              public ::testing::WithParamInterface<UnregisterCase> {};

TEST_P(UnregisterByTransform, RemovesTheContextOfTheNamedKindElseTheFirstOfTheTransform) {
    const UnregisterCase& row = GetParam();
    engine::Transform& place = MakePlace("Place", {5, 0, 5});
    engine::Transform& other = MakePlace("Other", {-5, 0, 5});
    // Registered first on purpose: a removal that took the registry's first entry without looking
    // at the transform would take this one, and the last check would fail.
    m_navigation->RegisterTarget(other, NavigationTarget::DestroyableContainer, 1);
    std::vector<NavigationContextPtr> contexts;
    for (NavigationTarget type : row.Registered) {
        // The context overload is needed, as the transform overload would refuse the second entry
        // of a row.
        contexts.push_back(std::make_shared<NavigationContext>(place, type));
        m_navigation->RegisterTarget(contexts.back());
    }
    NavigationContextPtr removed;
    // The listener writes to a local variable by reference, so it is disposed as soon as the call
    // under test is over.
    auto listener =
        m_navigation->OnTargetRemoved.Subscribe([&removed](const NavigationContextPtr& c) { removed = c; });
    m_navigation->UnregisterTarget(place, row.Asked);
    listener.Dispose();

    if (row.ExpectedRemovedIndex < 0) {
        EXPECT_EQ(removed, nullptr);
        // The row's contexts plus the one of the other transform. For the row with nothing
        // registered that is 0 + 1 = 1.
        EXPECT_EQ(m_navigation->Targets().size(), contexts.size() + 1);
        return;
    }
    // For SharedTransformPrefersTheKind the contexts are a container and a rocket. Asking for
    // Rocket must report index 1, which leaves two entries: the other transform's and the
    // container's.
    EXPECT_EQ(removed, contexts[static_cast<std::size_t>(row.ExpectedRemovedIndex)]);
    const auto& left = m_navigation->Targets();
    EXPECT_EQ(left.size(), contexts.size());  // one of them went, the other transform's stayed
    EXPECT_EQ(std::find(left.begin(), left.end(), removed), left.end());
    EXPECT_EQ(left.front()->Target.Get(), &other);
}

// Google Test builds test names from the lambda's result, so each Name must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Navigation, UnregisterByTransform,
    ::testing::Values(
        UnregisterCase{"SameKind", {NavigationTarget::Rocket}, NavigationTarget::Rocket, 0},
        // The kind is not what was registered: the transform's context still goes.
        UnregisterCase{"OtherKind", {NavigationTarget::Rocket}, NavigationTarget::TradeStation, 0},
        // A task's container arrow first, then a game event's rocket arrow on the same transform: hiding
        // the rocket takes the rocket's context, not the first one of the transform.
        UnregisterCase{"SharedTransformPrefersTheKind",
                       {NavigationTarget::DestroyableContainer, NavigationTarget::Rocket},
                       NavigationTarget::Rocket,
                       1},
        UnregisterCase{"SharedTransformOtherKindTakesTheFirst",
                       {NavigationTarget::DestroyableContainer, NavigationTarget::Rocket},
                       NavigationTarget::TradeStation,
                       0},
        UnregisterCase{"NothingOnTheTransform", {}, NavigationTarget::Rocket, -1}),
    [](const ::testing::TestParamInfo<UnregisterCase>& row) { return std::string(row.param.Name); });

TEST_F(NavigationFixture,
       UnregisteringAContextRemovesThatVeryContextEvenWhenAnotherSharesItsTransformAndKind) {
    // Both contexts agree in transform and kind, so a search by those two would take the first.
    // The second is removed to show that the object passed in decides.
    engine::Transform& field = MakePlace("Field", {10, 0, 0});
    auto first = std::make_shared<NavigationContext>(field, NavigationTarget::DestroyableContainer, 1);
    auto second = std::make_shared<NavigationContext>(field, NavigationTarget::DestroyableContainer, 2);
    m_navigation->RegisterTarget(first);
    m_navigation->RegisterTarget(second);

    EXPECT_TRUE(m_navigation->UnregisterTarget(*second));
    ASSERT_EQ(m_navigation->Targets().size(), 1u);
    EXPECT_EQ(m_navigation->Targets()[0], first);
    // The local shared pointer keeps the context alive after its removal, so it can still be
    // dereferenced here.
    EXPECT_FALSE(m_navigation->UnregisterTarget(*second));  // gone already: nothing, no event
    EXPECT_EQ(m_removed, 1);
}

// ---- One arrow ----

TEST_F(NavigationFixture, AnArrowShowsTheHorizontalDistanceAndRewritesItOnlyPastATenth) {
    // The arrow itself is made during registration, but its distance is first measured in a step,
    // hence the one step before reading the text.
    MakeArrows();
    engine::Transform& place = MakePlace("Place", {12.34f, 30.0f, 0.0f});  // height does not count
    m_navigation->RegisterTarget(place, NavigationTarget::Rocket);
    FixedSteps(1);
    const std::vector<NavigationArrow*> arrows = m_arrows->AllArrows();
    ASSERT_EQ(arrows.size(), 1u);
    NavigationArrow& arrow = *arrows[0];
    ASSERT_NE(arrow.DistanceText(), nullptr);
    // The saucer stands at x 0 and z 0, so the distance is 12.34, written with one decimal.
    // Counting the height of 30 would give more than 32.
    EXPECT_EQ(arrow.DistanceText()->GetText(), "12.3m");
    EXPECT_NEAR(arrow.LastDistance(), 12.34f, 1e-4f);

    // The distance is now 12.26, which would also be written as "12.3m". The text alone cannot
    // show that nothing was rewritten; LastDistance staying at 12.34 does.
    MoveSaucer({0.08f, 0.0f, 0.0f});  // 0.08 nearer: kept
    FixedSteps(1);
    EXPECT_EQ(arrow.DistanceText()->GetText(), "12.3m");
    EXPECT_NEAR(arrow.LastDistance(), 12.34f, 1e-4f);
    // The distance is 12.14, and the gap to 12.34 is 0.2, more than the tenth that is tolerated,
    // so the text becomes "12.1m".
    MoveSaucer({0.2f, 0.0f, 0.0f});  // 0.2 from the last written distance: rewritten
    FixedSteps(1);
    EXPECT_EQ(arrow.DistanceText()->GetText(), "12.1m");
}

TEST_F(NavigationFixture, AnArrowNearerThanItsRangeHidesButKeepsItsDistanceUpToDate) {
    MakeArrows();
    engine::Transform& place = MakePlace("Place", {20.0f, 0.0f, 0.0f});
    // The context overload is used because it is given an explicit range, 8, which the arrow takes
    // over as the distance below which it hides.
    m_navigation->RegisterTarget(
        std::make_shared<NavigationContext>(place, NavigationTarget::Rocket, 0, 8.0f));
    FixedSteps(1);
    NavigationArrow& arrow = *m_arrows->AllArrows().at(0);
    EXPECT_FLOAT_EQ(arrow.Settings().MinDistanceToShow, 8.0f);  // the context's range
    EXPECT_TRUE(arrow.ArrowState());

    // 20 - 15 = 5, which is below 8. The arrow and its text object are switched off, yet the text
    // goes on being written, so it is right the moment the arrow returns.
    MoveSaucer({15.0f, 0.0f, 0.0f});
    FixedSteps(1);
    EXPECT_FALSE(arrow.ArrowState());
    EXPECT_EQ(arrow.DistanceText()->GetText(), "5.0m");
    EXPECT_FALSE(arrow.DistanceText()->GetObject().ActiveSelf());
    MoveSaucer({17.0f, 0.0f, 0.0f});
    FixedSteps(1);
    EXPECT_EQ(arrow.DistanceText()->GetText(), "3.0m");
    // Back at a distance of 20: leaving the range is enough to show the arrow again, with no new
    // registration.
    MoveSaucer({0.0f, 0.0f, 0.0f});
    FixedSteps(1);
    EXPECT_TRUE(arrow.ArrowState());
    EXPECT_TRUE(arrow.DistanceText()->GetObject().ActiveSelf());
}

TEST_F(NavigationFixture, AnArrowCirclesItsParentTowardsThePlaceAtTheBeamSizeTimesItsMultiplier) {
    UpgradeParametersContext parameters = DefaultParameters();
    // The first number is the value at step 0 and the next is what one upgrade adds: 1.2, then 1.2
    // + 0.4 = 1.6.
    parameters.Parameters.push_back(saucertests::Ladder(Parameter::BeamSize, {1.2f, 0.4f}));
    m_upgrades->LoadPlayerData(parameters);
    m_upgrades->InitializeCurrentUpgradeInfos(parameters);
    MakeArrows();
    // The saucer is 4 units above the place and 20 units behind it. The height difference must not
    // tilt the arrow, so the expected direction is exactly +Z.
    MoveSaucer({1.0f, 4.0f, 1.0f});
    engine::Transform& place = MakePlace("Place", {1.0f, 0.0f, 21.0f});  // straight ahead (+Z)
    m_navigation->RegisterTarget(place, NavigationTarget::Rocket);
    NavigationArrow& arrow = *m_arrows->AllArrows().at(0);
    const float multiplier = arrow.Settings().RadiusMultiplier;

    FixedSteps(2);  // the first step still uses the authored radius, then the beam's
    EXPECT_NEAR(arrow.OrbitRadius(), 1.2f * multiplier, 1e-4f);
    // Measured from the saucer's position, which is the centre of the orbit because MakeArrows
    // passes a zero offset. A y of 0 means the arrow stays level with the saucer.
    const glm::vec3 offset = arrow.GetTransform().Position() - glm::vec3(1.0f, 4.0f, 1.0f);
    EXPECT_NEAR(offset.x, 0.0f, 1e-4f);
    EXPECT_NEAR(offset.y, 0.0f, 1e-4f);
    // Along +Z at the radius, give or take the pointing bob (at most its magnitude).
    EXPECT_GE(offset.z, 1.2f * multiplier - 1e-3f);
    EXPECT_LE(offset.z, 1.2f * multiplier + arrow.Settings().AnimationMagnitude + 1e-3f);
    // A dot product of 1 between unit vectors means the same direction, so the arrow also faces
    // the place, besides standing on the right side.
    EXPECT_NEAR(glm::dot(arrow.GetTransform().Forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-4f);

    // The radius is read again in each step, so one step after the upgrade is enough; neither the
    // arrow nor its controller is set up anew.
    m_upgrades->ForceUpgradeParameter(Parameter::BeamSize);
    FixedSteps(1);
    EXPECT_NEAR(arrow.OrbitRadius(), 1.6f * multiplier, 1e-4f);
}

TEST_F(NavigationFixture, AnArrowWhosePlaceIsDestroyedHides) {
    MakeArrows();
    engine::Transform& place = MakePlace("Place", {20.0f, 0.0f, 0.0f});
    m_navigation->RegisterTarget(place, NavigationTarget::Rocket);
    FixedSteps(1);
    NavigationArrow& arrow = *m_arrows->AllArrows().at(0);
    ASSERT_TRUE(arrow.ArrowState());
    // The context is not unregistered here: the arrow itself has to notice that its target has
    // gone. The place reference must not be used after this line.
    place.GetObject().Destroy();
    FixedSteps(2);
    EXPECT_FALSE(arrow.ArrowState());
}

// ---- The nearest few per ID ----

TEST_F(NavigationFixture, OfTenContainersOfOneIdOnlyTheThreeNearestShowAndMovingChangesWhich) {
    MakeArrows();
    std::vector<engine::Transform*> places;
    // The places stand at x = 10, 13, 16 and so on up to 37, so the saucer at x 0 has indexes 0, 1
    // and 2 nearest.
    for (int i = 0; i < 10; ++i) {
        places.push_back(
            &MakePlace("Field" + std::to_string(i), {10.0f + 3.0f * static_cast<float>(i), 0, 0}));
        m_navigation->RegisterTarget(*places.back(), NavigationTarget::DestroyableContainer, 5);
    }
    FixedSteps(2);  // distances measured, then the selection sorts by them
    std::vector<NavigationArrow*> arrows = m_arrows->ArrowsOf(NavigationTarget::DestroyableContainer, 5);
    ASSERT_EQ(arrows.size(), 10u);
    EXPECT_EQ(Shown(arrows), 3);
    // The selection leaves the group sorted from nearest to farthest, so position in the list can
    // be compared with the index of the place.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(arrows[static_cast<std::size_t>(i)]->Context()->Target.Get(),
                  places[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(arrows[static_cast<std::size_t>(i)]->ArrowState());
    }

    // From x = 60 the last three places are 23, 26 and 29 units away, so the order is turned
    // round: index 9, then 8, then 7.
    MoveSaucer({60.0f, 0.0f, 0.0f});  // now the far end is nearest
    FixedSteps(3);
    // Fetched anew because the local vector still holds the order from before the move.
    arrows = m_arrows->ArrowsOf(NavigationTarget::DestroyableContainer, 5);
    EXPECT_EQ(Shown(arrows), 3);
    std::vector<engine::Transform*> shown;
    for (NavigationArrow* arrow : arrows) {
        if (arrow->ArrowState()) {
            shown.push_back(arrow->Context()->Target.Get());
        }
    }
    // The vectors are compared in order, so this checks the sorting as well as the choice.
    EXPECT_EQ(shown, (std::vector<engine::Transform*>{places[9], places[8], places[7]}));
}

TEST_F(NavigationFixture, TheLimitCountsPerIdAndKindsOutsideTheListAreNotLimited) {
    MakeArrows();
    // Four of each, one more than the limit of three. IDs 1 and 2 lie on opposite sides at equal
    // distances, so a limit shared between the IDs could not give three for both. The rockets
    // share one ID and still all show.
    for (int i = 0; i < 4; ++i) {
        const float x = 10.0f + static_cast<float>(i);
        m_navigation->RegisterTarget(MakePlace("A" + std::to_string(i), {x, 0, 0}),
                                     NavigationTarget::DestroyableContainer, 1);
        m_navigation->RegisterTarget(MakePlace("B" + std::to_string(i), {-x, 0, 0}),
                                     NavigationTarget::DestroyableContainer, 2);
        m_navigation->RegisterTarget(MakePlace("R" + std::to_string(i), {0, 0, x}), NavigationTarget::Rocket,
                                     3);
    }
    FixedSteps(2);
    EXPECT_EQ(Shown(m_arrows->ArrowsOf(NavigationTarget::DestroyableContainer, 1)), 3);
    EXPECT_EQ(Shown(m_arrows->ArrowsOf(NavigationTarget::DestroyableContainer, 2)), 3);
    EXPECT_EQ(Shown(m_arrows->ArrowsOf(NavigationTarget::Rocket, 3)), 4);
}

// ---- The trade station first ----

TEST_F(NavigationFixture, TheFirstTradeArrowHidesEveryOtherAndWhenItGoesContainersComeBackButARocketDoesNot) {
    MakeArrows();
    m_navigation->RegisterTarget(MakePlace("Field", {10, 0, 0}), NavigationTarget::DestroyableContainer, 1);
    m_navigation->RegisterTarget(MakePlace("Rocket", {0, 0, 10}), NavigationTarget::Rocket);
    FixedSteps(1);
    EXPECT_EQ(Shown(m_arrows->AllArrows()), 2);

    engine::Transform& station = MakePlace("Station", {-10, 0, 0});
    // From this call on the trade arrow exists and has disabled the others; the checks up to the
    // next registration need no step.
    m_navigation->RegisterTarget(station, NavigationTarget::TradeStation);
    EXPECT_EQ(m_arrows->TradeArrows(), 1);
    NavigationArrow& field = *m_arrows->ArrowsOf(NavigationTarget::DestroyableContainer, 1).at(0);
    // The rocket was registered without an ID, which makes it 0. The reference stays usable to the
    // end of the test because the rocket's context is not removed.
    NavigationArrow& rocket = *m_arrows->ArrowsOf(NavigationTarget::Rocket, 0).at(0);
    EXPECT_TRUE(field.IsDisabled());
    EXPECT_FALSE(field.ArrowState());  // at once, without waiting for a step
    EXPECT_FALSE(rocket.ArrowState());
    // A container arrow made while the trade arrow lives starts disabled.
    m_navigation->RegisterTarget(MakePlace("Field2", {12, 0, 0}), NavigationTarget::DestroyableContainer, 1);
    FixedSteps(2);
    // Four arrows exist by now: two containers, the rocket and the station. Just the station's
    // shows.
    EXPECT_EQ(Shown(m_arrows->AllArrows()), 1);
    EXPECT_TRUE(m_arrows->ArrowsOf(NavigationTarget::TradeStation, 0).at(0)->ArrowState());

    m_navigation->UnregisterTarget(station, NavigationTarget::TradeStation);
    EXPECT_EQ(m_arrows->TradeArrows(), 0);
    FixedSteps(2);
    // Both containers return, including the one made while disabled; two is within the limit of
    // three.
    EXPECT_EQ(Shown(m_arrows->ArrowsOf(NavigationTarget::DestroyableContainer, 1)), 2);
    // A rocket arrow stays disabled after the trade arrow has gone. This is the rule that the test
    // pins down, so a change that re-enables all kinds alike will fail here.
    EXPECT_FALSE(rocket.ArrowState());
    EXPECT_TRUE(rocket.IsDisabled());
    EXPECT_TRUE(m_arrows->ArrowsOf(NavigationTarget::TradeStation, 0).empty());
}

TEST_F(NavigationFixture, OnlyOneTradeArrowShowsTheNearest) {
    MakeArrows();
    // The farther station comes first, so showing the first registered one would fail. With
    // distances 30 and 12 the second must win and be sorted to the front. The limit for this kind
    // is one, against three for containers.
    m_navigation->RegisterTarget(MakePlace("Far", {30, 0, 0}), NavigationTarget::TradeStation);
    m_navigation->RegisterTarget(MakePlace("Near", {0, 0, 12}), NavigationTarget::TradeStation);
    FixedSteps(2);
    const std::vector<NavigationArrow*> arrows = m_arrows->ArrowsOf(NavigationTarget::TradeStation, 0);
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(Shown(arrows), 1);
    EXPECT_EQ(arrows[0]->Context()->Target.Get()->GetObject().Name(), "Near");
    EXPECT_TRUE(arrows[0]->ArrowState());
}

// ---- Arrows follow the registry ----

TEST_F(NavigationFixture, ArrowsAreMadeForTargetsRegisteredBeforeAndAfterAndRemovedWithTheirContextOnly) {
    engine::Transform& field = MakePlace("Field", {10, 0, 0});
    // The two contexts agree in transform, kind and ID. They can be told apart by object identity
    // alone, which is what the removal further down depends on.
    auto early = std::make_shared<NavigationContext>(field, NavigationTarget::DestroyableContainer, 1);
    m_navigation->RegisterTarget(early);
    MakeArrows();
    auto late = std::make_shared<NavigationContext>(field, NavigationTarget::DestroyableContainer, 1);
    m_navigation->RegisterTarget(late);
    std::vector<NavigationArrow*> arrows = m_arrows->ArrowsOf(NavigationTarget::DestroyableContainer, 1);
    ASSERT_EQ(arrows.size(), 2u);
    // No step has run yet, so the arrows are still in the order in which they were made: first
    // those for existing targets, then the new one.
    EXPECT_EQ(arrows[0]->Context(), early);
    EXPECT_EQ(arrows[1]->Context(), late);
    EXPECT_EQ(&arrows[0]->GetObject().Parent()->GetTransform(),
              &m_player->GetObject().Find("Arrows")->GetTransform());

    m_navigation->UnregisterTarget(*early);
    arrows = m_arrows->ArrowsOf(NavigationTarget::DestroyableContainer, 1);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0]->Context(), late);
    // The arrow leaves the controller's list during the unregistering call, but its scene object
    // goes away in the next step, so the children are counted after one.
    FixedSteps(1);
    EXPECT_EQ(m_player->GetObject().Find("Arrows")->Children().size(), 1u);  // the other was destroyed
}

}  // namespace
}  // namespace Quellar::Scripts::navigationtests
