// The leaderboard panel.
#include "framework/Leaderboard/LeaderboardPanel.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/Animators/AnimatorsExtension.h"
#include "framework/Utils/MathUtils.h"

namespace Corvane {

// Builds the panel's rows from a sorted user list, then moves the scroll content in a routine that
// waits for layout. LoadData has to run before Scroll, since it sets the m_userElement,
// m_playerIndex and m_usersCount that scrolling reads. Rows come from CreateElement, which needs
// the container kept by InjectDependencies and returns null on failure. With m_topCount 3 and two
// top templates, places 1 and 2 use those templates and place 3 is an ordinary row.
void LeaderboardPanel::LoadData(const std::vector<const UserData*>& allUsers, const UserData* player) {
    m_usersCount = static_cast<int>(allUsers.size());
    // One template per top place: with fewer templates than the top count, the places past them are
    // ordinary rows.
    const int topPlaces = std::clamp(m_topCount, 0, static_cast<int>(m_topElementPrefabs.size()));
    for (int i = 0; i < m_usersCount; ++i) {
        const UserData* user = allUsers[static_cast<size_t>(i)];
        BaseLeaderboardElement* element = nullptr;
        // Tested before the player check, so a player in the top places gets a top template and
        // m_userElement is not set here.
        if (i < topPlaces) {
            element = CreateElement(m_topElementPrefabs[static_cast<size_t>(i)], m_leaderboardTop.Get());
            if (element) {
                m_fakeUsersElements.emplace_back(*element);
            }
        } else if (user == player) {
            element = CreateElement(m_userElementPrefab, m_usersParent.Get());
            if (element) {
                m_userElement.Reset(element);
                m_playerIndex = i;
            }
        } else {
            element = CreateElement(m_fakeUserElementPrefab, m_usersParent.Get());
            if (element) {
                m_fakeUsersElements.emplace_back(*element);
            }
        }
        // A row that could not be made is skipped without shifting the others: the fourth user
        // still shows place 4 when the third has no row.
        if (element && user) {
            element->SetUser(*user);
            element->SetPlace(i + 1);
        }
    }
}

BaseLeaderboardElement* LeaderboardPanel::CreateElement(
    const engine::AssetRef<engine::ObjectTemplate>& prefab, engine::Transform* parent) {
    const engine::ObjectTemplate* tpl = prefab.Get();
    engine::Container* container = m_diContainer.Get();
    if (!tpl || !container) {
        engine::WriteLog(engine::LogChannel::Error,
                         "LeaderboardPanel on '" + GetObject().Name() + "': the element template '" +
                             prefab.Address() + "' is " +
                             (tpl ? "there but the panel has no live container" : "missing"));
        return nullptr;
    }
    // Without a parent the row goes under the panel's own object.
    engine::SceneObject& object =
        engine::Instantiate(*tpl, *container, GetScene(), parent ? &parent->GetObject() : &GetObject());
    auto* element = object.GetComponent<BaseLeaderboardElement>();
    if (!element) {
        // Destroyed here because the caller gets null and would have no way to reach the object.
        object.Destroy();
        engine::WriteLog(engine::LogChannel::Error, "LeaderboardPanel: the element template '" +
                                                        tpl->Address() +
                                                        "' has no BaseLeaderboardElement on its root");
    }
    return element;
}

void LeaderboardPanel::InjectDependencies(engine::Container& container) {
    UIPanel::InjectDependencies(container);
    // Kept for later, as rows are made in LoadData and not during injection.
    m_diContainer.Reset(&container);
}

void LeaderboardPanel::Scroll(bool animate) {
    if (!m_userElement) {
        return;
    }
    StartRoutine(ScrollAfterLayout(animate));
}

float LeaderboardPanel::HeightInScrollView(const engine::RectTransform& rect) const {
    const engine::RectTransform* view = m_scrollViewRect.Get();
    const std::array<glm::vec3, 4> corners = rect.WorldCorners();
    if (!view) {
        return corners[1].y - corners[0].y;
    }
    // Measuring in the view's local space takes its scale out: 100 world units under a view scaled
    // by 2 count as 50. Without a view the height stays in world units.
    const glm::mat4 toView = view->WorldToLocalMatrix();
    const glm::vec3 bottom = glm::vec3(toView * glm::vec4(corners[0], 1.0f));
    const glm::vec3 top = glm::vec3(toView * glm::vec4(corners[1], 1.0f));
    return top.y - bottom.y;
}

engine::Routine LeaderboardPanel::ScrollAfterLayout(bool animate) {
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    // The references are read only after the waits, because their objects may have gone during
    // those frames.
    BaseLeaderboardElement* player = m_userElement.Get();
    engine::RectTransform* content = m_usersParentRect.Get();
    engine::RectTransform* view = m_scrollViewRect.Get();
    if (!player || !content || !view) {
        co_return;
    }
    const engine::RectTransform* top = m_leaderboardTopRect.Get();
    const engine::VerticalLayoutGroup* topGroup = m_topLayoutGroup.Get();
    const float topHeight = top ? top->Size().y : 0.0f;
    // Done before the measurements below, since the target depends on the view's size. A top block
    // 200 high with spacing 10 sets the offset to 10 - 200 = -190.
    view->SetOffsetMax({view->OffsetMax().x, (topGroup ? topGroup->Spacing() : 0.0f) - topHeight});
    if (engine::ScrollRect* scroll = m_scrollRect.Get()) {
        // Vertical scrolling is off while the content is being placed; scrollOn turns it back on
        // in both branches.
        scroll->SetVertical(false);
    }
    const engine::RectTransform* playerRect = player->RowRect();
    const float a = HeightInScrollView(*content);
    const float b = playerRect ? HeightInScrollView(*playerRect) : 0.0f;
    // Content 1000, row 80, extra offset 20 and view height 400 give 1000 - 80 - (20 + 200) = 700.
    // The x position is kept.
    const glm::vec2 target{content->AnchoredPosition().x,
                           a - b - (m_additionalScrollOffset + view->Size().y * 0.5f)};
    // The callbacks hold this reference instead of the bare panel pointer, because the tween may
    // complete after the panel is gone.
    const engine::Ref<LeaderboardPanel> self(*this);
    const auto scrollOn = [self] {
        if (LeaderboardPanel* panel = self.GetAlive()) {
            if (engine::ScrollRect* scroll = panel->m_scrollRect.Get()) {
                scroll->SetVertical(true);
            }
        }
    };
    if (animate) {
        // Hidden before the list moves; its state is set again only when the tween completes.
        player->HideImmediately({});
        // The duration follows the player's index relative to the number of users, not the
        // distance to travel.
        const float duration =
            MathUtils::MapValue(static_cast<float>(m_playerIndex), 0.0f, static_cast<float>(m_usersCount),
                                m_minScrollDuration, m_maxScrollDuration);
        engine::Tween tween = engine::Tweens::AnchorPos(*content, target, duration);
        // A curve without keys is not applied, so the tween keeps its own easing.
        if (m_scrollCurve.KeyCount() > 0) {
            tween.SetEase(m_scrollCurve);
        }
        tween.OnComplete([self, scrollOn] {
            scrollOn();
            if (LeaderboardPanel* panel = self.GetAlive()) {
                // Looked up again at completion, as the row may be destroyed while the tween runs.
                if (BaseLeaderboardElement* row = panel->m_userElement.GetAlive()) {
                    AnimatorsExtension::SetElementState(*row, true, true);
                }
            }
        });
    } else {
        content->SetAnchoredPosition(target);
        scrollOn();
        player->HideImmediately({});
        player->ShowImmediately({});
    }
}

}  // namespace Corvane
