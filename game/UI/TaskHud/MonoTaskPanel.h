// A panel that carries a level-end task list and a world panel.
#pragma once

#include "engine/base/Object.h"
#include "framework/UI/AbstractWorldPanel.h"
#include "framework/UI/UIPanel.h"
#include "game/UI/TaskHud/LevelEndTaskPanel.h"

namespace Quellar::Scripts {

/// Holds its authored task list and world panel; it does nothing itself.
class MonoTaskPanel : public Corvane::UIPanel {
public:
    LevelEndTaskPanel* TaskPanel() const { return m_taskPanel.Get(); }
    Corvane::AbstractWorldPanel* WorldPanel() const { return m_worldPanel.Get(); }

    template <class V>
    void VisitFields(V& v) {
        Corvane::UIPanel::VisitFields(v);
        v("m_taskPanel", m_taskPanel);
        v("m_worldPanel", m_worldPanel);
    }

private:
    engine::Ref<LevelEndTaskPanel> m_taskPanel;
    engine::Ref<Corvane::AbstractWorldPanel> m_worldPanel;
};

}  // namespace Quellar::Scripts
