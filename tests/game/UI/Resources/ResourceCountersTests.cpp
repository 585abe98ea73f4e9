// The HUD's currency counters: the bundled counter row, counters bound to other sources, the bar and the
// price label, and the counters that come and go with their amounts.
#include "game/UI/Resources/ResourcesPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/reactive/Property.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIController.h"
#include "game/GameResources/FloatGameResource.h"
#include "game/GameResources/GameResourcesConfig.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/States/StartSceneFixture.h"
#include "game/UI/Resources/CostElement.h"
#include "game/UI/Resources/PrioritizeResources.h"
#include "game/UI/Resources/ProgressBar.h"

namespace Quellar::Scripts::shelltests {
namespace {

// Checks the currency counters in the running start scene, first in the bundled row and then in a
// row emptied and refilled with counters bound to properties and resources the test owns. A source
// changes, its counter reacts at once by hiding, returning or moving, and the number scrolls to
// the new amount over the following frames, hence the Steps before most text checks. Reactive and
// float counters stay visible at zero unless PrioritizeResources manages them, while whole-number
// counters hide there. The progress bar and the price label are also tested on objects built in
// code.
class CountersFixture : public StartSceneFixture {
protected:
    void SetUp() override {
        StartUp();
        Steps(70);  // through the loading screen
    }
    Corvane::UIController& Panels() const { return Service<Corvane::UIController>(); }
    GameResourcesController& Wallet() const { return Service<GameResourcesController>(); }
    const engine::ObjectTemplate& Template(const char* address) const {
        return m_assets->Load<engine::ObjectTemplate>(address);
    }
    ResourcesPanel& ShowRow() {
        return Panels().ShowPanel<ResourcesPanel>(Template("ui/resources/resources_row"));
    }
    /// A bare row (no counters of its own) with the bundled counter template, shown as a panel.
    ResourcesPanel& EmptyRow() {
        ResourcesPanel& row = ShowRow();
        for (ResourceElement* element : row.ResourceElements()) {
            // Taken out of the row first and destroyed after, so the row no longer lists a counter
            // that is going away.
            row.ResourcesParent()->RemoveChild(*element);
            element->GetObject().Destroy();
        }
        // One frame for the destruction to take effect before a test adds counters of its own.
        Steps(1);
        return row;
    }
    static std::string Shown(const ResourceElement& element) { return element.TextField()->GetText(); }
};

TEST_F(CountersFixture, TheBundledRowShowsItsCurrenciesInOrderAndFollowsTheWallet) {
    // Set before the row is shown, so the counters have to pick up amounts that were already there
    // and not just later changes.
    Wallet().GetResource(CurrencyType::Money).Set(120);
    Wallet().GetResource(CurrencyType::DNA).Set(4);
    ResourcesPanel& row = ShowRow();
    Steps(30);
    const std::vector<ResourceElement*> counters = row.ResourceElements();
    // Wood is counted although it is hidden: a counter at 0 stays in the row's list and only its
    // object is inactive.
    ASSERT_EQ(counters.size(), 3u);
    EXPECT_EQ(counters[0]->Type(), CurrencyType::Money);
    EXPECT_EQ(counters[1]->Type(), CurrencyType::DNA);
    EXPECT_EQ(counters[2]->Type(), CurrencyType::Wood);
    EXPECT_EQ(Shown(*counters[0]), "120");
    EXPECT_EQ(Shown(*counters[1]), "4");
    // A currency at 0 hides its counter; rising shows it again with the new amount.
    EXPECT_FALSE(counters[2]->GetObject().ActiveSelf());
    // The icon is the currency's own sprite.
    const SpriteInfo& dna = Service<GameResourcesConfig>().GetSprite(CurrencyType::DNA);
    EXPECT_EQ(counters[1]->Image()->GetSprite()->name, dna.GetImage()->name);

    // Takes out all 120. The counter is gone at once, without waiting for the number to scroll
    // down.
    Wallet().GetResource(CurrencyType::Money).Get(120);
    EXPECT_FALSE(counters[0]->GetObject().ActiveSelf());
    Wallet().GetResource(CurrencyType::Money).Add(7);
    EXPECT_TRUE(counters[0]->GetObject().ActiveSelf());
    Steps(30);
    EXPECT_EQ(Shown(*counters[0]), "7");

    // Halfway through a scroll the number is a whole one, rounded.
    Wallet().GetResource(CurrencyType::DNA).Add(10);
    // Ten frames are too few to finish the scroll from 4 to 14, so the text must be strictly
    // between the two and without a decimal point.
    Steps(10);
    const std::string midway = Shown(*counters[1]);
    EXPECT_EQ(midway.find('.'), std::string::npos) << midway;
    EXPECT_NE(midway, "4");
    EXPECT_NE(midway, "14");
}

TEST_F(CountersFixture, TryGetResourceGivesTheCounterOfACurrencyAndNothingForOneNotInTheRow) {
    ResourcesPanel& row = ShowRow();
    UIResourceContext context;
    ASSERT_TRUE(row.TryGetResource(CurrencyType::DNA, context));
    ResourceElement* dna = row.ResourceElements()[1];
    // The context points at the counter's own scroller and at the transform of its icon, not at
    // copies.
    EXPECT_EQ(context.Scroller.Get(), &dna->Scroller());
    EXPECT_EQ(context.Target.Get(), &dna->Image()->GetTransform());

    // The context still holds the DNA counter from the call above, so a failed lookup must clear
    // it and not merely return false.
    EXPECT_FALSE(row.TryGetResource(CurrencyType::Steel, context));
    EXPECT_EQ(context.Scroller.Get(), nullptr);
    EXPECT_EQ(context.Target.Get(), nullptr);

    // A counter that is gone leaves an empty handle behind, not a dangling one.
    ASSERT_TRUE(row.TryGetResource(CurrencyType::Money, context));
    row.ResourceElements()[0]->GetObject().Destroy();
    // The handle is expected to be empty once a frame has passed after the destruction.
    Steps(1);
    EXPECT_EQ(context.Scroller.Get(), nullptr);
}

TEST_F(CountersFixture, FloatAndReactiveCountersNeverHideAndShowTargetAndBar) {
    ResourcesPanel& row = EmptyRow();
    // Lives in the test, which can therefore change the value directly and check that the counter
    // follows.
    engine::Property<float> stash(2.0f);
    auto made =
        row.InstantiateResources(std::vector<ResourcesPanel::ReactivePair>{{CurrencyType::Wood, stash}});
    ASSERT_EQ(made.size(), 1u);
    ResourceElement& reactive = *made[0];
    // A bar built in code: the fill is the anchor-max of its rect.
    engine::SceneObject& barObject = reactive.GetObject().CreateChild("Bar");
    auto& fill = engine::RectTransform::CreateChild(barObject, "Fill");
    // The parts form a chain: the counter sets the bar's progress, the bar hands a size to this
    // animator, and the animator writes the anchors of the rect. With the mask at Max the anchor
    // min is left alone.
    auto& anchors = fill.GetObject().AddComponent<Corvane::AnchorsUIAnimator>();
    anchors.SetRectTransform(fill);
    anchors.SetAnchorsMask(Corvane::AnchorsUIAnimator::Anchors::Max);
    auto& bar = barObject.AddComponent<ProgressBar>();
    // Without animation the fill can be checked right after a value changes, with no steps.
    bar.SetProgressAnimator(anchors).SetAnimated(false);
    reactive.SetTarget(8.0f);
    reactive.SetDisplay("{0}/{1}", true, &bar, true);

    stash.SetValue(6.0f);  // immediate mode: shown at once
    // The mask takes the amount and the target, so 6 and 8 give "6/8", and the bar fills to 6 / 8
    // = 0.75.
    EXPECT_EQ(Shown(reactive), "6/8");
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.75f);
    stash.SetValue(0.0f);
    // Zero does not hide a counter bound to a property, unlike the wallet's counters in the
    // bundled row.
    EXPECT_TRUE(reactive.GetObject().ActiveSelf());
    EXPECT_EQ(Shown(reactive), "0/8");
    EXPECT_TRUE(reactive.Equals(stash));
    // Holds 0 just as stash does now, so the check below shows that Equals compares the source and
    // not its value.
    engine::Property<float> other(0.0f);
    EXPECT_FALSE(reactive.Equals(other));
    EXPECT_FLOAT_EQ(reactive.GetAmount(), 0.0f);

    // Held by a unique_ptr so that the test can destroy the resource while its counter is still
    // alive.
    auto health = std::make_unique<FloatGameResource>(3.0f);
    auto floats =
        row.InstantiateResources(std::vector<ResourcesPanel::FloatPair>{{CurrencyType::Money, health.get()}});
    ResourceElement& counter = *floats[0];
    health->Add(2.5f);
    // GetAmount reads the source, 3 + 2.5 = 5.5, before the displayed number has scrolled there.
    EXPECT_FLOAT_EQ(counter.GetAmount(), 5.5f);
    EXPECT_TRUE(counter.Equals(health.get()));
    // The cast picks the overload for float resources, as a bare nullptr would not name one.
    EXPECT_FALSE(counter.Equals(static_cast<Corvane::IGameResource<float>*>(nullptr)));
    Steps(30);
    // 5.5 lies between 5 and 6 and goes to the even 6; by the same rule 4.5 would show 4.
    EXPECT_EQ(Shown(counter), "6") << "5.5 shown whole, halves to even";
    // A resource that dies before its counter is no longer read.
    health.reset();
    EXPECT_FLOAT_EQ(counter.GetAmount(), 0.0f);
    // Frames run with the resource gone, so an update that still read it would have its chance to
    // fail here.
    Steps(2);
}

TEST_F(CountersFixture, AWholeNumberResourceScrollsAtOnceAndHidesItsCounterAtZero) {
    ResourcesPanel& row = EmptyRow();
    Corvane::IntGameResource health(5);
    auto made = row.InstantiateResources(std::vector<ResourcesPanel::ReactivePair>{
        {CurrencyType::Money, engine::Property<float>(0.0f).AsReadOnly()}});
    ResourceElement& counter = *made[0];
    // The counter already follows a property at 0 and now gets a second source. GetAmount must
    // then give 5 from the resource, not 0.
    counter.SetupWithResourceInt(health);
    Steps(30);
    EXPECT_EQ(Shown(counter), "5");
    EXPECT_TRUE(counter.Equals(&health));
    EXPECT_FLOAT_EQ(counter.GetAmount(), 5.0f) << "the whole-number source comes first";
    health.Get(5);
    // With a whole-number source an amount of 0 hides the counter again, although its property
    // source alone would not.
    EXPECT_FALSE(counter.GetObject().ActiveSelf());
}

TEST_F(CountersFixture, TheBarFillsFromTheLastFractionAndHoldsItsRange) {
    engine::SceneObject& object = m_scene->CreateObject("Bar");
    auto& fill = engine::RectTransform::CreateChild(object, "Fill");
    auto& anchors = fill.GetObject().AddComponent<Corvane::AnchorsUIAnimator>();
    anchors.SetRectTransform(fill);
    anchors.SetAnchorsMask(Corvane::AnchorsUIAnimator::Anchors::Max);
    auto& bar = object.AddComponent<ProgressBar>();
    bar.SetProgressAnimator(anchors);
    struct Case {
        ProgressBar::Axis Axis;
        float Progress;
        glm::vec2 Max;
    };
    // Progress is held to 0..1, so 1.5 fills to 1 and -2 empties to 0, while the other axis stays
    // at 1. The order matters: each case animates from where the one before ended, such as from
    // 0.4 to 1 in the second.
    for (const Case c : {Case{ProgressBar::Axis::Horizontal, 0.4f, {0.4f, 1.0f}},
                         Case{ProgressBar::Axis::Horizontal, 1.5f, {1.0f, 1.0f}},
                         Case{ProgressBar::Axis::Vertical, -2.0f, {1.0f, 0.0f}},
                         Case{ProgressBar::Axis::Vertical, 0.25f, {1.0f, 0.25f}}}) {
        SCOPED_TRACE(c.Progress);
        bar.SetAxis(c.Axis);
        // The end of the last animation must become the start of the next; otherwise the fill
        // would jump before it moves.
        const glm::vec2 before = anchors.MaxResultSize();
        bar.SetProgress(c.Progress);
        EXPECT_EQ(anchors.MaxStartSize(), before);
        EXPECT_EQ(anchors.MaxResultSize(), c.Max);
        Steps(1);
        // Animated: the fill starts from the old fraction.
        EXPECT_NE(fill.AnchorMax(), c.Max);
        // Enough frames for the animation to end; the small tolerance allows for rounding in it.
        Steps(30);
        EXPECT_NEAR(fill.AnchorMax().x, c.Max.x, 1e-4f);
        EXPECT_NEAR(fill.AnchorMax().y, c.Max.y, 1e-4f);
    }
    // The axis is still Vertical from the last case, so the result is read from y.
    bar.SetAnimated(false);
    bar.SetProgress(0.6f);
    EXPECT_FLOAT_EQ(fill.AnchorMax().y, 0.6f);
}

TEST_F(CountersFixture, ThePriceLabelShowsTheAmountAndTheCurrencysInlineSprite) {
    engine::SceneObject& object = m_scene->CreateObject("Cost");
    auto& text = object.AddComponent<engine::Text>();
    auto& image = object.AddComponent<engine::UiImage>();
    auto& cost = object.AddComponent<CostElement>();
    // The object is put together by hand, so its components get their services through this call.
    // It comes after all of them have been added and before the first update needs the sprite
    // config.
    Services().InjectObject(object);
    cost.SetDisplay(&text, &image, "{0}<sprite index={1}>");
    cost.UpdateInfo({CurrencyType::Wood, 3});
    const SpriteInfo& wood = Service<GameResourcesConfig>().GetSprite(CurrencyType::Wood);
    // The mask's {0} is the amount and {1} the index of the currency's sprite in the text's sprite
    // asset.
    EXPECT_EQ(text.GetText(), "3<sprite index=" + std::to_string(wood.SpriteAssetIndex) + ">");
    EXPECT_EQ(image.GetSprite()->name, wood.GetImage()->name);
    // Passes no currency, so the index from the last UpdateInfo has to be remembered.
    cost.UpdateAmount(12);  // keeps the sprite
    EXPECT_EQ(text.GetText(), "12<sprite index=" + std::to_string(wood.SpriteAssetIndex) + ">");
    // A mask that cannot show the amount is logged; the label keeps its text.
    cost.SetDisplay(&text, nullptr, "{0:Q}{");
    // The mask is only applied when the label is next written, so it takes this update to bring
    // out the error.
    cost.UpdateAmount(1);
    EXPECT_EQ(text.GetText(), "12<sprite index=" + std::to_string(wood.SpriteAssetIndex) + ">");
    EXPECT_FALSE(ErrorLines().empty());
}

TEST_F(CountersFixture, CountersBelowOneHideAndReturnMovedByThePriorities) {
    ResourcesPanel& row = EmptyRow();
    auto& prioritize = row.GetObject().AddComponent<PrioritizeResources>();
    // The first setting places a counter that has just come back, the second one whose value has
    // changed. When both apply the value's move comes later and decides the place.
    prioritize.SetPanel(row).SetPriorities(PrioritizeResources::Priority::First,
                                           PrioritizeResources::Priority::Last);
    engine::Property<float> wood(3.0f);
    // Below 1 from the start, so this counter is created but hidden.
    engine::Property<float> corn(0.5f);
    engine::Property<float> gear(2.0f);
    prioritize.InstantiateResources(std::vector<ResourcesPanel::ReactivePair>{
        {CurrencyType::Wood, wood}, {CurrencyType::Corn, corn}, {CurrencyType::Gear, gear}});
    Steps(30);
    // Lists the visible counters only, in row order. A hidden one keeps its element in the row but
    // is skipped here.
    const auto types = [&row] {
        std::vector<CurrencyType> order;
        for (ResourceElement* element : row.ResourceElements()) {
            if (element->GetObject().ActiveSelf()) {
                order.push_back(element->Type());
            }
        }
        return order;
    };
    // Each value at subscription moved its counter last; the one below 1 is hidden.
    EXPECT_EQ(types(), (std::vector<CurrencyType>{CurrencyType::Wood, CurrencyType::Gear}));

    corn.SetValue(4.0f);  // shown again: first by the new-resource priority, then last by the value
    Steps(30);
    EXPECT_EQ(types(),
              (std::vector<CurrencyType>{CurrencyType::Wood, CurrencyType::Gear, CurrencyType::Corn}));
    wood.SetValue(5.0f);
    // No steps needed: the move happens as the value is set. Wood goes from first to last and the
    // other two keep their order.
    EXPECT_EQ(types(),
              (std::vector<CurrencyType>{CurrencyType::Gear, CurrencyType::Corn, CurrencyType::Wood}));
    gear.SetValue(0.0f);
    Steps(30);
    // Gear fell below 1 and drops out, leaving the order of the rest as it was.
    EXPECT_EQ(types(), (std::vector<CurrencyType>{CurrencyType::Corn, CurrencyType::Wood}));
}

TEST_F(CountersFixture, FloatResourceCountersArePrioritizedOnTheirOwnChangesOnly) {
    ResourcesPanel& row = EmptyRow();
    auto& prioritize = row.GetObject().AddComponent<PrioritizeResources>();
    // Coming back moves nothing by itself here; a change of the amount puts the counter first.
    prioritize.SetPanel(row).SetPriorities(PrioritizeResources::Priority::None,
                                           PrioritizeResources::Priority::First);
    FloatGameResource steel(2.0f);
    FloatGameResource stone(0.0f);
    prioritize.InstantiateResources(
        std::vector<ResourcesPanel::FloatPair>{{CurrencyType::Steel, &steel}, {CurrencyType::Stone, &stone}});
    Steps(30);
    // A copy in the original order, so counters[1] still means stone after the row has been
    // reordered. The checks on the order ask the row again.
    const std::vector<ResourceElement*> counters = row.ResourceElements();
    ASSERT_EQ(counters.size(), 2u);
    EXPECT_TRUE(counters[0]->GetObject().ActiveSelf());
    EXPECT_FALSE(counters[1]->GetObject().ActiveSelf()) << "below 1 at first: hidden";
    stone.Add(3.0f);  // shown again and moved first; steel stays where it was
    Steps(30);
    EXPECT_TRUE(counters[1]->GetObject().ActiveSelf());
    EXPECT_EQ(row.ResourceElements().front()->Type(), CurrencyType::Stone);
    // Steel goes from 2 to 3 and passes stone, which shows that the last one to change leads and
    // not the larger amount: both are at 3.
    steel.Add(1.0f);
    EXPECT_EQ(row.ResourceElements().front()->Type(), CurrencyType::Steel);
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
