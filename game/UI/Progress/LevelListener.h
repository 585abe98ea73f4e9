// The HUD's saucer level: the number players count and the level's icon.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/Animators/SetAnimator.h"

namespace Quellar::Scripts {

class UpgradeConfig;
class UpgradeController;

/// Follows the upgrade controller's saucer level for its life, from the current one: on each level n the
/// text is `m_levelMask` with n + 1, the image the `UpgradeIcon` of the upgrade config's entry at the
/// saved saucer level (left as it is when the entry or its icon is missing), and the element shows.
class LevelListener : public Corvane::SetAnimator {
public:
    void Initialize(UpgradeController* upgrades, const UpgradeConfig* config);
    engine::Text* LevelText() const { return m_levelText.Get(); }
    engine::UiImage* LevelImage() const { return m_levelImage.Get(); }

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;

    template <class V>
    void VisitFields(V& v) {
        Corvane::SetAnimator::VisitFields(v);
        v("m_levelText", m_levelText);
        v("m_levelImage", m_levelImage);
        v("m_levelMask", m_levelMask);
    }

private:
    void OnLevel(std::int32_t level);

    engine::Ref<engine::Text> m_levelText;
    engine::Ref<engine::UiImage> m_levelImage;
    std::string m_levelMask = "{0}";
    engine::Ref<UpgradeController> m_upgradeController;
    engine::Ref<const UpgradeConfig> m_upgradeConfig;
    bool m_initialized = false;
};

}  // namespace Quellar::Scripts
