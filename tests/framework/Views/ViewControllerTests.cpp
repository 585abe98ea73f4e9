// Views and view switching: the start-up hide, the reserve view, and the order receivers hear in.
#include "framework/Views/ViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"
#include "framework/Views/AbstractGameView.h"

namespace Corvane::viewtests {

// Tests how a controller shows and hides views by their class, swaps them with a reserve view and
// tells receivers about it. The fixture wires everything while the services object is inactive,
// then activates it, which triggers the start-up hide. Receivers write to a shared journal,
// including whether the view was active at that moment, so the tests can check the order of
// receivers and the timing of each notice.
class PlayView : public AbstractGameView<PlayView> {};
class MapView : public AbstractGameView<MapView> {};
class ReserveView : public AbstractGameView<ReserveView> {};
// No object carries this view, so it serves for the lookups that must fail.
class ShopView : public AbstractGameView<ShopView> {};

/// Writes "<name> showed|hided (active|inactive)" for the play view.
class PlayReceiver : public engine::Component, public IViewEventsReceiver<PlayView> {
public:
    using ContainerInterfaces = engine::Interfaces<IViewEventsReceiver<PlayView>>;
    // Has to be set before the first event, since Note writes through it without a check.
    std::vector<std::string>* Journal = nullptr;
    std::string Name;
    void OnViewShowed(PlayView& view) override { Note("showed", view); }
    void OnViewHided(PlayView& view) override { Note("hided", view); }

private:
    // Reads the active flag during the call, which reveals whether the notice comes before or
    // after the object is switched.
    void Note(const char* what, PlayView& view) {
        Journal->push_back(Name + " " + what + (view.GetObject().ActiveSelf() ? " (active)" : " (inactive)"));
    }
};

namespace {

class ViewControllerTest : public ::testing::Test {
protected:
    ViewControllerTest() {
        // Keeps the controller from starting while its views and receivers are still being wired.
        services.SetActive(false);
        container.BindInstance(services.AddComponent<LogController>());
        container.BindInstance(services.AddComponent<StateController>());
        // The receivers hear events in the order they are bound here, so "first" precedes "second"
        // in the journal.
        for (const char* name : {"first", "second"}) {
            auto& receiver = services.AddComponent<PlayReceiver>();
            receiver.Journal = &journal;
            receiver.Name = name;
            container.BindInstance(receiver);
        }
        views = &services.AddComponent<ViewController>();
        container.BindInstance(*views);
        play = &scene.CreateObject("Play").AddComponent<PlayView>();
        map = &scene.CreateObject("Map").AddComponent<MapView>();
        reserve = &scene.CreateObject("Reserve").AddComponent<ReserveView>();
        // Has no view component and is listed between two real views, so the controller has to get
        // past it to reach the map.
        engine::SceneObject& plain = scene.CreateObject("Plain");
        for (engine::SceneObject* object : {&play->GetObject(), &plain, &map->GetObject()}) {
            views->GameViews().emplace_back(object);
        }
        views->SetReserveView(reserve->GetObject());
        container.Start();
        // The views sit outside the services object and are injected one by one. This must happen
        // before activation, or the receivers would miss the start-up hide.
        for (auto* object : {&play->GetObject(), &map->GetObject(), &reserve->GetObject()}) {
            container.InjectObject(*object);
        }
        services.SetActive(true);  // the controller is created
    }

    engine::ScopedLogCapture log;
    std::vector<std::string> journal;
    engine::Scene scene;
    engine::Container container;
    // Created from the scene, so it must stay declared after it; the constructor then finds it
    // ready to use.
    engine::SceneObject& services = scene.CreateObject("Services");
    ViewController* views = nullptr;
    PlayView* play = nullptr;
    MapView* map = nullptr;
    ReserveView* reserve = nullptr;
};

TEST_F(ViewControllerTest, AtStartEveryListedViewIsHiddenAndTheReserveShown) {
    EXPECT_FALSE(play->GetObject().ActiveSelf());
    EXPECT_FALSE(map->GetObject().ActiveSelf());
    EXPECT_TRUE(reserve->GetObject().ActiveSelf());
    EXPECT_TRUE(scene.Roots()[3]->ActiveSelf());  // a listed object that is no view is left alone
    EXPECT_EQ(views->CurrentView(), nullptr);
    // Hidden while still active: the receivers heard it first.
    EXPECT_EQ(journal, (std::vector<std::string>{"first hided (active)", "second hided (active)"}));
    // A hidden view can still be looked up by its class.
    EXPECT_EQ(views->GetView<MapView>(), map);
    ShopView* shop = nullptr;
    EXPECT_FALSE(views->TryGetView(shop));
}

TEST_F(ViewControllerTest, ShowingAndHidingAViewSwapsItWithTheReserve) {
    // Drops the entries from the start-up hide, so that only this test's events are compared.
    journal.clear();
    EXPECT_EQ(views->ShowView<PlayView>(), play);
    EXPECT_TRUE(play->GetObject().ActiveSelf());
    EXPECT_FALSE(reserve->GetObject().ActiveSelf());
    EXPECT_EQ(views->CurrentView(), play);
    // The notice is sent before the object is activated, hence "inactive". Hiding works the same
    // way round and reports "active".
    EXPECT_EQ(journal, (std::vector<std::string>{"first showed (inactive)", "second showed (inactive)"}));

    EXPECT_EQ(views->HideView<PlayView>(), play);
    EXPECT_FALSE(play->GetObject().ActiveSelf());
    EXPECT_TRUE(reserve->GetObject().ActiveSelf());
    EXPECT_EQ(views->CurrentView(), nullptr);
}

TEST_F(ViewControllerTest, ASecondShowHidesOnlyTheReserveAndHidingAnyViewClearsTheCurrentOne) {
    views->ShowView<PlayView>();
    views->ShowView<MapView>();
    // Showing the map does not hide the play view; only the reserve gives way, and the view shown
    // last becomes the current one.
    EXPECT_TRUE(play->GetObject().ActiveSelf());
    EXPECT_TRUE(map->GetObject().ActiveSelf());
    EXPECT_EQ(views->CurrentView(), map);
    views->HideView<PlayView>();  // not the current one, and still the current one goes
    EXPECT_EQ(views->CurrentView(), nullptr);
    // The map stays visible although it is no longer recorded as current, so a null current view
    // does not mean that nothing is shown.
    EXPECT_TRUE(map->GetObject().ActiveSelf());
}

TEST_F(ViewControllerTest, ARuntimeListenerHearsAfterTheInjectedOnesUntilRemoved) {
    // Created after the container has started and never bound to it, so it can hear events only
    // through AddListener.
    PlayReceiver& late = scene.CreateObject("Late").AddComponent<PlayReceiver>();
    late.Journal = &journal;
    late.Name = "late";
    play->AddListener(late);
    journal.clear();
    views->ShowView<PlayView>();
    views->HideView<PlayView>();
    // The added listener comes last for both showing and hiding.
    EXPECT_EQ(journal, (std::vector<std::string>{"first showed (inactive)", "second showed (inactive)",
                                                 "late showed (inactive)", "first hided (active)",
                                                 "second hided (active)", "late hided (active)"}));
    play->RemoveListener(late);
    journal.clear();
    views->ShowView<PlayView>();
    // Only the two injected receivers are left to write an entry.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(ViewControllerTest, AClassThatIsNotListedIsLoggedAndChangesNothing) {
    EXPECT_EQ(views->ShowView<ShopView>(), nullptr);
    EXPECT_EQ(views->HideView<ShopView>(), nullptr);
    // The log gives the class with its namespace, so renaming either one changes the expected
    // text.
    EXPECT_TRUE(log.Contains("View with type Corvane::viewtests::ShopView is not listed"));
    // A failed lookup must not begin the swap: the reserve stays visible and no view becomes
    // current.
    EXPECT_TRUE(reserve->GetObject().ActiveSelf());
    EXPECT_EQ(views->CurrentView(), nullptr);
}

}  // namespace
}  // namespace Corvane::viewtests
