// The wallet.
#include "game/GameResources/GameResourcesController.h"

#include <map>
#include <stdexcept>
#include <string>

#include "framework/Controllers/LogController.h"
#include "framework/Saves/GameSave.h"
#include "game/GameResources/CurrencyFactory.h"
#include "game/Tasks/TaskObjectiveContext.h"
#include "game/Utils/DebugSignal.h"

namespace Quellar::Scripts {

namespace {

// Keeps one counted resource per currency in an array indexed by the enum value, and reports their
// changes outward. Initialization subscribes to the debug signal, then builds the resources from
// the save and attaches the listeners. From then on a change made by adding, spending or a debug
// command comes back through `OnChanged`, which saves, notifies listeners, fires a task signal and
// logs. `GetResource` throws while the wallet is not built, so initialization must come before
// adding or spending.
const engine::Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};

/// What the debug panel's "add resources" gives of every currency.
constexpr std::int32_t kDebugAmount = 10000;

// The name is also the key in the saved record, so renaming an enum name makes the loader drop
// amounts saved under the old one.
std::string NameOf(CurrencyType type) {
    const std::string* name = engine::EnumNamesOf<CurrencyType>().NameOf(static_cast<std::int64_t>(type));
    return name ? *name : std::to_string(static_cast<std::int32_t>(type));
}

/// The sum asked of each currency; false when an entry is negative or a currency is not one.
bool SumPerCurrency(const std::vector<CurrencyWithAmount>& costs,
                    std::map<CurrencyType, std::int64_t>& sums) {
    for (const CurrencyWithAmount& cost : costs) {
        if (cost.Amount < 0 || !IsCurrencyType(static_cast<std::int64_t>(cost.Type))) {
            return false;
        }
        // Summed in 64 bits: two costs of 2,000,000,000 in one currency make 4,000,000,000, more
        // than 32 bits hold.
        sums[cost.Type] += cost.Amount;
    }
    return true;
}

}  // namespace

void GameResourcesController::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    // May be null: the wallet still counts and saves, but sends no signals.
    m_signalController = container.TryResolve<SignalController>();
}

void GameResourcesController::Initialize() {
    BaseController::Initialize();
    InitializeBus(m_signalController.Get());
}

void GameResourcesController::InitializeBus(SignalController* signals) {
    // A second build would replace resources that callers may hold by reference, and would
    // subscribe to the debug signal twice.
    if (m_initialized) {
        throw std::logic_error("GameResourcesController::InitializeBus: the wallet is built already");
    }
    m_signalController = signals;
    engine::Ref<GameResourcesController> self(this);
    // The debug subscription is made only here, while `OnChanged` asks for the bus again at each
    // change. A null controller passes silently; one without a bus is logged.
    if (engine::SignalBus* bus = signals ? signals->SignalBus() : nullptr) {
        m_subscriptions.push_back(bus->Subscribe<DebugSignal>([self](const DebugSignal& signal) {
            if (GameResourcesController* wallet = self.Get()) {
                wallet->OnDebug(signal);
            }
        }));
    } else if (signals) {
        Log("The signal controller has no bus yet (is it listed after the currencies?): no task signals",
            kYellow, Corvane::LogLevel::Warning);
    }
    InitializeData();
    m_initialized = true;
}

void GameResourcesController::InitializeData() {
    m_autosaveBlockMask.clear();
    std::array<std::optional<std::int32_t>, kCurrencyTypeCount> saved;
    CurrenciesData record;
    // When loading is off or fails, the slots in `saved` stay empty and the currencies start at 0.
    if (m_loadFromSave && Corvane::GameSave::TryLoad(record)) {
        const engine::EnumNames& names = engine::EnumNamesOf<CurrencyType>();
        for (const auto& [name, amount] : record.Currencies) {
            const std::optional<std::int64_t> value = names.ValueOf(name);
            // The range check also guards the array index below.
            if (!value || !IsCurrencyType(*value)) {
                Log("Dropped the saved amount " + std::to_string(amount) + " of the unknown currency '" +
                        name + "'",
                    kYellow, Corvane::LogLevel::Warning);
                continue;
            }
            saved[static_cast<std::size_t>(*value)] = amount;
        }
    }
    engine::Ref<GameResourcesController> self(this);
    for (int index = 0; index < kCurrencyTypeCount; ++index) {
        const auto type = static_cast<CurrencyType>(index);
        const auto slot = static_cast<std::size_t>(index);
        m_resources[slot] = saved[slot] ? CurrencyFactory::BuildCurrency(type, *saved[slot])
                                        : CurrencyFactory::BuildNewCurrency(type);
    }
    // A separate loop, so that listeners are attached only when all slots are filled and a handler
    // can read the whole wallet.
    for (int index = 0; index < kCurrencyTypeCount; ++index) {
        const auto type = static_cast<CurrencyType>(index);
        m_subscriptions.push_back(m_resources[static_cast<std::size_t>(index)]->SubscribeAmountChanged(
            [self, type](const Args& args) {
                if (GameResourcesController* wallet = self.Get()) {
                    wallet->OnChanged(type, args);
                }
            }));
    }
    // Listens to `Get` only, so lowering money through `Set`, as the debug reset does, is not
    // reported as spending.
    m_subscriptions.push_back(GetResource(CurrencyType::Money).SubscribeAmountGets([self](const Args&) {
        GameResourcesController* wallet = self.Get();
        if (!wallet) {
            return;
        }
        if (SignalController* signals = wallet->m_signalController.Get(); signals && signals->SignalBus()) {
            signals->SendGameEvent(GameEvent::MoneySpend);
        }
    }));
}

void GameResourcesController::OnChanged(CurrencyType type, const Args& args) {
    // A blocked currency starts no save itself, but its amount is still written when another
    // currency saves, because the record holds the whole wallet. The save comes before the
    // listeners, so they react to a change already handed to it.
    if (m_autoSave && !m_autosaveBlockMask.contains(type)) {
        Save();
    }
    m_onAmountChanged.Invoke(args);
    SignalController* signals = m_signalController.Get();
    if (engine::SignalBus* bus = signals ? signals->SignalBus() : nullptr) {
        // Subtracted in 64 bits because two 32-bit amounts can lie further apart than 32 bits
        // hold. Going from 100 to 70 gives -30, so the task signal carries losses as well as
        // gains.
        const auto change = static_cast<float>(static_cast<std::int64_t>(args.PostActionAmount) -
                                               static_cast<std::int64_t>(args.PreActionAmount));
        bus->Fire(TaskEventSignal{TaskObjectiveContext{ObjectiveType::Collect, EntityGroup::Currency,
                                                       static_cast<std::int32_t>(type), change,
                                                       ProgressSettings::Default()}});
    }
    if (m_logAmount) {
        std::string line = "[";
        // Reads the live amount, not the one in `args`: if a listener above changed the resource
        // again, the line shows the newer value.
        line.append(NameOf(type)).append("] Amount: ").append(std::to_string(args.Resource.Amount()));
        Log(line, kCyan, Corvane::LogLevel::Info);
    }
}

void GameResourcesController::OnDebug(const DebugSignal& signal) {
    switch (signal.DebugCommand) {
        case Command::AddResources:
            // Includes `Reserved`. Each `Add` raises its own change event, so one command can save
            // once per currency.
            for (const auto& resource : m_resources) {
                resource->Add(kDebugAmount);
            }
            break;
        case Command::ResetResources:
            for (const auto& resource : m_resources) {
                resource->Set(0);
            }
            break;
        default:
            break;
    }
}

Corvane::IntGameResource& GameResourcesController::GetResource(CurrencyType type) const {
    Corvane::IntGameResource* resource = GetResourceByEntityID(static_cast<int>(type));
    // Null means either a value outside the enum or a wallet not built yet; the message uses
    // `m_initialized` to tell them apart.
    if (!resource) {
        throw std::out_of_range("GameResourcesController::GetResource: no currency " +
                                std::to_string(static_cast<std::int32_t>(type)) +
                                (m_initialized ? "" : " (the wallet is not built yet)"));
    }
    return *resource;
}

Corvane::IntGameResource* GameResourcesController::GetResourceByEntityID(int id) const {
    // The ids are the enum values: 0 to 12 pass, while -1 and 13 give null instead of indexing
    // outside the array.
    if (!IsCurrencyType(id)) {
        return nullptr;
    }
    return m_resources[static_cast<std::size_t>(id)].get();
}

std::vector<Corvane::IntGameResource*> GameResourcesController::Currencies() const {
    std::vector<Corvane::IntGameResource*> all;
    for (const auto& resource : m_resources) {
        if (resource) {
            all.push_back(resource.get());
        }
    }
    return all;
}

std::vector<CurrencyType> GameResourcesController::GetCurrencies() {
    std::vector<CurrencyType> types;
    // Starts at 1 to leave out `Reserved`, so this gives 12 types where `Currencies` gives 13
    // resources once the wallet is built.
    for (int index = 1; index < kCurrencyTypeCount; ++index) {
        types.push_back(static_cast<CurrencyType>(index));
    }
    return types;
}

std::optional<CurrencyType> GameResourcesController::GetTypeOf(
    const Corvane::IGameResource<std::int32_t>& resource) const {
    for (int index = 0; index < kCurrencyTypeCount; ++index) {
        // Compares addresses, since a resource does not know its currency. One that this wallet
        // does not own gives no type, whatever its amount.
        if (m_resources[static_cast<std::size_t>(index)].get() == &resource) {
            return static_cast<CurrencyType>(index);
        }
    }
    return std::nullopt;
}

bool GameResourcesController::IsEnough(const std::vector<CurrencyWithAmount>& costs) const {
    std::map<CurrencyType, std::int64_t> sums;
    // Costs of one currency are judged by their sum: with 100 Money, two costs of 60 would pass
    // singly but fail as 120. An empty list is always enough.
    if (!SumPerCurrency(costs, sums)) {
        return false;
    }
    for (const auto& [type, sum] : sums) {
        if (sum > static_cast<std::int64_t>(GetResource(type).Amount())) {
            return false;
        }
    }
    return true;
}

bool GameResourcesController::TrySpend(const std::vector<CurrencyWithAmount>& costs) {
    // The whole list is checked before the first `Get`, so a refusal takes nothing.
    if (!IsEnough(costs)) {
        return false;
    }
    for (const CurrencyWithAmount& cost : costs) {
        // Each `Get` raises its events at once, so with several costs the listeners see the wallet
        // between payments.
        GetResource(cost.Type).Get(cost.Amount);
    }
    return true;
}

void GameResourcesController::Add(const std::vector<CurrencyWithAmount>& costs) {
    for (const CurrencyWithAmount& cost : costs) {
        // Applied entry by entry with no check up front: an unknown currency throws after the
        // entries before it were added.
        GetResource(cost.Type).Add(cost.Amount);
    }
}

void GameResourcesController::SetAutosave(CurrencyType type, bool state) {
    if (state) {
        // The mask lists blocked currencies, so allowing autosave erases the entry. That alone
        // saves nothing; the next change does.
        m_autosaveBlockMask.erase(type);
    } else {
        m_autosaveBlockMask.insert(type);
    }
}

void GameResourcesController::SetAutoSave(bool autoSave) {
    m_autoSave = autoSave;
    if (autoSave) {
        // Writes at once, so changes made while autosave was off are not left waiting for the next
        // one.
        Save();
    }
}

CurrenciesData GameResourcesController::Data() const {
    CurrenciesData record;
    for (int index = 0; index < kCurrencyTypeCount; ++index) {
        // Slots are null until the wallet is built and are then left out of the record.
        if (const auto& resource = m_resources[static_cast<std::size_t>(index)]) {
            record.Currencies[NameOf(static_cast<CurrencyType>(index))] = resource->Amount();
        }
    }
    return record;
}

void GameResourcesController::Save() const {
    Corvane::GameSave::Save(Data());
}

void GameResourcesController::DropSubscriptions() {
    // Moved to a local first, so the member is already empty while the subscriptions are disposed,
    // and a repeated call finds nothing to do.
    std::vector<engine::Subscription> subscriptions = std::move(m_subscriptions);
    m_subscriptions.clear();
    for (engine::Subscription& subscription : subscriptions) {
        subscription.Dispose();
    }
}

void GameResourcesController::Dispose() {
    DropSubscriptions();
    BaseController::Dispose();
}

void GameResourcesController::OnDestroyed() {
    // Destruction may follow `Dispose` or come without it; either way the listeners are dropped.
    DropSubscriptions();
}

}  // namespace Quellar::Scripts
