// The contract of a service that takes its assets from the start-up batch.
#pragma once

namespace Corvane {

class IAssetDatabase;

/// Bound in the scene container under this interface (declare it in `ContainerInterfaces`); the first
/// state calls `LoadAssets` on each such service, in the container's order, once the batch has loaded.
class INeedAssets {
public:
    virtual ~INeedAssets() = default;

    /// Takes what the service needs from `assetDatabase`, which lives only for this call: keep the
    /// assets (they live as long as the engine's asset database), not the database.
    virtual void LoadAssets(IAssetDatabase& assetDatabase) = 0;
};

}  // namespace Corvane
