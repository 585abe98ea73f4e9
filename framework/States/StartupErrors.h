// Where the first state's start-up reports the failure that ends the run.
#pragma once

#include <exception>
#include <string>

namespace Corvane {

/// Bound by the executable in the project container: a `PostEntryState` whose entry fails (its asset
/// batch or a loader) reports the error here instead of leaving it unobserved, and the executable stops
/// the run with it. Holds the first error reported; later ones are dropped, as the run ends on the first.
class StartupErrors {
public:
    void Report(std::exception_ptr error) {
        if (!m_first && error) {
            m_first = std::move(error);
        }
    }
    bool HasError() const { return m_first != nullptr; }
    std::exception_ptr First() const { return m_first; }
    /// The first error's message, or empty.
    std::string Message() const {
        if (!m_first) {
            return {};
        }
        try {
            std::rethrow_exception(m_first);
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
            return "an error of an unknown type";
        }
    }

private:
    std::exception_ptr m_first;
};

}  // namespace Corvane
