// The contracts of services that take their state from a loaded record.
#pragma once

#include "framework/Saves/IGameSave.h"

namespace Corvane {

/// A service that takes its state from a loaded record of type `T` (it copies what it keeps).
/// `ISaveInitializable<>` is the untyped form.
template <class T = void>
class ISaveInitializable {
public:
    virtual ~ISaveInitializable() = default;
    virtual void Initialize(const T& save) = 0;
};

/// A service that takes its state from a loaded record given as an `IGameSave`.
template <>
class ISaveInitializable<void> {
public:
    virtual ~ISaveInitializable() = default;
    virtual void Initialize(const IGameSave& save) = 0;
};

}  // namespace Corvane
