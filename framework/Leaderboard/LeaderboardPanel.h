// The leaderboard panel: the top places, the rivals and the player's row, scrolled to the player.
#pragma once

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/di/Container.h"
#include "engine/routine/Routine.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/Leaderboard/BaseLeaderboardElement.h"
#include "framework/Leaderboard/LeaderboardData.h"
#include "framework/UI/UIPanel.h"

namespace Corvane {

/// Lists a board sorted by score. The first places get the top templates under `m_leaderboardTop` (one
/// template per place; there are as many top places as both `m_topCount` and the templates allow); the
/// player below them gets `m_userElementPrefab`, every other user `m_fakeUserElementPrefab`, both under
/// `m_usersParent`. Elements are made through the container that injected the panel, each with its user
/// and its place from 1. `Scroll` moves the list so that the player's row comes into view.
class LeaderboardPanel : public UIPanel {
public:
    /// Makes one element per user of `allUsers` (sorted, highest first); `player` is the board's player
    /// entry, found among them by identity. The pointers need only live within the call.
    void LoadData(const std::vector<const UserData*>& allUsers, const UserData* player);
    /// After two frames (layout settles), moves the list to the player's row, animated or at once; does
    /// nothing when the player has no row of its own (it is in the top places, or there is no data).
    void Scroll(bool animate);

    /// The top and rival elements, in place order (live ones; destroyed ones read as empty).
    const std::vector<engine::Ref<BaseLeaderboardElement>>& FakeUsersElements() const {
        return m_fakeUsersElements;
    }
    /// The player's row, or empty.
    BaseLeaderboardElement* UserElement() const { return m_userElement.Get(); }
    int UsersCount() const { return m_usersCount; }
    int PlayerIndex() const { return m_playerIndex; }

    void InjectDependencies(engine::Container& container) override;

    template <class V>
    void VisitFields(V& v) {
        UIPanel::VisitFields(v);
        v("m_minScrollDuration", m_minScrollDuration);
        v("m_maxScrollDuration", m_maxScrollDuration);
        v("m_scrollCurve", m_scrollCurve);
        v("m_playerBlockCurve", m_playerBlockCurve);
        v("m_additionalScrollOffset", m_additionalScrollOffset);
        v("m_topCount", m_topCount);
        v("m_topElementPrefabs", m_topElementPrefabs);
        v("m_fakeUserElementPrefab", m_fakeUserElementPrefab);
        v("m_userElementPrefab", m_userElementPrefab);
        v("m_usersParent", m_usersParent);
        v("m_usersParentRect", m_usersParentRect);
        v("m_scrollRect", m_scrollRect);
        v("m_scrollViewRect", m_scrollViewRect);
        v("m_leaderboardTop", m_leaderboardTop);
        v("m_leaderboardTopRect", m_leaderboardTopRect);
        v("m_topLayoutGroup", m_topLayoutGroup);
    }

private:
    BaseLeaderboardElement* CreateElement(const engine::AssetRef<engine::ObjectTemplate>& prefab,
                                          engine::Transform* parent);
    engine::Routine ScrollAfterLayout(bool animate);
    /// A height of `rect` measured in the scroll view's local space.
    float HeightInScrollView(const engine::RectTransform& rect) const;

    float m_minScrollDuration = 1.0f;
    float m_maxScrollDuration = 2.0f;
    engine::AnimationCurve m_scrollCurve;
    engine::AnimationCurve m_playerBlockCurve;  // authored, not used
    float m_additionalScrollOffset = 0.0f;
    int m_topCount = 3;
    std::vector<engine::AssetRef<engine::ObjectTemplate>> m_topElementPrefabs;
    engine::AssetRef<engine::ObjectTemplate> m_fakeUserElementPrefab;
    engine::AssetRef<engine::ObjectTemplate> m_userElementPrefab;
    engine::Ref<engine::Transform> m_usersParent;
    engine::Ref<engine::RectTransform> m_usersParentRect;
    engine::Ref<engine::ScrollRect> m_scrollRect;
    engine::Ref<engine::RectTransform> m_scrollViewRect;
    engine::Ref<engine::Transform> m_leaderboardTop;
    engine::Ref<engine::RectTransform> m_leaderboardTopRect;
    engine::Ref<engine::VerticalLayoutGroup> m_topLayoutGroup;
    /// The container that injected the panel, through which the elements are made (a level's may go
    /// before the panel).
    engine::Ref<engine::Container> m_diContainer;
    std::vector<engine::Ref<BaseLeaderboardElement>> m_fakeUsersElements;
    engine::Ref<BaseLeaderboardElement> m_userElement;
    int m_usersCount = 0;
    int m_playerIndex = 0;
};

}  // namespace Corvane
