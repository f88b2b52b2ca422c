#pragma once
// The exception boundary: where a failure that nobody caught ends. It runs
// wherever control returns to the event loop (the application's notify, slots
// wrapped with Guarded, posted calls, timer ticks). A silent abort ends
// quietly; any other failure is shown in the standard error box and its text
// goes to the error logger, which appends it to "Hlaseni.log".
#include <QString>
#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

/// Receives the text of every failure handled at the boundary, after it has
/// been shown.
using tErrorLogger = std::function<void(const QString& message)>;

/// Installs the logger (an empty function: none). Main thread only.
void SetErrorLogger(tErrorLogger logger);

/// Shows and logs the exception currently being handled; tAbort is silent.
/// Call only from a catch block. Never throws: a failure while showing or
/// logging is swallowed, so the boundary cannot raise a second error.
void HandleCurrentException() noexcept;

namespace guarded_detail {

template <class F, class Tuple, size_t... I>
constexpr bool InvocableWithFirst(std::index_sequence<I...>) {
    return std::is_invocable_v<F&, std::tuple_element_t<I, Tuple>...>;
}

/// Calls fn with the longest run of leading arguments it accepts: a signal
/// hands a slot all of its arguments (and Qt's private tag), the body may
/// want fewer.
template <size_t N, class F, class Tuple>
void CallWithFirst(F& fn, Tuple& args) {
    if constexpr (InvocableWithFirst<F, Tuple>(std::make_index_sequence<N>{})) {
        [&]<size_t... I>(std::index_sequence<I...>) {
            fn(std::forward<std::tuple_element_t<I, Tuple>>(std::get<I>(args))...);
        }(std::make_index_sequence<N>{});
    } else if constexpr (N > 0) {
        CallWithFirst<N - 1>(fn, args);
    } else {
        static_assert(N > 0, "Guarded: the body cannot be called with these arguments");
    }
}

}  // namespace guarded_detail

/// Wraps a slot or callback body so that it can throw: the exception is
/// handled at the boundary instead of unwinding through Qt. The body may take
/// fewer arguments than the signal gives, as with a plain connect.
template <class F>
auto Guarded(F&& f) {
    return [fn = std::forward<F>(f)](auto&&... args) mutable {
        try {
            auto all = std::forward_as_tuple(std::forward<decltype(args)>(args)...);
            guarded_detail::CallWithFirst<sizeof...(args)>(fn, all);
        } catch (...) {
            HandleCurrentException();
        }
    };
}
