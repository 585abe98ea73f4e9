// Game events: their ids, descriptions and the signal that carries them, and the objective that counts them.
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "engine/base/EnumNames.h"

namespace Quellar::Scripts {

enum class GameEvent : std::int32_t {
    Reserved = 0,
    LackOfEnergy = 1,
    EnergyOk = 2,
    MoneySpend = 3,
    UpgradesClosed = 4,
    PlayerFull = 5,
    PlayerNotFull = 6,
    GlobalTasksCompleted = 7,
};
QUELLAR_ENUM_NAMES(GameEvent, Reserved, LackOfEnergy, EnergyOk, MoneySpend, UpgradesClosed, PlayerFull,
                   PlayerNotFull, GlobalTasksCompleted)

struct GameEventMeta {
    std::string Name;
    std::string Description;

    template <class V>
    void VisitFields(V& v) {
        v("Name", Name);
        v("Description", Description);
    }
};

struct GameEventContext {
    GameEvent ID = GameEvent::Reserved;
    GameEventMeta Metadata;

    template <class V>
    void VisitFields(V& v) {
        v("ID", ID);
        v("Metadata", Metadata);
    }
};

/// A game event on the signal bus, with optional arguments of any type (empty when there are none).
struct GameEventSignal {
    GameEventContext Context;
    std::any Args;

    explicit GameEventSignal(GameEventContext context) : Context(std::move(context)) {}
    /// The bare event: empty metadata, no arguments.
    explicit GameEventSignal(GameEvent id) : Context{id, {}} {}
    GameEventSignal(GameEventContext context, std::any args)
        : Context(std::move(context)), Args(std::move(args)) {}
};

/// The authored form of a task objective that counts game events.
struct EventObjectiveContext {
    GameEvent EventID = GameEvent::Reserved;
    int Amount = 0;

    /// The event ids only.
    bool IsTypeEqual(const EventObjectiveContext& other) const { return EventID == other.EventID; }
    bool IsTypeEqual(const GameEventContext& context) const { return EventID == context.ID; }

    template <class V>
    void VisitFields(V& v) {
        v("EventID", EventID);
        v("Amount", Amount);
    }
};

}  // namespace Quellar::Scripts
