// The scene installer: binds the authored configs, then the controllers, in list order.
#pragma once

#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/base/Object.h"
#include "engine/di/Container.h"
#include "framework/Controllers/BaseController.h"

namespace Corvane {

/// Each entry is bound as that very instance, a single instance created at once when the container
/// starts, under its run-time type and that type's declared interfaces (not its base classes).
class GameInstaller : public engine::Component, public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;

    std::vector<engine::Ref<BaseController>>& Controllers() { return m_controllersList; }
    std::vector<engine::AssetRef<engine::ConfigAsset>>& Configs() { return m_configsList; }

    template <class V>
    void VisitFields(V& v) {
        v("m_controllersList", m_controllersList);
        v("m_configsList", m_configsList);
    }

protected:
    void BindConfigs(engine::Container& container);
    void BindControllers(engine::Container& container);
    /// Binds `entity` as that very instance under its run-time type and that type's interfaces.
    template <class B>
    static void Bind(engine::Container& container, B& entity) {
        container.BindDynamic(entity);
    }

private:
    std::vector<engine::Ref<BaseController>> m_controllersList;
    std::vector<engine::AssetRef<engine::ConfigAsset>> m_configsList;
};

}  // namespace Corvane
