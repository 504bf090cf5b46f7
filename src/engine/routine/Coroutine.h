#pragma once
// The C++20 coroutine library. The browser build's libc++ (emscripten 3.1, LLVM 13) ships it only
// as <experimental/coroutine>; the names routines use are brought into std from there. The compiler
// itself then finds the experimental traits, which clang 14 reports as deprecated: the browser
// build turns that one warning off.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace std
#endif
