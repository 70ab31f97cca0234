// One place that knows where the coroutine library lives: the desktop toolchains ship
// <coroutine>, Emscripten's older libc++ only <experimental/coroutine>.
#pragma once

#if __has_include(<coroutine>) && defined(__cpp_impl_coroutine)
#include <coroutine>
namespace jc::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace jc::coro
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
// Clang 14 warns at every coroutine that its experimental library will go in Clang 15; this
// build has no other, so the warning says nothing here.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace jc::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace jc::coro
#else
#error "This compiler offers no coroutine header"
#endif
