// The panel controller: templates by class, one instance per show in sort order, hides that destroy after
// their animation, exit buttons, look-ups that skip dying panels and the refusals.
#include "framework/UI/UIController.h"

#include <gtest/gtest.h>

#include "UiPanelsFixture.h"
#include "framework/UI/UIPanelQueue.h"

namespace Corvane::uitests {
namespace other {
/// A second panel class with the short name of `Corvane::uitests::ShopPanel`.
class ShopPanel : public UIPanel {};
}  // namespace other

namespace {

using Journal = std::vector<std::string>;

class UIControllerTest : public UiPanelsFixture {
protected:
    /// The panels' class names in sort order, with their sibling indices.
    std::string Order() const {
        // Panels come in the controller's own order while the number is the object's place under
        // the canvas, so one string checks that both agree. Each entry ends in a space, which the
        // expected strings repeat. Panels of one class read alike, so the string cannot tell which
        // instance is which.
        std::string out;
        for (IUIPanel* panel : controller->Panels()) {
            out += engine::TypeNameOfValue(*panel).Short + "@" +
                   std::to_string(panel->Element().GetObject().GetSiblingIndex()) + " ";
        }
        return out;
    }
};

TEST_F(UIControllerTest, LoadsEachTemplateByItsPanelClassAndLogsIt) {
    EXPECT_TRUE(controller->HasPrefab<ShopPanel>());
    EXPECT_TRUE(controller->HasPrefab<ExitPanel>());
    EXPECT_FALSE(controller->HasPrefab<MissingPanel>());
    // The short name alone matches a loaded template here, yet the answer is false: look-ups go by
    // the full class.
    EXPECT_FALSE(controller->HasPrefab<other::ShopPanel>());
    // The templates were loaded in the fixture's constructor. The message is still found because
    // the log capture is the fixture's first member and so already runs by then.
    EXPECT_TRUE(log.Contains("[Corvane::UIController]</color></b> Loaded shop panel prefab"));
    EXPECT_TRUE(log.Contains("Loaded exit panel prefab"));
}

TEST_F(UIControllerTest, EachShowMakesANewInstanceAndTheCanvasOrderFollowsParentOrder) {
    PausePanel& pause = controller->ShowPanel<PausePanel>(false);
    ShopPanel& first = controller->ShowPanel<ShopPanel>(false);
    controller->ShowPanel<BackdropPanel>(false);
    ShopPanel& second = controller->ShowPanel<ShopPanel>(false);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(&first.GetObject().Parent()->GetTransform(), &canvas->GetTransform());
    // The panels were shown as pause, shop, backdrop, shop. The backdrop template has parent order
    // 0 and the pause template 5; the shop template sets none, and its default sorts between the
    // two.
    EXPECT_EQ(Order(), "BackdropPanel@0 ShopPanel@1 ShopPanel@2 PausePanel@3 ");
    EXPECT_EQ(controller->GetPanels<ShopPanel>().size(), 2u);
    EXPECT_EQ(controller->GetPanel<PausePanel>(), &pause);
    ShopPanel* found = nullptr;
    ASSERT_TRUE(controller->TryGetPanel(found));
    // With two live panels of the class, the look-up gives the one that sorts first.
    EXPECT_EQ(found, controller->GetPanels<ShopPanel>().front());
    MissingPanel* missing = nullptr;
    EXPECT_FALSE(controller->TryGetPanel(missing));
    // A second panel with parent order 5 must not disturb the four already placed; the newcomer's
    // class takes index 4.
    controller->ShowPanel<PausePanel>(false);
    EXPECT_EQ(Order(), "BackdropPanel@0 ShopPanel@1 ShopPanel@2 PausePanel@3 PausePanel@4 ");
}

TEST_F(UIControllerTest, AnimatedShowCallsBackWhenItsChildrenHaveShown) {
    int shown = 0;
    ShopPanel& shop = controller->ShowPanel<ShopPanel>(true, nullptr, 7, nullptr, [&] { ++shown; });
    // The state changes as soon as the show starts. It says nothing about whether the animation
    // has finished; only the callback does.
    EXPECT_EQ(shop.Context().State, AnimatorState::Showed);
    Run(0.1);
    EXPECT_EQ(shown, 0);
    // The shop's Body shows for 0.2 s. After 10 frames of 0.01 s the callback is still due, and 15
    // more bring the total to 0.25 s, past the end.
    Run(0.15);
    EXPECT_EQ(shown, 1);
    // The function needs its full path here, because plain Journal names the vector type declared
    // in this unnamed namespace.
    EXPECT_EQ(Corvane::uitests::Journal(), (Journal{"Body shown"}));
}

TEST_F(UIControllerTest, HidingPlaysTheHideThenRemovesAndDestroysAndADyingPanelNoLongerCounts) {
    ShopPanel& shop = controller->ShowPanel<ShopPanel>(false);
    // The reference `shop` dangles once the panel is destroyed, so the end of its life is checked
    // through this handle, which then tests false.
    engine::Ref<ShopPanel> handle(shop);
    int hidden = 0;
    controller->HidePanel<ShopPanel>(true, nullptr, [&] { ++hidden; });
    EXPECT_TRUE(shop.IsRemoving());
    // A panel being hidden stays filed until its animation ends, but it no longer answers look-ups
    // by class. Contains and GetPanel therefore disagree in this interval.
    EXPECT_TRUE(controller->Contains(shop));
    EXPECT_EQ(controller->GetPanel<ShopPanel>(), nullptr);
    // A second hide of the dying instance is silent and its callback is dropped.
    controller->HideInstantiatedPanel(shop, true, [&] { hidden += 100; });
    controller->HidePanels(true, [&] { hidden += 1000; });
    Run(0.1);
    EXPECT_TRUE(handle);
    EXPECT_EQ(hidden, 0);
    Run(0.15);
    EXPECT_FALSE(handle);
    // The three callbacks add 1, 100 and 1000, so the sum shows which of them ran. Exactly 1 means
    // that only the first hide's callback was called.
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(controller->Panels().empty());
    EXPECT_FALSE(log.Contains("not found"));
}

TEST_F(UIControllerTest, TwoHidesOfOneClassHideTwoLivePanelsAndAThirdFindsNone) {
    controller->ShowPanel<ShopPanel>(false);
    controller->ShowPanel<ShopPanel>(false);
    // Both references are taken before the first hide, while both panels are live and the indices
    // follow the sort order.
    ShopPanel& first = *controller->GetPanels<ShopPanel>()[0];
    ShopPanel& second = *controller->GetPanels<ShopPanel>()[1];
    controller->HidePanel<ShopPanel>();  // the one that sorts first
    EXPECT_TRUE(first.IsRemoving());
    EXPECT_FALSE(second.IsRemoving());
    EXPECT_EQ(controller->GetPanel<ShopPanel>(), &second);
    controller->HidePanel<ShopPanel>();
    EXPECT_TRUE(second.IsRemoving());
    // Both panels are still filed but already being removed, so this call finds no live one. It
    // logs an error with the full class name and does not throw.
    controller->HidePanel<ShopPanel>();
    EXPECT_TRUE(log.Contains("Panel with type Corvane::uitests::ShopPanel not found!"));
    Run(0.3);
    EXPECT_TRUE(controller->Panels().empty());
}

TEST_F(UIControllerTest, AHideThatItsSetReportsTwiceCompletesOnceAtTheController) {
    TwicePanel& twice = controller->ShowPanel<TwicePanel>(false);
    engine::Ref<TwicePanel> handle(twice);
    int hidden = 0;
    controller->HideInstantiatedPanel(twice, true, [&] { ++hidden; });
    // The Body of this template hides in 0.1 s and reports twice in a row within one delayed call,
    // so both reports have arrived by the end of this run.
    Run(0.2);
    EXPECT_EQ(Corvane::uitests::Journal(),
              (Journal{"Body hidden", "Body hidden"}));  // the set reported twice
    // The panel must be removed and its callback run on the first report only; counting the second
    // one too would give 2 here.
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(controller->Panels().empty());
}

TEST_F(UIControllerTest, HidePanelsCallsBackOncePerPanelAsEachHideCompletes) {
    controller->ShowPanel<ShopPanel>(false);
    controller->ShowPanel<PausePanel>(false);
    controller->ShowPanel<BackdropPanel>(false);
    int hidden = 0;
    controller->HidePanels(true, [&] { ++hidden; });
    EXPECT_EQ(hidden, 2);  // the panels without children report at once
    // The two panels that report at once leave the list while HidePanels is still at work, so its
    // walk over the panels has to cope with a list that shrinks. The shop stays for the 0.2 s of
    // its Body.
    EXPECT_EQ(controller->Panels().size(), 1u);
    Run(0.25);
    EXPECT_EQ(hidden, 3);
    EXPECT_TRUE(controller->Panels().empty());
    controller->HidePanels(true, [&] { ++hidden; });  // nothing left: nothing happens
    EXPECT_EQ(hidden, 3);
}

TEST_F(UIControllerTest, HidePanelsOfAClassLeavesTheOthersAndAnImmediateHideDestroysAtTheEndOfTheFrame) {
    controller->ShowPanel<ShopPanel>(false);
    controller->ShowPanel<ShopPanel>(false);
    PausePanel& pause = controller->ShowPanel<PausePanel>(false);
    int hidden = 0;
    controller->HidePanels<ShopPanel>(false, [&] { ++hidden; });
    // Without animation both callbacks run before the call returns, although each shop's Body
    // would need 0.2 s for an animated hide.
    EXPECT_EQ(hidden, 2);
    // The objects are destroyed at the end of a frame, so one step is needed before the result is
    // checked.
    scene.Step(0.01);
    EXPECT_EQ(controller->Panels().size(), 1u);
    EXPECT_EQ(controller->Panels().front(), &pause);
}

TEST_F(UIControllerTest, AnExitButtonStartsOneHideHoweverOftenItIsPressed) {
    ExitPanel& panel = controller->ShowPanel<ExitPanel>(false);
    engine::Ref<ExitPanel> handle(panel);
    UIButton* close = panel.ExitButtons().front();
    ASSERT_NE(close, nullptr);
    engine::Button& button = *close->Button();
    button.Click();
    EXPECT_TRUE(panel.IsExiting());
    EXPECT_TRUE(panel.IsRemoving());
    EXPECT_FALSE(button.Interactable());  // the button's own handler disables it
    // Enabling the button again lets the second press through to its handlers. What must stop
    // another exit now is the state of the panel, which is already exiting and being removed.
    button.SetInteractable(true);
    button.Click();
    // PreExit writes one line per exit, so a second exit would show as a second entry.
    EXPECT_EQ(Corvane::uitests::Journal(), (Journal{"pre exit Close"}));
    Run(0.25);
    EXPECT_EQ(Corvane::uitests::Journal(), (Journal{"pre exit Close", "Body hidden"}));
    EXPECT_FALSE(handle);
}

TEST_F(UIControllerTest, AnAuthoredClickListCanHideItsOwnPanelsAnimators) {
    // The click entry names the component by its base class UIPanel, while the object carries a
    // ShopPanel. The call must therefore find a component through its base type.
    m_content.Write("ui/menu.json", PanelTemplate("ShopPanel", R"("m_childElements": ["Body"])",
                                                  R"({"name": "Body", "transform": {"$type": "RectTransform"},
                                      "components": [{"$type": "TimedAnimator", "m_hideDuration": 0.1}]},
                                     {"name": "Hide", "transform": {"$type": "RectTransform"}, "components": [
                                      {"$type": "Button", "m_onClick": [
                                          {"Target": "", "Component": "UIPanel", "Method": "HideParamless"}]}]})"));
    WriteLabels({"ui/menu"});
    // The new content holds the class ShopPanel again and replaces the template from the first
    // load. A class may return in a later load; the refusal of duplicates concerns addresses
    // loaded together.
    Load();
    ShopPanel& menu = controller->ShowPanel<ShopPanel>(false);
    menu.GetObject().Find("Hide")->GetComponent<engine::Button>()->Click();
    // The click calls the panel's own hide and does not go through the controller. The state is
    // Hidden at once, while the Body needs another 0.1 s to write its line.
    EXPECT_EQ(menu.Context().State, AnimatorState::Hidden);
    Run(0.15);
    EXPECT_EQ(Corvane::uitests::Journal(), (Journal{"Body hidden"}));
}

TEST_F(UIControllerTest, AQueuePanelShowsItsChildrenInTurnAndHidesThemBackwardsBeforeItGoes) {
    const auto child = [](const char* name) {
        return std::string(R"({"name": ")") + name +
               R"(", "transform": {"$type": "RectTransform"}, "components": [{"$type": "TimedAnimator",
                   "m_showDuration": 0.1, "m_hideDuration": 0.1}]})";
    };
    m_content.Write("ui/steps.json",
                    PanelTemplate("UIPanelQueue", R"("m_childElements": ["A", "B"], "m_parentOrder": 3)",
                                  child("A") + ", " + child("B")));
    WriteLabels({"ui/steps", "ui/shop"});
    Load();
    controller->ShowPanel<ShopPanel>(false);
    bool shown = false;
    UIPanelQueue& steps =
        controller->ShowPanel<UIPanelQueue>(true, nullptr, 0, nullptr, [&] { shown = true; });
    // Parent order 3 puts the queue behind the shop panel, which keeps its default order and index
    // 0.
    EXPECT_EQ(steps.GetObject().GetSiblingIndex(), 1);
    // The two children take 0.1 s each, one after the other, so the whole show lasts 0.2 s and
    // fits in 0.25 s. The hide below takes the same time.
    Run(0.25);
    EXPECT_TRUE(shown);
    bool hidden = false;
    controller->HidePanel<UIPanelQueue>(true, nullptr, [&] { hidden = true; });
    Run(0.25);
    EXPECT_TRUE(hidden);
    // The order of the last two entries shows the reversal: B was shown last and goes first.
    EXPECT_EQ(Corvane::uitests::Journal(), (Journal{"A shown", "B shown", "B hidden", "A hidden"}));
    EXPECT_EQ(controller->GetPanel<UIPanelQueue>(), nullptr);
    EXPECT_EQ(controller->Panels().size(), 1u);
}

TEST_F(UIControllerTest, AClassWithoutATemplateThrowsAndMakesNothing) {
    // The count is taken before the failing calls and compared afterwards, so an object created
    // under the canvas before the exception would be noticed.
    const size_t children = canvas->GetObject().ChildCount();
    try {
        controller->ShowPanel<MissingPanel>();
        FAIL() << "no exception";
    } catch (const UIException& error) {
        // This message carries the short class name, unlike the errors logged by the hide
        // look-ups, which give the full one.
        EXPECT_STREQ(error.what(),
                     "Couldn't find prefab of panel with type MissingPanel. Recheck addressable.");
    }
    // A class that shares the short name of a loaded one is not served its template.
    EXPECT_THROW(controller->ShowPanel<other::ShopPanel>(), UIException);
    EXPECT_EQ(canvas->GetObject().ChildCount(), children);
    EXPECT_TRUE(controller->Panels().empty());
}

TEST_F(UIControllerTest, LookUpsWithoutALivePanelLogAnErrorAndDoNothingElse) {
    ShopPanel stray;  // never filed
    bool called = false;
    // A hide by instance has its own wording, with "in instantiated panels". The callback is
    // dropped, so a caller cannot count on it when the panel is not filed.
    controller->HideInstantiatedPanel(stray, true, [&] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(
        log.Contains("Panel with type Corvane::uitests::ShopPanel not found in instantiated panels!"));
    controller->SetActive<PausePanel>(false);
    EXPECT_TRUE(log.Contains("Panel with type Corvane::uitests::PausePanel not found!"));

    PausePanel& pause = controller->ShowPanel<PausePanel>(false);
    controller->SetActive<PausePanel>(false);
    // SetActive only switches the object off; it is no hide, and the reference to the panel stays
    // valid.
    EXPECT_FALSE(pause.GetObject().ActiveSelf());
}

TEST_F(UIControllerTest, TwoTemplatesOfOneClassOrTwoClassesOfOneShortNameAreRefusedAndTheOldTemplatesKept) {
    // From here on the short name ShopPanel fits two registered classes, so a template has to give
    // the full name to be unambiguous.
    m_types.Register<other::ShopPanel>();
    // Content now names both classes in full.
    m_content.Write("ui/shop.json", PanelTemplate("Corvane::uitests::ShopPanel", ""))
        .Write("ui/shop2.json", PanelTemplate("Corvane::uitests::ShopPanel", ""))
        .Write("ui/othershop.json", PanelTemplate("Corvane::uitests::other::ShopPanel", ""));
    struct Case {
        std::vector<std::string> Addresses;
        const char* Message;
    };
    // The message names the addresses in label order. In the first case another template stands
    // between the two, so the clash is found between any entries of a load and not just
    // neighbours.
    const Case cases[] = {
        {{"ui/shop", "ui/pause", "ui/shop2"},
         "The panel templates 'ui/shop' and 'ui/shop2' both carry the panel class "
         "Corvane::uitests::ShopPanel"},
        {{"ui/shop", "ui/othershop"},
         "The panel classes Corvane::uitests::ShopPanel ('ui/shop') and Corvane::uitests::other::ShopPanel "
         "('ui/othershop') share the short name ShopPanel"},
    };
    for (const Case& c : cases) {
        WriteLabels(c.Addresses);
        try {
            Load();
            // This records the failure and goes on to the next case, whereas FAIL would leave the
            // test.
            ADD_FAILURE() << c.Message << ": accepted";
        } catch (const UIException& error) {
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
        }
    }
    // What was loaded before stays; its templates belong to the first loader, replaced meanwhile, so the
    // test keeps nothing but the keys here.
    EXPECT_TRUE(controller->HasPrefab<ExitPanel>());
}

TEST_F(UIControllerTest, ScenePanelsAreFiledAtStartAndSortingTheCanvasFollowsParentOrder) {
    engine::SceneObject& services = scene.CreateObject("Other");
    auto& other = services.AddComponent<UIController>();
    other.SetCanvas(*canvas);
    auto& high = engine::RectTransform::CreateChild(canvas->GetObject(), "High")
                     .GetObject()
                     .AddComponent<PausePanel>();
    high.SetParentOrder(9);
    auto& low =
        engine::RectTransform::CreateChild(canvas->GetObject(), "Low").GetObject().AddComponent<ShopPanel>();
    low.SetParentOrder(0);
    other.InstantiatedPanels().emplace_back(high);
    other.InstantiatedPanels().emplace_back(low);
    // A child container takes the binding of the second controller, apart from the one the fixture
    // bound in the parent.
    engine::Container levels(&container, "Other");
    levels.BindInstance(other);
    // Starting the container is what makes the controller take in the panels listed above. They
    // were listed as High, Low and are sorted by parent order 9 and 0.
    levels.Start();
    EXPECT_EQ(low.GetObject().GetSiblingIndex(), 0);
    EXPECT_EQ(high.GetObject().GetSiblingIndex(), 1);
    EXPECT_EQ(other.GetPanel<PausePanel>(), &high);

    high.GetObject().SetSiblingIndex(0);
    // High goes to the front first and then Plain before it, so the canvas now reads Plain, High,
    // Low.
    engine::RectTransform::CreateChild(canvas->GetObject(), "Plain").GetObject().SetSiblingIndex(0);
    // Plain carries no panel and has no parent order. As Low and High take indices 0 and 1, it
    // ends up behind them.
    other.UpdateSortOrderOfAllChildren();
    EXPECT_EQ(low.GetObject().GetSiblingIndex(), 0);
    EXPECT_EQ(high.GetObject().GetSiblingIndex(), 1);

    other.HidePanel<PausePanel>(false);
    // The object goes at the end of the frame, after which the reference `high` must not be used.
    scene.Step(0.01);
    EXPECT_EQ(canvas->GetObject().Find("High"), nullptr);
}

}  // namespace
}  // namespace Corvane::uitests
