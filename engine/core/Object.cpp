#include "engine/core/Object.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct Slot {
    uint32_t Generation = 1;
    bool Used = false;
};

struct SlotTable {
    std::vector<Slot> Slots;
    std::vector<uint32_t> Free;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

Object::Object() {
    SlotTable& table = Table();
    if (!table.Free.empty()) {
        m_slot = table.Free.back();
        table.Free.pop_back();
    } else {
        m_slot = static_cast<uint32_t>(table.Slots.size());
        table.Slots.emplace_back();
    }
    Slot& slot = table.Slots[m_slot];
    slot.Used = true;
    m_generation = slot.Generation;
}

Object::~Object() {
    SlotTable& table = Table();
    Slot& slot = table.Slots[m_slot];
    slot.Used = false;
    ++slot.Generation;
    table.Free.push_back(m_slot);
}

namespace detail {
bool IsSlotAlive(uint32_t index, uint32_t generation) {
    const SlotTable& table = Table();
    return index < table.Slots.size() && table.Slots[index].Used &&
           table.Slots[index].Generation == generation;
}
}  // namespace detail

}  // namespace engine
