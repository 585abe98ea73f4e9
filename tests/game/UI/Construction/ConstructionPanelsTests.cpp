// The pay-in panel and its elements, the HUD construction strip and the inventory screen.
#include "game/UI/Construction/ResourceRequirementsPanel.h"

#include <gtest/gtest.h>

#include "engine/ui/UiParticleSystem.h"
#include "game/Construction/ConstructionFixture.h"
#include "game/UI/Construction/InventoryPanel.h"
#include "game/UI/Construction/TopConstructionResourceElement.h"
#include "game/UI/Construction/TopConstructionResourcesPanel.h"
#include "game/UI/Resources/FakeResourceParticlesPanel.h"
#include "game/UI/WorldPanels/InventoryElement.h"

namespace Quellar::Scripts::constructiontests {
namespace {

// Pays into construction requirements through the panel and its elements, then checks the strip
// that shows the same kind of remaining amounts, and the inventory. A payment moves currency from
// the wallet to a shared remaining amount at once, while the number scrolls over later steps; many
// checks are therefore made both before and after stepping. The fixture writes the panel's three
// events into one list, so that their order can be compared too.
class PayInFixture : public ConstructionFixture {
protected:
    /// The remaining amounts, as a construction model would hand them over.
    RemainMap Remain(const std::vector<CurrencyWithAmount>& amounts) {
        RemainMap remain;
        for (const CurrencyWithAmount& amount : amounts) {
            // The amounts are held by shared pointer, so a copy of the map still points to the
            // counters the test reads. If a currency is listed twice, the last amount wins.
            remain.insert_or_assign(amount.Type, std::make_shared<RemainAmount>(amount.Amount));
        }
        return remain;
    }
    ResourceRequirementsPanel& Open(const std::vector<CurrencyWithAmount>& needed, const RemainMap& remain) {
        ResourceRequirementsPanel& panel = m_ui->ShowPanel<ResourceRequirementsPanel>(false);
        panel.Initialize(needed, remain);
        // The handlers are added after Initialize, so the list holds only what is raised from then
        // on.
        panel.AnyPaidEvent().Subscribe(
            [this](std::int32_t paid) { m_events.push_back("paid " + std::to_string(paid)); });
        panel.AnyBeenPaidEvent().Subscribe([this] { m_events.push_back("currency done"); });
        panel.AllBeenPaidEvent().Subscribe([this] { m_events.push_back("all done"); });
        return panel;
    }
    /// The particles of the newest fly-for-show panel: how many, and over how long.
    std::pair<int, float> Particles() const {
        const std::vector<FakeResourceParticlesPanel*> panels = m_ui->GetPanels<FakeResourceParticlesPanel>();
        // With no panel open, or one without particles, the result is zero particles over zero
        // time.
        if (panels.empty() || !panels.back()->ResourceParticles()) {
            return {0, 0.0f};
        }
        const engine::UiParticleSystem* system = panels.back()->ResourceParticles()->Systems().front();
        return {system->EmitCount(), system->EmitDuration()};
    }
    std::vector<std::string> m_events;
};

TEST_F(PayInFixture, ATapPaysWhatThePlayerHasFliesUpToFiveParticlesAndReportsThePayment) {
    Wallet(CurrencyType::Wood).Set(12);
    RemainMap remain = Remain({{CurrencyType::Wood, 30}});
    ResourceRequirementsPanel& panel = Open({{CurrencyType::Wood, 30}}, remain);
    RequirementsElement* wood = panel.GetElement(CurrencyType::Wood);
    ASSERT_NE(wood, nullptr);
    Steps(1);
    EXPECT_EQ(wood->TextElement()->GetText(), "30");
    EXPECT_EQ(wood->TextElement()->Color(), glm::vec4(1.0f, 0.42f, 0.36f, 1.0f)) << "not enough";
    wood->FixButton()->Click();
    // All 12 owned are paid towards 30, which leaves 18 and an empty wallet. No step has run yet,
    // so the payment does not wait for the animation.
    EXPECT_EQ(remain.at(CurrencyType::Wood)->Value(), 18);
    EXPECT_EQ(Wallet(CurrencyType::Wood).Amount(), 0);
    EXPECT_EQ(m_events, (std::vector<std::string>{"paid 12"}));
    // 12 paid still fly as 5 particles, and the emit time is 0.4 / 5 = 0.08.
    EXPECT_EQ(Particles(), std::make_pair(5, 0.4f / 5.0f));
    Steps(60);
    EXPECT_EQ(wood->TextElement()->GetText(), "18");
    EXPECT_EQ(m_events, (std::vector<std::string>{"paid 12"})) << "something is still missing";
}

TEST_F(PayInFixture, TheLastPaymentFinishesItsCurrencyAndEverythingOnceTheNumberHasScrolled) {
    Wallet(CurrencyType::Wood).Set(100);
    Wallet(CurrencyType::Stone).Set(3);
    RemainMap remain = Remain({{CurrencyType::Wood, 3}, {CurrencyType::Stone, 3}});
    // Wood is listed again with 9, but the remaining map holds 3 for it, and that is what gets
    // paid.
    ResourceRequirementsPanel& panel =
        Open({{CurrencyType::Wood, 3}, {CurrencyType::Stone, 3}, {CurrencyType::Wood, 9}}, remain);
    EXPECT_EQ(panel.Elements().size(), 2u) << "a currency listed twice has one element";
    panel.GetElement(CurrencyType::Wood)->Pay();
    EXPECT_EQ(Particles(), std::make_pair(3, 0.4f / 3.0f)) << "three particles, each over a third";
    Steps(60);
    EXPECT_EQ(m_events, (std::vector<std::string>{"paid 3", "currency done"}));
    RequirementsElement* wood = panel.GetElement(CurrencyType::Wood);
    EXPECT_FALSE(wood->TextElement()->GetObject().ActiveSelf());
    EXPECT_TRUE(wood->DoneImage()->GetObject().ActiveSelf());
    EXPECT_FALSE(wood->FixButton()->GetObject().ActiveSelf());
    // Wood is finished, so only stone is paid. Its two events arrive before any step, which makes
    // four in the list.
    panel.Pay();
    EXPECT_EQ(m_events.size(), 4u);
    EXPECT_EQ(m_events.back(), "currency done") << "the panel reports all paid only after the scroll";
    Steps(60);
    EXPECT_EQ(m_events,
              (std::vector<std::string>{"paid 3", "currency done", "paid 3", "currency done", "all done"}));
    panel.Pay();
    Steps(60);
    EXPECT_EQ(m_events.size(), 5u) << "nothing is left to pay and all paid is said once";
    // 100 - 3: neither the second listing of wood nor the later payments took more.
    EXPECT_EQ(Wallet(CurrencyType::Wood).Amount(), 97);
}

TEST_F(PayInFixture, ATapWithNoneOfTheCurrencyOnlyShakesAndNotAgainUntilTheShakeHasShown) {
    Wallet(CurrencyType::Steel).Set(0);
    RemainMap remain = Remain({{CurrencyType::Steel, 8}});
    ResourceRequirementsPanel& panel = Open({{CurrencyType::Steel, 8}}, remain);
    RequirementsElement* steel = panel.GetElement(CurrencyType::Steel);
    steel->Pay();
    EXPECT_FALSE(steel->CanShake());
    // The second tap comes while the first shake still blocks another, and it changes nothing
    // either.
    steel->Pay();
    EXPECT_EQ(remain.at(CurrencyType::Steel)->Value(), 8);
    EXPECT_TRUE(m_events.empty());
    EXPECT_TRUE(m_ui->GetPanels<FakeResourceParticlesPanel>().empty());
    Steps(60);
    EXPECT_TRUE(steel->CanShake()) << "the shake has shown";
    // Unlike a tap on the element, this skips a currency the player has none of.
    panel.Pay();
    EXPECT_TRUE(m_events.empty()) << "the panel pays only what the player has some of";
}

TEST_F(PayInFixture, InitializingAgainRebuildsTheElementsAndTheAllPaidLatch) {
    Wallet(CurrencyType::Wood).Set(10);
    RemainMap first = Remain({{CurrencyType::Wood, 2}});
    ResourceRequirementsPanel& panel = Open({{CurrencyType::Wood, 2}}, first);
    RequirementsElement* old = panel.GetElement(CurrencyType::Wood);
    old->Pay();
    Steps(60);
    EXPECT_EQ(m_events.back(), "all done");
    RemainMap second = Remain({{CurrencyType::Stone, 4}});
    panel.Initialize({{CurrencyType::Stone, 4}}, second);
    // The old element can no longer be looked up right after the call, before any step, so the
    // pointer taken earlier must not be used from here on.
    EXPECT_EQ(panel.GetElement(CurrencyType::Wood), nullptr);
    Steps(1);
    EXPECT_EQ(panel.Elements().size(), 1u);
    Wallet(CurrencyType::Stone).Set(4);
    panel.Pay();
    Steps(60);
    EXPECT_EQ(m_events.back(), "all done");
    // One for each set of requirements: initializing again lets the event be raised a second time.
    EXPECT_EQ(std::count(m_events.begin(), m_events.end(), "all done"), 2);
    // Gear has no entry in the remaining map. Each needed currency must have one, or Initialize
    // throws.
    EXPECT_THROW(panel.Initialize({{CurrencyType::Gear, 1}}, second), std::invalid_argument);
}

class StripFixture : public PayInFixture {
protected:
    // The config is set before the data, and the fixture keeps the model alive while a strip shows
    // it. A second call replaces the model, so a reference from an earlier call must not be used
    // afterwards.
    ConstructionModel& Model(std::vector<ConstructionStep> steps) {
        m_model = std::make_unique<ConstructionModel>();
        m_model->InitializeConfig(Config("Strip", std::move(steps)));
        m_model->InitializeData(m_level);
        return *m_model;
    }
    std::vector<TopConstructionResourceElement*> Elements(TopConstructionResourcesPanel& panel) const {
        return panel.ElementsParent()->Get<TopConstructionResourceElement>();
    }
    std::unique_ptr<ConstructionModel> m_model;
};

TEST_F(StripFixture, TheStripFollowsTheStepsAndMarksACurrencyDoneOnlyAfterItsNumberReachedZero) {
    ConstructionModel& model =
        Model({Step({{CurrencyType::Wood, 6}, {CurrencyType::Stone, 2}}), Step({{CurrencyType::Steel, 9}})});
    Wallet(CurrencyType::Stone).Set(5);
    auto& panel = m_ui->ShowPanel<TopConstructionResourcesPanel>(false);
    panel.Initialize(Container(), model, true);
    Steps(30);
    std::vector<TopConstructionResourceElement*> elements = Elements(panel);
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0]->Type(), CurrencyType::Wood);
    EXPECT_EQ(elements[0]->RemainText()->GetText(), "6");
    // 5 stone owned against 2 needed turns the number green; wood, not covered by the wallet,
    // stays white.
    EXPECT_EQ(elements[1]->RemainText()->Color(), glm::vec4(0.5f, 1.0f, 0.5f, 1.0f))
        << "the player has enough";
    EXPECT_EQ(elements[0]->RemainText()->Color(), glm::vec4(1.0f));

    // Changes the model directly, without a payment, so the strip has to react to the remaining
    // amount itself.
    model.Remain().at(CurrencyType::Wood)->SetValue(0);
    Steps(2);
    EXPECT_EQ(elements[0]->OnRemainZero()->Context().State, Corvane::AnimatorState::Hidden)
        << "still scrolling";
    // Only once the text has scrolled from 6 to 0 does the done mark appear.
    Steps(40);
    EXPECT_EQ(elements[0]->RemainText()->GetText(), "0");
    EXPECT_EQ(elements[0]->OnRemainZero()->Context().State, Corvane::AnimatorState::Showed);

    model.NextStep();
    Steps(2);
    // The elements are fetched again because the new step replaced them; the earlier pointers
    // belong to the first step.
    elements = Elements(panel);
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0]->Type(), CurrencyType::Steel);
}

TEST_F(StripFixture, WithoutAutomaticStepsTheStripIsBuiltOnce) {
    ConstructionModel& model = Model({Step({{CurrencyType::Wood, 6}}), Step({{CurrencyType::Steel, 9}})});
    auto& panel = m_ui->ShowPanel<TopConstructionResourcesPanel>(false);
    // With the last argument false the strip ignores the model's next step and keeps showing wood,
    // although steel is now due.
    panel.Initialize(Container(), model, false);
    model.NextStep();
    Steps(2);
    ASSERT_EQ(Elements(panel).size(), 1u);
    EXPECT_EQ(Elements(panel)[0]->Type(), CurrencyType::Wood);
}

TEST_F(PayInFixture, TheInventoryListsUniqueCurrenciesApartAndSkipsTheRest) {
    auto& panel = m_ui->ShowPanel<InventoryPanel>(false);
    Steps(2);
    // The bundled screen skips experience and DNA and lists DNA, gears and bombs as unique: DNA is listed
    // once, with the unique ones, and every other counted currency (Reserved included) is common.
    EXPECT_EQ(panel.UniqueElements().size(), 3u);
    // Add 1 for Reserved, take 1 for experience and 3 for the unique ones. DNA is both skipped and
    // unique but is subtracted once, among the three. With 10 listed currencies this would give 7.
    EXPECT_EQ(panel.CommonElements().size(), GameResourcesController::GetCurrencies().size() + 1 - 1 - 3);
    EXPECT_TRUE(panel.UniqueParent()->ActiveSelf());
    EXPECT_EQ(panel.ExitButtons().size(), 1u);
}

}  // namespace
}  // namespace Quellar::Scripts::constructiontests
