// One row of the leaderboard panel.
#include "framework/Leaderboard/BaseLeaderboardElement.h"

#include "engine/base/CompositeFormat.h"

namespace Corvane {

// Fills one row's texts from a user record and a place, writing a text only when its reference
// yields an object; OnUserSet is handed the stored copy, not the caller's argument.
void BaseLeaderboardElement::SetUser(const UserData& user) {
    m_connectedUser = user;
    OnUserSet(m_connectedUser);
}

void BaseLeaderboardElement::OnUserSet(const UserData& user) {
    if (engine::Text* name = m_usernameText.Get()) {
        name->SetText(user.UserName);
    }
    if (engine::Text* score = m_scoreText.Get()) {
        score->SetText(engine::Format(m_userScoreMask, user.Value));
    }
}

void BaseLeaderboardElement::SetPlace(int place) {
    if (engine::Text* text = m_userPlaceText.Get()) {
        text->SetText(engine::Format(m_userPlaceMask, place));
    }
}

engine::RectTransform* BaseLeaderboardElement::RowRect() const {
    if (engine::RectTransform* rect = m_rectTransform.Get()) {
        return rect;
    }
    // The cast gives null when the row's own transform is not a RectTransform, so callers must
    // test the result.
    return dynamic_cast<engine::RectTransform*>(&const_cast<BaseLeaderboardElement*>(this)->GetTransform());
}

}  // namespace Corvane
