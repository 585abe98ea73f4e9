// The steps of one pass of a queue.
#include "framework/Animators/QueueSteps.h"

namespace Corvane {

void QueueSteps::Advance() {
    if (m_running) {
        ++m_pending;
        return;
    }
    m_running = true;
    do {
        if (!m_started) {
            m_started = true;
            if (m_first) {
                m_first();
            }
        }
        if (m_next < m_count) {
            m_step(m_next++);
        }
    } while (m_pending-- > 0);
    m_pending = 0;
    m_running = false;
}

}  // namespace Corvane
