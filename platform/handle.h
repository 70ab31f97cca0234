// Handles are the only way to keep a scene object or a component beyond the current call.
// A handle is a slot index plus a generation; freeing an object bumps nothing in place but
// retires the slot's generation, so an old handle tests empty and never reaches freed memory.
// Generations come from one process-wide counter, so a handle kept from an earlier engine
// (a test before this one) can never match an object of the current one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace jc {

struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no object
    friend bool operator==(HandleId a, HandleId b) {
        return a.index == b.index && a.generation == b.generation;
    }
};

// Thrown when code reaches through an empty handle. The engine catches it around every step
// and routine, so the operation stops at that point and the rest of the frame goes on.
class MissingObjectError : public std::logic_error {
  public:
    explicit MissingObjectError(const std::string& what) : std::logic_error(what) {}
};

// Anything a handle can point at: scene objects and components.
class Tracked {
  public:
    virtual ~Tracked() = default;
    HandleId handleId() const { return handle_; }

  protected:
    Tracked() = default;
    // A copy is a new thing and gets its own handle when the engine adopts it.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }

  private:
    friend class HandleTable;
    HandleId handle_;
};

class HandleTable {
  public:
    HandleTable();
    ~HandleTable();
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    void Add(Tracked& object);
    void Remove(Tracked& object);
    Tracked* Lookup(HandleId id) const noexcept {
        if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

    // The table of the running engine; handles resolve through it.
    static const HandleTable* active() { return active_; }

  private:
    struct Slot {
        Tracked* object = nullptr;
        std::uint32_t generation = 0;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    static inline const HandleTable* active_ = nullptr;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? object->handleId() : HandleId{}) {}
    Ref(T& object) : id_(object.handleId()) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : id_(other.id()) {}

    // The object, or nullptr once it is gone. Do not keep the pointer past this call.
    T* get() const noexcept {
        const HandleTable* table = HandleTable::active();
        Tracked* t = table ? table->Lookup(id_) : nullptr;
        return t ? static_cast<T*>(t) : nullptr;
    }
    T* operator->() const {
        T* p = get();
        if (!p) throw MissingObjectError("reached through an empty handle");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const noexcept { return get() != nullptr; }

    HandleId id() const { return id_; }

    // Two handles are equal when they name the same object; every empty handle equals
    // every other, the way a destroyed object equals none.
    friend bool operator==(const Ref& a, const Ref& b) {
        const bool aLive = static_cast<bool>(a), bLive = static_cast<bool>(b);
        if (!aLive || !bLive) return aLive == bLive;
        return a.id_ == b.id_;
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

  private:
    HandleId id_;
};

}  // namespace jc
