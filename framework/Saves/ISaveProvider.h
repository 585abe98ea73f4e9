// The contracts of services that hand out the record they own for saving.
#pragma once

#include "framework/Saves/IGameSave.h"

namespace Corvane {

/// A service that owns a saved record of type `T` and hands it out for writing. `ISaveProvider<>` is the
/// untyped form.
template <class T = void>
class ISaveProvider {
public:
    virtual ~ISaveProvider() = default;
    /// The owned record (it stays the provider's; the reference lives within the call).
    virtual T& GetSave() = 0;
};

/// A service that owns a saved record and hands it out as an `IGameSave`.
template <>
class ISaveProvider<void> {
public:
    virtual ~ISaveProvider() = default;
    /// The owned record (it stays the provider's; the reference lives within the call).
    virtual IGameSave& Save() = 0;
};

}  // namespace Corvane
