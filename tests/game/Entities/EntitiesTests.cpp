// The entity and sprite catalogues, work speeds, exchange prices, reward texts and the energy pickup.
#include "game/Entities/EntitiesDatabase.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/Registration.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/ui/UiRegistration.h"
#include "game/Entities/EntitiesWorkSpeed.h"
#include "game/Entities/MonoEnergyBooster.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Registration.h"

namespace Quellar::Scripts {
namespace {

/// The bundled catalogues, loaded as the game loads them.
class BundledCatalogues : public ::testing::Test {
protected:
    BundledCatalogues() {
        // Types and loaders are registered before a test loads its first asset, since loading
        // depends on them.
        engine::RegisterEngineTypes(m_types);
        RegisterGameTypes(m_types);
        engine::RegisterUiLoaders(m_assets);
    }

    // Declared before the asset database, which is given its address, so that it is built first
    // and destroyed last.
    engine::TypeRegistry m_types;
    engine::AssetDatabase m_assets{engine::AssetDatabase::DefaultRoot(), &m_types};
};

TEST_F(BundledCatalogues, EveryCurrencyAndEntityHasAPictureOfItsOwn) {
    const auto& currencies = m_assets.Load<GameResourcesConfig>("configs/game_resources");
    const auto& entities = m_assets.Load<EntitiesDatabase>("configs/entities_database");
    // A set keeps equal pointers once, so its final size shows whether two entries share a
    // picture.
    std::set<const engine::Sprite*> pictures;
    for (CurrencyType type : GameResourcesController::GetCurrencies()) {
        SCOPED_TRACE(static_cast<int>(type));
        // Asserted before the sprite is asked for, because GetSprite of this config throws for a
        // currency it has no settings for.
        ASSERT_NE(currencies.FindSettings(type), nullptr);
        const engine::Sprite* picture = currencies.GetSprite(type).GetImage();
        ASSERT_NE(picture, nullptr);
        // Compares addresses, not contents: both catalogues must lead to the same loaded sprite.
        EXPECT_EQ(entities.GetSprite(EntityGroup::Currency, static_cast<int>(type)).GetImage(), picture);
        pictures.insert(picture);
    }
    EXPECT_EQ(currencies.GetSprite(CurrencyType::Money).GetImage()->name, "money");
    EXPECT_EQ(currencies.GetSprite(CurrencyType::Wheat).GetImage()->name, "wheat");
    // A level's group of props (ids from 101) is an entity too, shown with the picture of its main kind.
    std::size_t kinds = 0;
    // Group pictures are kept aside and compared after the loop, since a group may be listed
    // before the kind whose picture it borrows.
    std::vector<const engine::Sprite*> groupPictures;
    for (const DestroyableObjectEntity& entity : entities.DestroyableObjectsList()) {
        SCOPED_TRACE(entity.Name);
        const engine::Sprite* picture =
            entities.GetSprite(EntityGroup::DestroyableObjects, entity.ID).GetImage();
        ASSERT_NE(picture, nullptr);
        if (entity.ID > 100) {
            groupPictures.push_back(picture);
        } else {
            pictures.insert(picture);
            ++kinds;
        }
        EXPECT_NE(entity.CurrencyType, CurrencyType::Reserved);
    }
    // By now the pictures of all the kinds are in the set, so the order of the list no longer
    // matters.
    for (const engine::Sprite* picture : groupPictures) {
        EXPECT_TRUE(pictures.contains(picture)) << "a group shows the picture of a kind";
    }
    for (EntityGroup group : {EntityGroup::Rocket, EntityGroup::Building}) {
        pictures.insert(entities.GetSprite(group, 0).GetImage());
    }
    pictures.insert(entities.GetSprite(EntityGroup::Level, 1).GetImage());
    pictures.insert(entities.GetSprite(EntityGroup::Level, 2).GetImage());
    pictures.insert(entities.GetSprite(EntityGroup::Level, 3).GetImage());
    pictures.insert(entities.GetSpriteDatabase()->Placeholder().GetImage());
    // Twelve currencies, the entities, rocket, building, three levels and the placeholder: all different.
    EXPECT_EQ(pictures.size(), 12u + kinds + 2u + 3u + 1u);
    // A null would count as one more distinct picture and could make up for a shared one in the
    // sum above, so it is excluded separately.
    EXPECT_FALSE(pictures.contains(nullptr));

    const auto& speeds = m_assets.Load<EntitiesWorkSpeed>("configs/entities_work_speed");
    ASSERT_FALSE(speeds.WorkSpeeds().empty());
    EXPECT_EQ(speeds.WorkSpeeds().front().Name,
              entities.TryGetDestroyableEntity(speeds.WorkSpeeds().front().ID)->Name);
    ASSERT_NE(currencies.GetCostExchangeConfig(), nullptr);
    EXPECT_FALSE(currencies.GetCostExchangeConfig()->ExchangePairs.empty());
}

TEST_F(BundledCatalogues, ARewardTextNamesTheAmountAndTheSpriteOfItsSheet) {
    const auto& currencies = m_assets.Load<GameResourcesConfig>("configs/game_resources");
    // The text names a sprite by its position in a sheet, so it only reads correctly together with
    // the sheet returned beside it.
    const auto [sheet, text] = currencies.FormatAsReward({CurrencyType::Wood, 30});
    const SpriteInfo& wood = currencies.GetSprite(CurrencyType::Wood);
    EXPECT_EQ(text, "Get 30<sprite index=\"" + std::to_string(wood.SpriteAssetIndex) + "\">");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ((*sheet)[static_cast<std::size_t>(wood.SpriteAssetIndex)].name, "wood");
    // Unlike the entity catalogue, which answers with a placeholder, this config throws for a
    // currency without settings.
    EXPECT_THROW(currencies.GetSprite(CurrencyType::Reserved), std::out_of_range);
}

/// A small catalogue built in code: sprites 1 to 3, a placeholder at 0, two entities (one with a
/// missing sprite key), levels with sprites 2 and 3.
class Catalogue : public ::testing::Test {
protected:
    Catalogue() {
        // Each entry maps a key to sprite info whose sheet index equals that key, so the tests can
        // read from the index which key was looked up.
        m_sprites.SetSprite(1, {{}, 1}).SetSprite(2, {{}, 2}).SetSprite(3, {{}, 3});
        m_currencies.SetSpriteDatabase(m_sprites).AddSettings({CurrencyType::Money, 1, 1});
        // Cow (id 1) leads to sprite key 2, while Ghost (id 2) leads to key 77, which does not
        // exist. The rocket gets key 3, the building key 1, and levels one and two get keys 2 and
        // 3.
        m_entities.SetSpriteDatabase(m_sprites)
            .SetGameResourcesConfig(m_currencies)
            .SetDestroyableObjects({{"Cow", 1, 2, CurrencyType::Money}, {"Ghost", 2, 77, CurrencyType::DNA}})
            .SetSpriteIndices(3, 1, {2, 3});
        // Called by hand because no asset database loads this catalogue; the entity list is
        // checked in this step.
        m_entities.OnLoaded();
    }
    // Compares addresses, so a sprite that merely looks like the placeholder does not count. It
    // also relies on the catalogue using this very sprite database and not a copy.
    bool IsPlaceholder(const SpriteInfo& info) const { return &info == &m_sprites.Placeholder(); }

    engine::ScopedLogCapture m_log;
    // Declared ahead of the two configs that are given it, so it is destroyed after them.
    SpriteDatabase m_sprites;
    GameResourcesConfig m_currencies;
    EntitiesDatabase m_entities;
};

TEST_F(Catalogue, SpritesFollowTheirGroupAndLevelsCountFromOne) {
    EXPECT_EQ(m_entities.GetSprite(EntityGroup::DestroyableObjects, 1).SpriteAssetIndex, 2);
    // Animals are looked up in the same list as the destroyable objects: id 1 is Cow again.
    EXPECT_EQ(m_entities.GetSprite(EntityGroup::Animals, 1).SpriteAssetIndex, 2);
    EXPECT_EQ(m_entities.GetSprite(EntityGroup::Currency, 1).SpriteAssetIndex, 1);
    EXPECT_EQ(m_entities.GetSprite(EntityGroup::Level, 1).SpriteAssetIndex, 2);
    EXPECT_EQ(m_entities.GetSprite(EntityGroup::Level, 2).SpriteAssetIndex, 3);
    EXPECT_EQ(m_entities.GetSprite(EntityGroup::Level, 40).SpriteAssetIndex, 3);  // past the list: the last
    EXPECT_EQ(m_entities.GetSprite(EntityGroup::Rocket, 0).SpriteAssetIndex, 3);
    EXPECT_EQ(m_entities.GetSprite(EntityGroup::Building, 0).SpriteAssetIndex, 1);
    // None of the lookups above, not even level 40, may have fallen back to the placeholder.
    EXPECT_FALSE(m_log.Contains("placeholder"));
}

// One failed lookup and the log line it must leave.
struct MissingSprite {
    const char* name;
    EntityGroup group;
    int id;
    const char* line;
};

TEST_F(Catalogue, WhatCannotBeFoundIsLoggedAndShownAsThePlaceholder) {
    const std::vector<MissingSprite> cases = {
        {"unknown entity", EntityGroup::DestroyableObjects, 9, "No entity 9 of the group DestroyableObjects"},
        {"unknown enemy", EntityGroup::Enemies, 1000, "No entity 1000 of the group Enemies"},
        {"entity with a missing sprite key", EntityGroup::DestroyableObjects, 2, "No sprite 77"},
        {"level 0", EntityGroup::Level, 0, "No sprite for the level 0"},
        {"negative level", EntityGroup::Level, -3, "No sprite for the level -3"},
        {"currency without settings", EntityGroup::Currency, 4, "No sprite for the currency 4"},
        {"currency outside the enum", EntityGroup::Currency, 99, "No sprite for the currency 99"},
    };
    for (const MissingSprite& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(IsPlaceholder(m_entities.GetSprite(c.group, c.id)));
        // The capture gathers lines over the whole loop, so each row needs a line of its own; a
        // repeated one would let a later row pass on an earlier row's message.
        EXPECT_TRUE(m_log.Contains(c.line));
    }
    EXPECT_TRUE(IsPlaceholder(m_sprites.GetSprite(55)));

    // An empty level list is reported differently from a level number below one, which had its own
    // line in the table above.
    EntitiesDatabase noLevels;
    noLevels.SetSpriteDatabase(m_sprites);
    EXPECT_TRUE(IsPlaceholder(noLevels.GetSprite(EntityGroup::Level, 1)));
    EXPECT_TRUE(m_log.Contains("No level sprites for the level 1"));
    // Without even a sprite database the answer is an empty sprite, not a crash.
    EntitiesDatabase bare;
    EXPECT_EQ(bare.GetSprite(EntityGroup::Rocket, 0).GetImage(), nullptr);
}

TEST_F(Catalogue, CurrenciesOfGroupsAndTwoEntitiesWithOneIdAreRefused) {
    EXPECT_EQ(m_entities.GetCurrency(EntityGroup::DestroyableObjects, 1), CurrencyType::Money);
    // Ghost's currency is found although its sprite is missing; the two lookups do not depend on
    // each other.
    EXPECT_EQ(m_entities.GetCurrency(EntityGroup::Animals, 2), CurrencyType::DNA);
    EXPECT_EQ(m_entities.GetCurrency(EntityGroup::Animals, 9), CurrencyType::Reserved);
    // For this group the id is itself the currency's number: 5 is Wheat, while 50 lies outside the
    // enum and gives Reserved.
    EXPECT_EQ(m_entities.GetCurrency(EntityGroup::Currency, 5), CurrencyType::Wheat);
    EXPECT_EQ(m_entities.GetCurrency(EntityGroup::Currency, 50), CurrencyType::Reserved);
    // Id 1 exists among the destroyable objects, but that list does not answer for enemies.
    EXPECT_EQ(m_entities.GetCurrency(EntityGroup::Enemies, 1), CurrencyType::Reserved);
    EXPECT_NE(m_entities.TryGetDestroyableEntity(1), nullptr);
    EXPECT_EQ(m_entities.TryGetDestroyableEntity(3), nullptr);

    EntitiesDatabase twice;
    // The sprite keys differ; the shared id 1 alone makes the list invalid.
    twice.SetDestroyableObjects({{"Cow", 1, 1, CurrencyType::Money}, {"Calf", 1, 2, CurrencyType::Money}});
    try {
        twice.OnLoaded();
        // Reached only when nothing was thrown. Another type of exception is not caught below and
        // fails the test too.
        FAIL() << "two entities with one id were accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'Cow' and 'Calf'"), std::string::npos);
    }
}

TEST(WorkSpeeds, AnUnlistedEntityWorksAtOneAndTheFirstEntryWins) {
    EntitiesWorkSpeed speeds;
    // Id 1 is listed twice: the search stops at 0.5 and never gets to 2.0. Id 3 is not listed and
    // gets the neutral 1.0.
    speeds.SetWorkSpeeds({{"", 1, 0.5f}, {"", 1, 2.0f}, {"", 7, 0.25f}});
    speeds.OnLoaded();
    EXPECT_FLOAT_EQ(speeds.GetWorkSpeed(1), 0.5f);
    EXPECT_FLOAT_EQ(speeds.GetWorkSpeed(7), 0.25f);
    EXPECT_FLOAT_EQ(speeds.GetWorkSpeed(3), 1.0f);
    EXPECT_EQ(speeds.WorkSpeeds()[2].Name, "ID not found");  // no entity database to name it
}

TEST(CostExchange, APriceIsThePayEntryOfTheWantedCurrencyAndOneWhenEitherIsMissing) {
    CostExchangeConfig exchange;
    // The flag in a pay entry picks which number is the price: Wood has it set and costs 0.25,
    // ignoring the 9, while Stone has it unset and costs the whole number 4, ignoring the 9.0.
    exchange.ExchangeRate = {
        {CurrencyType::Money, {{CurrencyType::Wood, true, 9, 0.25f}, {CurrencyType::Stone, false, 4, 9.0f}}},
        {CurrencyType::Money, {{CurrencyType::Corn, false, 6, 0.0f}}},
    };
    EXPECT_FLOAT_EQ(exchange.GetCost(CurrencyType::Money, CurrencyType::Wood), 0.25f);
    EXPECT_FLOAT_EQ(exchange.GetCost(CurrencyType::Money, CurrencyType::Stone), 4.0f);
    EXPECT_FLOAT_EQ(exchange.GetCost(CurrencyType::Money, CurrencyType::Corn),
                    1.0f);  // only the first Exchange
    EXPECT_FLOAT_EQ(exchange.GetCost(CurrencyType::Gear, CurrencyType::Wood), 1.0f);
    GameResourcesConfig config;
    // With no exchange config attached, the price falls back to 1 just as for a missing pair.
    EXPECT_FLOAT_EQ(config.GetResourceCost(CurrencyType::Money, CurrencyType::Wood), 1.0f);
    config.SetCostExchangeConfig(exchange);
    EXPECT_FLOAT_EQ(config.GetResourceCost(CurrencyType::Money, CurrencyType::Wood), 0.25f);
}

/// An element whose show and hide end when the test says so.
class HeldElement : public Corvane::AnimatorElement {
public:
    Corvane::AnimatorContext Context() const override { return {m_state}; }
    AnimatorElement& Show(Corvane::Action callback, float) override {
        // The state changes at once while the callback waits for Finish, so a test can tell a
        // started show from a finished one.
        m_state = Corvane::AnimatorState::Showed;
        m_pending = std::move(callback);
        return *this;
    }
    AnimatorElement& Hide(Corvane::Action callback, float) override {
        m_state = Corvane::AnimatorState::WaitingToHide;
        // Replaces whatever callback was still pending, which then never runs.
        m_pending = std::move(callback);
        return *this;
    }
    AnimatorElement& ShowImmediately(Corvane::Action callback) override {
        return Show(std::move(callback), 0);
    }
    AnimatorElement& HideImmediately(Corvane::Action callback) override {
        return Hide(std::move(callback), 0);
    }
    void Finish() {
        // Taken out and cleared before it runs, because the callback may start another show or
        // hide that stores a new one; clearing afterwards would wipe that out.
        Corvane::Action callback = std::move(m_pending);
        m_pending = nullptr;
        Corvane::Invoke(callback);
    }

    Corvane::AnimatorState m_state = Corvane::AnimatorState::Hidden;
    Corvane::Action m_pending;
};

// Stands in for the energy service under its interface and keeps each amount separately, so a
// second gift would show up as a second entry.
class RecordingEnergy : public engine::Component, public IEnergyIncrease {
public:
    using ContainerInterfaces = engine::Interfaces<IEnergyIncrease>;
    void Increase(float amount) override { m_added.push_back(amount); }
    std::vector<float> m_added;
};

TEST(EnergyPickup, GivesItsEnergyOnceAfterItsShowAndGoesWhenItsHideEnds) {
    engine::ScopedLogCapture log;
    engine::Scene scene;
    engine::Container container;
    auto& services = scene.CreateObject("Energy");
    auto& energy = services.AddComponent<RecordingEnergy>();
    container.BindInstance(energy);
    container.Start();

    auto& pickup = scene.CreateObject("Pickup");
    auto& element = pickup.AddComponent<HeldElement>();
    auto& booster = pickup.AddComponent<MonoEnergyBooster>();
    booster.SetContext({15.0f}).SetOnSpawn(&element);
    // Watches the pickup without keeping it in the scene; it reads as null once the object is
    // destroyed.
    engine::Ref<engine::SceneObject> pickupRef(pickup);
    // Injection is what starts the show, so the energy service has to be bound before this point.
    container.InjectObject(pickup);
    EXPECT_EQ(element.m_state, Corvane::AnimatorState::Showed);

    // The element already says Showed, but its callback has not run, so the pickup must refuse.
    booster.Take();  // the show is still running
    EXPECT_TRUE(energy.m_added.empty());
    element.Finish();
    EXPECT_TRUE(booster.IsShown());
    // The first call gives 15 and starts the hide; the second finds the pickup no longer shown and
    // adds nothing.
    booster.Take();
    booster.Take();  // a second entry during the hide
    EXPECT_EQ(energy.m_added, std::vector<float>{15.0f});
    EXPECT_EQ(element.m_state, Corvane::AnimatorState::WaitingToHide);
    scene.Step(0.016);
    EXPECT_TRUE(pickupRef.Get());  // stays until the hide ends
    // Ending the hide lets the pickup go; the step after it gives the scene a frame to remove the
    // object before the check.
    element.Finish();
    scene.Step(0.016);
    EXPECT_FALSE(pickupRef.Get());
}

}  // namespace
}  // namespace Quellar::Scripts
