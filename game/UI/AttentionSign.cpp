// The bobbing world marker.
#include "game/UI/AttentionSign.h"

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace Quellar::Scripts {

namespace {
// Runs an endless tween on the marker's own transform while the component lives. OnCreated joins
// the jump and the turn into one sequence, and OnDestroyed kills it, since a loop count of -1
// never ends by itself.
constexpr float kJumpPower = 2.0f;
constexpr float kSeconds = 2.0f;
}  // namespace

void AttentionSign::OnCreated() {
    engine::Transform& transform = GetTransform();
    m_startLocalPosition = transform.LocalPosition();
    // The turn ends at 360 degrees, the same orientation as this zero, so a restart shows no
    // break.
    transform.SetLocalEulerAngles(glm::vec3(0.0f));
    m_loop = engine::Tweens::CreateSequence(GetScene());
    m_loop
        .Append(engine::Tweens::LocalJump(transform, m_startLocalPosition, kJumpPower, 1, kSeconds)
                    .SetEase(engine::Ease::OutBounce))
        .Join(engine::Tweens::LocalRotate(transform, glm::vec3(0.0f, 360.0f, 0.0f), kSeconds,
                                          engine::RotateMode::FastBeyond360));
    m_loop.SetLoops(-1, engine::LoopType::Restart).SetTarget(*this);
}

void AttentionSign::OnDestroyed() {
    m_loop.Kill();
}

}  // namespace Quellar::Scripts
