/*
 * Gives every object a slot in a shared table, taking the most recently freed slot before growing
 * the table.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace detail {
constinit std::vector<ObjectSlot> g_objectSlots;
}  // namespace detail

namespace {

std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}

}  // namespace

Object::Object() {
    std::vector<detail::ObjectSlot>& slots = detail::g_objectSlots;
    std::vector<uint32_t>& free = FreeSlots();
    if (!free.empty()) {
        m_slot = free.back();
        free.pop_back();
    } else {
        m_slot = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    detail::ObjectSlot& slot = slots[m_slot];
    slot.Used = true;
    m_generation = slot.Generation;
}

Object::~Object() {
    detail::ObjectSlot& slot = detail::g_objectSlots[m_slot];
    slot.Used = false;
    // A handle taken at generation 1 stops matching here, and still does not match when a new
    // object takes the slot at generation 2.
    ++slot.Generation;
    FreeSlots().push_back(m_slot);
}

}  // namespace engine
