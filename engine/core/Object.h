// The base of scene objects and components, and the generational handle that refers to them.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

/// Anything a `Ref` can point at. Each live object holds one slot of a process-wide table; the slot's
/// generation changes when the object is deleted, so old handles read as empty. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// True once `Destroy` was asked for; the object lives on until the end of the frame.
    bool IsDestroyRequested() const { return m_destroyRequested; }

    uint32_t SlotIndex() const { return m_slot; }
    uint32_t SlotGeneration() const { return m_generation; }

protected:
    friend class Scene;
    bool m_destroyRequested = false;

private:
    uint32_t m_slot;
    uint32_t m_generation;
};

namespace detail {
struct ObjectSlot {
    uint32_t Generation = 1;
    bool Used = false;
};
/// The process-wide slot table (constant-initialised, so usable from any static initialiser).
extern constinit std::vector<ObjectSlot> g_objectSlots;
/// True while the object that took slot `index` at `generation` has not been deleted. Inline: every
/// handle read goes through it.
inline bool IsSlotAlive(uint32_t index, uint32_t generation) {
    return index < g_objectSlots.size() && g_objectSlots[index].Used &&
           g_objectSlots[index].Generation == generation;
}
}  // namespace detail

/// A weak handle to an object or component (or an interface of one); empty once it is deleted.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) { Reset(pointer); }
    Ref(T& reference) { Reset(&reference); }

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    /// The object, or null when it was never set or has been deleted.
    T* Get() const { return m_pointer && detail::IsSlotAlive(m_slot, m_generation) ? m_pointer : nullptr; }
    /// The object unless it is deleted or already asked to be destroyed.
    T* GetAlive() const {
        T* p = Get();
        return p && !AsObject(p)->IsDestroyRequested() ? p : nullptr;
    }

    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset(T* pointer = nullptr) {
        m_pointer = pointer;
        if (pointer) {
            const Object* object = AsObject(pointer);
            m_slot = object->SlotIndex();
            m_generation = object->SlotGeneration();
        } else {
            m_slot = 0;
            m_generation = 0;
        }
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    static const Object* AsObject(const T* pointer) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return pointer;
        } else {
            // An interface: find the object it belongs to.
            return dynamic_cast<const Object*>(pointer);
        }
    }

    T* m_pointer = nullptr;
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

}  // namespace engine
