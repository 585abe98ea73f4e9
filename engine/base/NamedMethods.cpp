// Named methods that authored event lists call by type and method name.
#include "engine/base/NamedMethods.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

// Set while Invoke runs, so that argument errors can name the method they belong to.
thread_local const std::string* t_invoking = nullptr;

std::string Describe(const std::string& text) {
    return "\"" + text + "\"";
}

[[noreturn]] void FailArgument(const std::string& text, const char* expected) {
    std::string message = "named method argument " + Describe(text) + " is not " + expected;
    // Null when a parser is called outside Invoke; the message then has no method prefix.
    if (t_invoking != nullptr) {
        message = *t_invoking + ": " + message;
    }
    throw NamedMethodError(message);
}

}  // namespace

NamedMethods& NamedMethods::Shared() {
    static NamedMethods shared;
    return shared;
}

void NamedMethods::Register(std::string typeName, std::string methodName, Method method) {
    if (!method) {
        throw std::logic_error("NamedMethods: empty callable for " + typeName + "." + methodName);
    }
    // Built before the two strings are moved into the key, because the duplicate error below still
    // needs them.
    std::string name = typeName + "." + methodName;
    // On a duplicate, try_emplace leaves the first registration in place, so it stays callable
    // after the throw.
    const auto [entry, inserted] =
        m_methods.try_emplace({std::move(typeName), std::move(methodName)}, std::move(method));
    (void)entry;
    if (!inserted) {
        throw std::logic_error("NamedMethods: " + name + " is registered twice");
    }
}

bool NamedMethods::Contains(std::string_view typeName, std::string_view methodName) const {
    // The map's keys own their strings, so the look-up builds an owning pair from the two views.
    return m_methods.find(std::pair<std::string, std::string>(typeName, methodName)) != m_methods.end();
}

void NamedMethods::RegisterTargetFinder(const std::string& typeName, TargetFinder finder) {
    if (finder == nullptr) {
        throw std::logic_error("NamedMethods: empty target finder for " + typeName);
    }
    const auto [entry, inserted] = m_finders.try_emplace(typeName, finder);
    // Finders are compared by function address, so code that registers several methods of one type
    // can pass the same finder each time.
    if (!inserted && entry->second != finder) {
        throw std::logic_error("NamedMethods: " + typeName + " has another target finder already");
    }
}

NamedMethods::TargetFinder NamedMethods::FindTargetFinder(std::string_view typeName) const {
    // The transparent comparator lets the view be looked up without building a string.
    const auto found = m_finders.find(typeName);
    return found == m_finders.end() ? nullptr : found->second;
}

void NamedMethods::Invoke(std::string_view typeName, std::string_view methodName, void* target,
                          const std::vector<std::string>& args) const {
    const std::string name = std::string(typeName) + "." + std::string(methodName);
    const auto found = m_methods.find(std::pair<std::string, std::string>(typeName, methodName));
    if (found == m_methods.end()) {
        throw NamedMethodError("no named method " + name);
    }
    if (target == nullptr) {
        throw NamedMethodError(name + ": the target object is missing");
    }
    // Methods may call Invoke again. If A.X invokes B.Y, errors name B.Y while it runs and A.X
    // once it has returned.
    const std::string* outer = t_invoking;
    t_invoking = &name;
    try {
        found->second(target, args);
    } catch (...) {
        // `t_invoking` points at the local `name`, so it must be put back on the throwing path
        // too, or it would dangle after the unwind.
        t_invoking = outer;
        throw;
    }
    t_invoking = outer;
}

// CallWith runs this before it reads `args.front()`, so a one-argument method never reads from an
// empty list.
void NamedMethods::CheckArgCount(const std::vector<std::string>& args, std::size_t expected) {
    if (args.size() != expected) {
        std::string message = "named method takes " + std::to_string(expected) + " argument(s), got " +
                              std::to_string(args.size());
        if (t_invoking != nullptr) {
            message = *t_invoking + ": " + message;
        }
        throw NamedMethodError(message);
    }
}

int NamedMethods::ParseInt(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars takes no leading '+'; authored numbers sometimes carry one (but never "+-").
    if (end - begin > 1 && *begin == '+' && begin[1] != '-') {
        // "+5" is read as "5". A lone "+" and "+-5" keep their sign, which from_chars then
        // rejects.
        ++begin;
    }
    const auto result = std::from_chars(begin, end, value);
    // Text must be used up entirely: "12px" stops at 'p' and "3.5" at '.', so both fail. Empty
    // text and values outside the int range fail as well.
    if (begin == end || result.ec != std::errc() || result.ptr != end) {
        FailArgument(text, "an int");
    }
    return value;
}

float NamedMethods::ParseFloat(const std::string& text) {
    float value = 0.0f;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (end - begin > 1 && *begin == '+' && begin[1] != '-') {
        ++begin;
    }
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    // from_chars accepts "inf" and "nan", hence the finite check. The general format also takes
    // exponents, so "1e3" gives 1000.
    if (begin == end || result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        FailArgument(text, "a finite float");
    }
    return value;
}

bool NamedMethods::ParseBool(const std::string& text) {
    std::string lower;
    for (const char c : text) {
        // Lowers ASCII letters only, independent of the locale, so "TRUE" matches while "1" and
        // "yes" do not.
        lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    if (lower == "true") {
        return true;
    }
    if (lower == "false") {
        return false;
    }
    // FailArgument is [[noreturn]], so no return value is needed after it.
    FailArgument(text, "true or false");
}

}  // namespace engine
