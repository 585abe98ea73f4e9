// Named methods that authored event lists (a button's click list, say) call by type and method name.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// An authored call that names no registered method, or whose argument does not fit it.
class NamedMethodError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Maps (type name, method name) to a callable that takes the target object and the authored text
/// arguments. Methods take no argument or one int, float, bool or string, parsed from the text with the
/// invariant rules: decimal digits, '.' as the decimal point, "true"/"false" in any case.
class NamedMethods {
public:
    /// Calls a method on `target`, which points at an object of the registered type.
    using Method = std::function<void(void* target, const std::vector<std::string>& args)>;

    /// The process-wide registry that content loading uses; game code registers its methods at start-up.
    static NamedMethods& Shared();

    /// Registers a callable; registering the same pair twice is a programming error and throws
    /// `std::logic_error`.
    void Register(std::string typeName, std::string methodName, Method method);

    /// Registers a member function of `T` taking nothing or one int, float, bool or string argument; its
    /// result, if any, is dropped.
    template <class T, class R, class... A>
    void Register(std::string typeName, std::string methodName, R (T::*method)(A...)) {
        RegisterMember<T>(std::move(typeName), std::move(methodName), method);
    }
    template <class T, class R, class... A>
    void Register(std::string typeName, std::string methodName, R (T::*method)(A...) const) {
        RegisterMember<const T>(std::move(typeName), std::move(methodName), method);
    }

    /// Registers a member function for the type `T`, which may be a class derived from the one that
    /// declares it: the target handed to `Invoke` is then a `T*` (so `UIPanel.Show` can be a method
    /// that a base class declares).
    template <class T, class C, class R, class... A>
    void RegisterFor(std::string typeName, std::string methodName, R (C::*method)(A...)) {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the type or one of its bases");
        Register(std::move(typeName), std::move(methodName),
                 [method](void* target, const std::vector<std::string>& args) {
                     CallWith<T, A...>(target, args, [method](T& object, auto&&... values) {
                         (object.*method)(std::forward<decltype(values)>(values)...);
                     });
                 });
    }
    template <class T, class C, class R, class... A>
    void RegisterFor(std::string typeName, std::string methodName, R (C::*method)(A...) const) {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the type or one of its bases");
        Register(std::move(typeName), std::move(methodName),
                 [method](void* target, const std::vector<std::string>& args) {
                     CallWith<const T, A...>(target, args, [method](const T& object, auto&&... values) {
                         (object.*method)(std::forward<decltype(values)>(values)...);
                     });
                 });
    }

    bool Contains(std::string_view typeName, std::string_view methodName) const;

    /// Finds the object a type's methods are called on, given what holds it (for components: the
    /// scene object). Returns null when the holder has none.
    using TargetFinder = void* (*)(void* holder);
    /// Registers how to find the targets of `typeName`; registering the same finder again is harmless,
    /// another one for the same type is a programming error (`std::logic_error`).
    void RegisterTargetFinder(const std::string& typeName, TargetFinder finder);
    /// The finder of `typeName`, or null when none is registered.
    TargetFinder FindTargetFinder(std::string_view typeName) const;

    /// Calls the method on `target` with `args`. Throws `NamedMethodError` for an unknown method, a null
    /// target, a wrong argument count or an argument that does not parse; what the method itself throws
    /// passes through.
    void Invoke(std::string_view typeName, std::string_view methodName, void* target,
                const std::vector<std::string>& args) const;

    /// Parses one authored argument; throws `NamedMethodError` naming the text and the expected type.
    static int ParseInt(const std::string& text);
    static float ParseFloat(const std::string& text);
    static bool ParseBool(const std::string& text);

private:
    template <class A>
    static decltype(auto) Parse(const std::string& text) {
        using Plain = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<Plain, int>) {
            return ParseInt(text);
        } else if constexpr (std::is_same_v<Plain, float>) {
            return ParseFloat(text);
        } else if constexpr (std::is_same_v<Plain, bool>) {
            return ParseBool(text);
        } else if constexpr (std::is_same_v<Plain, std::string> || std::is_same_v<Plain, std::string_view>) {
            return (text);
        } else {
            static_assert(sizeof(A) == 0, "named methods take int, float, bool or string arguments");
        }
    }

    template <class T, class M>
    void RegisterMember(std::string typeName, std::string methodName, M method) {
        Register(std::move(typeName), std::move(methodName),
                 [method](void* target, const std::vector<std::string>& args) {
                     CallMember<T>(method, target, args);
                 });
    }

    template <class T, class R, class... A>
    static void CallMember(R (std::remove_const_t<T>::*method)(A...), void* target,
                           const std::vector<std::string>& args) {
        CallWith<T, A...>(target, args, [method](T& object, auto&&... values) {
            (object.*method)(std::forward<decltype(values)>(values)...);
        });
    }
    template <class T, class R, class... A>
    static void CallMember(R (std::remove_const_t<T>::*method)(A...) const, void* target,
                           const std::vector<std::string>& args) {
        CallWith<T, A...>(target, args, [method](T& object, auto&&... values) {
            (object.*method)(std::forward<decltype(values)>(values)...);
        });
    }

    template <class T, class... A, class Call>
    static void CallWith(void* target, const std::vector<std::string>& args, Call call) {
        static_assert(sizeof...(A) <= 1, "named methods take at most one argument");
        CheckArgCount(args, sizeof...(A));
        T& object = *static_cast<T*>(target);
        if constexpr (sizeof...(A) == 0) {
            call(object);
        } else {
            call(object, Parse<A...>(args.front()));
        }
    }

    static void CheckArgCount(const std::vector<std::string>& args, std::size_t expected);

    std::map<std::pair<std::string, std::string>, Method, std::less<>> m_methods;
    std::map<std::string, TargetFinder, std::less<>> m_finders;
};

}  // namespace engine
