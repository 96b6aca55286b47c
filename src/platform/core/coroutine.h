#pragma once
// The coroutine types under one name: the browser's libc++ still keeps them in
// <experimental/coroutine>, which its clang accepts for C++20 coroutines too.
#if __has_include(<coroutine>)
#include <coroutine>
namespace eng::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace eng::coro
#else
#include <experimental/coroutine>
namespace eng::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace eng::coro
#endif
