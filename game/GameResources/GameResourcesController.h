// The wallet: one counted resource per currency, saved whole, with a task signal for every change.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Object.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "framework/Controllers/BaseController.h"
#include "framework/GameResources/IntGameResource.h"
#include "game/Controllers/SignalController.h"
#include "game/GameResources/CurrenciesData.h"
#include "game/GameResources/CurrencyType.h"

namespace Quellar::Scripts {

struct DebugSignal;

/// Holds every value of `CurrencyType` (`Reserved` included) as an `IntGameResource`, made once at
/// initialisation and never replaced, so listeners may keep them.
///
/// Every add, take or set on a currency, in this order: writes `CurrenciesData` when autosave is on
/// and the currency is not held back (`SetAutosave`); raises `OnAmountChanged`; fires
/// `TaskEventSignal` {Collect, Currency, the currency, post minus pre} on the bus when there is one;
/// logs the amount when `m_logAmount` is on. Taking money also sends the game event `MoneySpend`.
/// These run as the resource's `AmountChanged` listeners, so before the operation's own listeners.
///
/// The signal controller is optional (without it no signal fires and no game event is sent); it must
/// come before this controller in the installer's list to have made the bus.
class GameResourcesController : public Corvane::BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController>;
    using Args = Corvane::GameResourceEventArgs<std::int32_t>;

    /// Stores the signal controller, subscribes the debug commands and builds the wallet (loading the
    /// saved amounts when `m_loadFromSave` is on). Called once, at injection.
    void InitializeBus(SignalController* signals);

    /// The resource of `type`; throws `std::out_of_range` for a value outside the enum.
    Corvane::IntGameResource& GetResource(CurrencyType type) const;
    /// The resource of the currency with that value, or null for a value outside the enum.
    Corvane::IntGameResource* GetResourceByEntityID(int id) const;
    /// Every resource, in enum order (`Reserved` first).
    std::vector<Corvane::IntGameResource*> Currencies() const;
    /// Every currency but `Reserved`, in enum order.
    static std::vector<CurrencyType> GetCurrencies();
    /// The currency whose resource `resource` is, or nothing.
    std::optional<CurrencyType> GetTypeOf(const Corvane::IGameResource<std::int32_t>& resource) const;

    /// True when every currency of `costs` holds the sum of its entries (one listed twice is tested
    /// for both entries together); false when any entry is negative. True for an empty list.
    bool IsEnough(const std::vector<CurrencyWithAmount>& costs) const;
    /// When `IsEnough`: takes every entry from its currency, in list order, and returns true. Else
    /// changes nothing and returns false.
    bool TrySpend(const std::vector<CurrencyWithAmount>& costs);
    /// Adds every entry (a negative one lowers the amount), in list order.
    void Add(const std::vector<CurrencyWithAmount>& costs);

    /// False holds the currency's changes back from autosaving; true lets them save again.
    void SetAutosave(CurrencyType type, bool state);
    bool AutoSave() const { return m_autoSave; }
    /// Turning autosave on writes the record at once.
    void SetAutoSave(bool autoSave);
    /// Writes `CurrenciesData` now (every currency, held back or not).
    void Save() const;
    /// The record as it would be written now.
    CurrenciesData Data() const;

    engine::Event<const Args&>& OnAmountChanged() { return m_onAmountChanged; }

    GameResourcesController& SetLoadFromSave(bool load) {
        m_loadFromSave = load;
        return *this;
    }
    GameResourcesController& SetLogAmount(bool log) {
        m_logAmount = log;
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_logAmount", m_logAmount);
        v("m_autoSave", m_autoSave);
        v("m_loadFromSave", m_loadFromSave);
    }

    void InjectDependencies(engine::Container& container) override;
    void Dispose() override;
    void OnDestroyed() override;

protected:
    void Initialize() override;

private:
    void InitializeData();
    void OnChanged(CurrencyType type, const Args& args);
    void OnDebug(const DebugSignal& signal);
    void DropSubscriptions();

    bool m_logAmount = false;
    bool m_autoSave = true;
    bool m_loadFromSave = true;

    engine::Ref<SignalController> m_signalController;
    std::array<std::unique_ptr<Corvane::IntGameResource>, kCurrencyTypeCount> m_resources;
    std::set<CurrencyType> m_autosaveBlockMask;
    engine::Event<const Args&> m_onAmountChanged;
    std::vector<engine::Subscription> m_subscriptions;
    bool m_initialized = false;
};

}  // namespace Quellar::Scripts
