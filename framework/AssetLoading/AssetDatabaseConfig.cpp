// The authored list of address labels the first state loads.
#include "framework/AssetLoading/AssetDatabaseConfig.h"

#include "engine/data/TypeRegistry.h"

namespace Corvane {

void RegisterAssetLoadingTypes(engine::TypeRegistry& types) {
    types.Register<AssetDatabaseConfig>();
}

}  // namespace Corvane
