// Timed routines: C++20 coroutines that wait scaled seconds or one frame.
//
//     Routine MapLoader::startRoutine() {
//         ...
//         co_await WaitSeconds{1.5f};
//         ...
//     }
//     StartRoutine(startRoutine());   // runs at once up to the first wait
//
// A routine belongs to the component that started it: it dies with that component's object
// and with its scene. A wait is never over in the frame it began, and scaled waits stand still
// while the time scale is 0. Resumption happens in step 4 of the frame, in start order.
#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "platform/coro.h"

namespace jc {

class Component;
struct RoutineSlot;

class Routine {
  public:
    struct promise_type {
        RoutineSlot* slot = nullptr;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine that was never started is dropped without running.
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Identifies one started routine, for StopRoutine. 0 is none.
using RoutineId = std::uint64_t;

// Wait this many seconds of scaled game time (at least until the next frame).
struct WaitSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Wait until the next frame, whatever the time scale.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace jc
