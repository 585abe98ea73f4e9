// The two views of the start scene and the component that shows an element when its object starts.
#include "game/Utils/GameViews.h"

#include <gtest/gtest.h>

#include "framework/Animators/ScaleAnimator.h"
#include "framework/Views/ViewController.h"
#include "game/States/StartSceneFixture.h"
#include "game/Utils/PlayOnStart.h"

namespace Quellar::Scripts::shelltests {
namespace {

/// Notes whether the view's object was already active when it heard of the show.
template <class T>
class ActiveWhenShown : public engine::Component, public Corvane::IViewEventsReceiver<T> {
public:
    void OnViewShowed(T& view) override { Seen.push_back(view.GetObject().ActiveInHierarchy()); }
    void OnViewHided(T&) override {}
    std::vector<bool> Seen;
};

TEST_F(StartSceneFixture, TheReserveViewStandsInUntilTheDefaultViewShowsActiveBeforeItsReceiversHear) {
    StartUp();
    Steps(1);
    auto& views = Service<Corvane::ViewController>();
    DefaultView* main = views.GetView<DefaultView>();
    ReserveView* reserve = views.GetView<ReserveView>();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(reserve, nullptr);
    ASSERT_NE(main->Camera(), nullptr);
    ASSERT_NE(reserve->Camera(), nullptr);
    EXPECT_FALSE(main->GetObject().ActiveInHierarchy());
    EXPECT_TRUE(reserve->GetObject().ActiveInHierarchy());

    engine::SceneObject& listeners = m_scene->CreateObject("Listeners");
    auto& hearsMain = listeners.AddComponent<ActiveWhenShown<DefaultView>>();
    auto& hearsReserve = listeners.AddComponent<ActiveWhenShown<ReserveView>>();
    main->AddListener(hearsMain);
    reserve->AddListener(hearsReserve);
    views.ShowView<DefaultView>();
    EXPECT_TRUE(main->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(reserve->GetObject().ActiveInHierarchy());
    views.HideView<DefaultView>();
    EXPECT_FALSE(main->GetObject().ActiveInHierarchy());
    // The default view is active before its receivers hear; the reserve only after, as views are.
    EXPECT_EQ(hearsMain.Seen, (std::vector<bool>{true}));
    EXPECT_EQ(hearsReserve.Seen, (std::vector<bool>{false}));
}

TEST_F(StartSceneFixture, PlayOnStartShowsTheElementOnItsObjectWhenTheObjectStarts) {
    StartUp();
    engine::SceneObject& object = m_scene->CreateObject("Shown");
    auto& element = object.AddComponent<Corvane::ScaleAnimator>();
    object.AddComponent<PlayOnStart>();
    EXPECT_EQ(element.Context().State, Corvane::AnimatorState::Hidden);
    Steps(1);
    EXPECT_EQ(element.Context().State, Corvane::AnimatorState::Showed);
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
