// Picks the coroutine header the compiler has: <coroutine>, or <experimental/coroutine> on the
// web toolchain's older libc++.
#pragma once

#if __has_include(<coroutine>) && !defined(GLOOPIX_FORCE_EXPERIMENTAL_COROUTINE)
#include <coroutine>
namespace gx::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace gx::coro
#else
#include <experimental/coroutine>
namespace gx::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace gx::coro
#endif
