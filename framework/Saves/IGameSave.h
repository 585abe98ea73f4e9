// The marker of saved records.
#pragma once

namespace Corvane {

/// Marks a record that is saved whole by `GameSave` or kept in `SaveController`'s aggregate. A record
/// kept in the aggregate is written with its type name, so it must be registered with the type registry
/// as an `IGameSave` (`types.Register<MyData, IGameSave>()`).
class IGameSave {
public:
    IGameSave() = default;
    IGameSave(const IGameSave&) = default;
    IGameSave(IGameSave&&) = default;
    IGameSave& operator=(const IGameSave&) = default;
    IGameSave& operator=(IGameSave&&) = default;
    virtual ~IGameSave() = default;

    /// The marker has no fields; records call it first like any base.
    template <class V>
    void VisitFields(V&) {}
};

}  // namespace Corvane
