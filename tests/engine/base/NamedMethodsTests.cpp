// Tests of named methods: registering, invoking with each argument kind, and the errors of bad calls.
#include "engine/base/NamedMethods.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

/// A target that records every call made on it.
class Recorder {
public:
    void Open() { Calls.push_back("Open"); }
    void SetCount(int count) { Calls.push_back("SetCount " + std::to_string(count)); }
    // std::to_string writes six decimals, so 2.5 is recorded as "SetScale 2.500000".
    void SetScale(float scale) { Calls.push_back("SetScale " + std::to_string(scale)); }
    void SetVisible(bool visible) { Calls.push_back(visible ? "SetVisible true" : "SetVisible false"); }
    // Text parameters come in three forms, by value here, then by const reference and as a view,
    // so that binding is tested for each.
    void SetTitle(std::string title) { Calls.push_back("SetTitle " + title); }
    void SetLabel(const std::string& label) { Calls.push_back("SetLabel " + label); }
    // The view is copied into a string to be joined, so the entry does not depend on the
    // argument's lifetime.
    void SetTag(std::string_view tag) { Calls.push_back("SetTag " + std::string(tag)); }
    // Returns a value so that a method with a result is registered too; the tests only look at the
    // recorded call.
    int Reset() {
        Calls.push_back("Reset");
        return 1;
    }
    // Being const, it tests registering a const method, and it cannot append to Calls; it sets the
    // mutable flag instead.
    void Describe() const { Described = true; }
    void Fail() { throw std::runtime_error("the button is broken"); }

    std::vector<std::string> Calls;
    mutable bool Described = false;
};

// GoogleTest builds a new fixture for each test, so extra registrations and recorded calls never
// carry over from one test to the next.
class NamedMethodsTest : public ::testing::Test {
protected:
    // Each method is filed under a type name and a method name; its parameter type comes from the
    // member pointer, which is why no argument types are listed here.
    NamedMethodsTest() {
        m_methods.Register("Recorder", "Open", &Recorder::Open);
        m_methods.Register("Recorder", "SetCount", &Recorder::SetCount);
        m_methods.Register("Recorder", "SetScale", &Recorder::SetScale);
        m_methods.Register("Recorder", "SetVisible", &Recorder::SetVisible);
        m_methods.Register("Recorder", "SetTitle", &Recorder::SetTitle);
        m_methods.Register("Recorder", "SetLabel", &Recorder::SetLabel);
        m_methods.Register("Recorder", "SetTag", &Recorder::SetTag);
        m_methods.Register("Recorder", "Reset", &Recorder::Reset);
        m_methods.Register("Recorder", "Describe", &Recorder::Describe);
        m_methods.Register("Recorder", "Fail", &Recorder::Fail);
    }

    /// The message of the `NamedMethodError` that the call throws ("" and a failure when none).
    std::string ErrorOf(std::string_view method, const std::vector<std::string>& args) {
        // Only NamedMethodError is turned into text. Another exception leaves this helper and
        // fails the test through GoogleTest.
        try {
            m_methods.Invoke("Recorder", method, &m_target, args);
        } catch (const NamedMethodError& error) {
            return error.what();
        }
        // The call always uses the fixture's own target, so a call that wrongly succeeds may also
        // show up in its Calls.
        ADD_FAILURE() << method << " threw no NamedMethodError";
        return "";
    }

    NamedMethods m_methods;
    Recorder m_target;
};

TEST_F(NamedMethodsTest, InvokesEachArgumentKindInOrder) {
    m_methods.Invoke("Recorder", "Open", &m_target, {});
    m_methods.Invoke("Recorder", "SetCount", &m_target, {"-12"});
    // A leading plus is accepted but is not part of the value, so the record reads "SetCount 7".
    m_methods.Invoke("Recorder", "SetCount", &m_target, {"+7"});
    m_methods.Invoke("Recorder", "SetScale", &m_target, {"2.5"});
    m_methods.Invoke("Recorder", "SetScale", &m_target, {"-1e-1"});
    // The words true and false are matched without regard to case.
    m_methods.Invoke("Recorder", "SetVisible", &m_target, {"TRUE"});
    m_methods.Invoke("Recorder", "SetVisible", &m_target, {"false"});
    // A comma inside the text does not split it: one element of the list is one argument.
    m_methods.Invoke("Recorder", "SetTitle", &m_target, {"Farm 1,5"});
    // An empty string still counts as one argument, unlike the empty list given to Open.
    m_methods.Invoke("Recorder", "SetLabel", &m_target, {""});
    m_methods.Invoke("Recorder", "SetTag", &m_target, {"tag"});
    m_methods.Invoke("Recorder", "Reset", &m_target, {});
    EXPECT_EQ(m_target.Calls,
              (std::vector<std::string>{"Open", "SetCount -12", "SetCount 7", "SetScale 2.500000",
                                        "SetScale -0.100000", "SetVisible true", "SetVisible false",
                                        "SetTitle Farm 1,5", "SetLabel ", "SetTag tag", "Reset"}));

    // Describe leaves no entry in Calls, so it is checked by its flag, apart from the list above.
    m_methods.Invoke("Recorder", "Describe", &m_target, {});
    EXPECT_TRUE(m_target.Described);
}

TEST_F(NamedMethodsTest, RegisteredCallableGetsTheTargetAndTheRawArguments) {
    std::vector<std::string> seen;
    void* seenTarget = nullptr;
    // A callable registered directly gets the strings unparsed and takes any number of them, so a
    // count check would be its own job. It captures locals by reference, which works because it is
    // invoked only inside this test.
    m_methods.Register("Panel", "Show", [&](void* target, const std::vector<std::string>& args) {
        seenTarget = target;
        seen = args;
    });
    EXPECT_TRUE(m_methods.Contains("Panel", "Show"));
    EXPECT_FALSE(m_methods.Contains("Panel", "Hide"));
    // A lookup needs both names to match: "Show" exists, but only under "Panel".
    EXPECT_FALSE(m_methods.Contains("Recorder", "Show"));
    m_methods.Invoke("Panel", "Show", &m_target, {"a", "b"});
    EXPECT_EQ(seenTarget, &m_target);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

TEST_F(NamedMethodsTest, RegisteringAPairTwiceOrAnEmptyCallableIsAProgrammingError) {
    // These are std::logic_error rather than NamedMethodError, which separates mistakes in
    // registering from bad calls made later.
    EXPECT_THROW(m_methods.Register("Recorder", "Open", &Recorder::Open), std::logic_error);
    // A default-made Method holds nothing to call, and it is refused here instead of when somebody
    // invokes it.
    EXPECT_THROW(m_methods.Register("Recorder", "Nothing", NamedMethods::Method{}), std::logic_error);
    // The same method name on another type is a different method.
    EXPECT_NO_THROW(m_methods.Register("Other", "Open", &Recorder::Open));
}

TEST_F(NamedMethodsTest, UnknownMethodMissingTargetAndWrongCountNameTheMethod) {
    EXPECT_NE(ErrorOf("Close", {}).find("no named method Recorder.Close"), std::string::npos);
    // An unknown type name is reported with the same exception type as an unknown method.
    EXPECT_THROW(m_methods.Invoke("Nobody", "Open", &m_target, {}), NamedMethodError);
    // Written out by hand because ErrorOf always passes a valid target.
    try {
        m_methods.Invoke("Recorder", "Open", nullptr, {});
        ADD_FAILURE() << "a null target was accepted";
    } catch (const NamedMethodError& error) {
        EXPECT_NE(std::string(error.what()).find("Recorder.Open: the target object is missing"),
                  std::string::npos);
    }
    EXPECT_NE(ErrorOf("Open", {"1"}).find("Recorder.Open: named method takes 0 argument(s), got 1"),
              std::string::npos);
    EXPECT_NE(ErrorOf("SetCount", {}).find("Recorder.SetCount: named method takes 1 argument(s), got 0"),
              std::string::npos);
    EXPECT_NE(ErrorOf("SetTitle", {"a", "b"}).find("takes 1 argument(s), got 2"), std::string::npos);
    // Each refusal came before the method ran, so the target recorded nothing.
    EXPECT_TRUE(m_target.Calls.empty());
}

TEST_F(NamedMethodsTest, BadArgumentTextNamesTheTextTheMethodAndTheExpectedType) {
    // Expected is the end of the message, which depends on the parameter type and not on what is
    // wrong with the text.
    struct BadArgument {
        const char* Method;
        const char* Text;
        const char* Expected;
    };
    // The whole text must be one value: "12x" has a tail, " 5" starts with a space and "+-5" has
    // two signs. Range counts as well: 99999999999 does not fit an int, and 1e50 is beyond the
    // largest float, about 3.4e38. Numbers do not stand in for booleans, so "1" is refused by
    // SetVisible.
    const BadArgument cases[] = {
        {"SetCount", "", "an int"},
        {"SetCount", "abc", "an int"},
        {"SetCount", "12x", "an int"},
        {"SetCount", "3.5", "an int"},
        {"SetCount", " 5", "an int"},
        {"SetCount", "+", "an int"},
        {"SetCount", "+-5", "an int"},
        {"SetCount", "99999999999", "an int"},
        {"SetScale", "", "a finite float"},
        {"SetScale", "1,5", "a finite float"},
        {"SetScale", "1.5.2", "a finite float"},
        {"SetScale", "+-1.5", "a finite float"},
        {"SetScale", "nan", "a finite float"},
        {"SetScale", "inf", "a finite float"},
        {"SetScale", "1e50", "a finite float"},
        {"SetVisible", "", "true or false"},
        {"SetVisible", "1", "true or false"},
        {"SetVisible", "yes", "true or false"},
        {"SetVisible", "true ", "true or false"},
    };
    for (const BadArgument& c : cases) {
        // Names the row in any failure below, including one added inside ErrorOf.
        SCOPED_TRACE(std::string(c.Method) + " \"" + c.Text + "\"");
        const std::string message = ErrorOf(c.Method, {c.Text});
        EXPECT_NE(message.find("Recorder." + std::string(c.Method) + ": "), std::string::npos) << message;
        // The quotes are part of the message, so even empty text is visible in it, as "" is not an
        // int.
        EXPECT_NE(message.find("\"" + std::string(c.Text) + "\" is not " + c.Expected), std::string::npos)
            << message;
    }
    // Arguments are converted before the method is called, so a bad one leaves the target
    // untouched.
    EXPECT_TRUE(m_target.Calls.empty());
}

TEST_F(NamedMethodsTest, ParsersAcceptTheInvariantForms) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, and
    // negating that literal would give a wider type.
    EXPECT_EQ(NamedMethods::ParseInt("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(NamedMethods::ParseInt("+0"), 0);
    // These values are exact in binary, so plain equality is enough.
    EXPECT_EQ(NamedMethods::ParseFloat("+1.5"), 1.5f);
    EXPECT_EQ(NamedMethods::ParseFloat("-.25"), -0.25f);
    EXPECT_EQ(NamedMethods::ParseFloat("1e2"), 100.0f);
    EXPECT_TRUE(NamedMethods::ParseBool("True"));
    EXPECT_FALSE(NamedMethods::ParseBool("FALSE"));
    // Outside an invocation the message names only the text.
    try {
        NamedMethods::ParseInt("seven");
        ADD_FAILURE() << "\"seven\" parsed";
    } catch (const NamedMethodError& error) {
        // Comparing the full message proves that no "Type.Method: " prefix is put in front.
        EXPECT_EQ(std::string(error.what()), "named method argument \"seven\" is not an int");
    }
}

TEST_F(NamedMethodsTest, WhatTheMethodThrowsPassesThroughAndLaterErrorsNameTheRightMethod) {
    EXPECT_THROW(m_methods.Invoke("Recorder", "Fail", &m_target, {}), std::runtime_error);
    // A nested call's name does not stick to the outer call's errors.
    m_methods.Register("Recorder", "Chain", [this](void* target, const std::vector<std::string>& args) {
        m_methods.Invoke("Recorder", "Open", target, {});
        NamedMethods::ParseInt(args.front());
    });
    EXPECT_NE(ErrorOf("Chain", {"x"}).find("Recorder.Chain: named method argument \"x\""), std::string::npos);
    // Open had already run when the parse failed, and its effect stays: a failed invocation undoes
    // nothing.
    EXPECT_EQ(m_target.Calls, std::vector<std::string>{"Open"});
    // The failed Chain call must not leave its name behind, or this direct parse would be reported
    // as part of it.
    try {
        NamedMethods::ParseInt("y");
    } catch (const NamedMethodError& error) {
        EXPECT_EQ(std::string(error.what()).find("Recorder."), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace engine
