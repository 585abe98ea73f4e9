// One row of the leaderboard panel: a user's place, name and score.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Leaderboard/LeaderboardData.h"
#include "framework/UI/UIPanel.h"

namespace Corvane {

/// A row that shows and hides with its animator set. `SetUser` keeps a copy of the user and shows its
/// name and its score through `m_userScoreMask`; `SetPlace` shows the place through `m_userPlaceMask`.
/// A text left unset is skipped.
class BaseLeaderboardElement : public UIPanel {
public:
    /// Keeps `user` and calls `OnUserSet`.
    void SetUser(const UserData& user);
    /// Shows the name and the formatted score.
    virtual void OnUserSet(const UserData& user);
    /// Shows `place` formatted with the place mask.
    virtual void SetPlace(int place);

    const UserData& ConnectedUser() const { return m_connectedUser; }
    /// The row's rectangle (its own when none is authored).
    engine::RectTransform* RowRect() const;

    template <class V>
    void VisitFields(V& v) {
        UIPanel::VisitFields(v);
        v("m_userScoreMask", m_userScoreMask);
        v("m_userPlaceMask", m_userPlaceMask);
        v("m_rectTransform", m_rectTransform);
        v("m_userPlaceText", m_userPlaceText);
        v("m_usernameText", m_usernameText);
        v("m_scoreText", m_scoreText);
    }

protected:
    std::string m_userScoreMask = "{0}";
    std::string m_userPlaceMask = "{0}";
    engine::Ref<engine::RectTransform> m_rectTransform;
    engine::Ref<engine::Text> m_userPlaceText;
    engine::Ref<engine::Text> m_usernameText;
    engine::Ref<engine::Text> m_scoreText;
    UserData m_connectedUser;
};

}  // namespace Corvane
