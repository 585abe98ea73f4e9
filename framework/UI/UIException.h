// The error of a UI request that cannot be served (a panel class without a template, say).
#pragma once

#include <stdexcept>
#include <string>

namespace Corvane {

class UIController;
class UIElement;

/// Carries only its message; the constructors name where it was raised for the reader of the code.
class UIException : public std::runtime_error {
public:
    UIException(const UIElement& element, const std::string& message) : std::runtime_error(message) {
        (void)element;
    }
    UIException(const UIController& controller, const std::string& message) : std::runtime_error(message) {
        (void)controller;
    }
};

}  // namespace Corvane
