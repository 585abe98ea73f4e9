// The logging service: level-filtered lines prefixed with the writer's type name in bold colour.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/TypeName.h"
#include "engine/core/SceneObject.h"
#include "framework/Controllers/BaseController.h"
#include "framework/Controllers/LogLevel.h"

namespace Corvane {

/// Writes a line only when every bit of its level is enabled in `m_logLevel`. Warning and Error lines go
/// to the platform's warning and error channels, the rest to the plain one.
class LogController : public BaseController {
public:
    /// The level flags, also reachable as `LogController::LogLevel`.
    using LogLevel = Corvane::LogLevel;
    using ContainerInterfaces = engine::AddInterfaces<BaseController>;

    /// "<b><color=#RRGGBBAA>[text]</color></b>", each channel × 255 cut to a whole byte.
    static std::string BoldText(std::string_view text, const engine::Color& color);
    /// Writes `message` to the platform channel of `logLevel`.
    static void PrintLog(std::string_view message, LogLevel logLevel);

    /// Logs `message` prefixed with the bold, coloured full type name of `logClass`.
    template <class T>
    void Log(std::string_view message, const engine::Color& color, const T& logClass,
             LogLevel logLevel = LogLevel::Info) const {
        LogTyped(message, color, typeid(logClass), nullptr, logLevel);
    }
    /// The same, followed by the text form of `logObject` ("{0} {1} {2}").
    template <class T>
    void Log(std::string_view message, const engine::Color& color, const T& logClass,
             const engine::SceneObject& logObject, LogLevel logLevel = LogLevel::Info) const {
        LogTyped(message, color, typeid(logClass), &logObject, logLevel);
    }

    bool IsEnabled(LogLevel logLevel) const;
    LogLevel Level() const { return m_logLevel; }
    void SetLevel(LogLevel level) { m_logLevel = level; }

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_logLevel", m_logLevel);
    }

private:
    void LogTyped(std::string_view message, const engine::Color& color, const std::type_info& type,
                  const engine::SceneObject* logObject, LogLevel logLevel) const;

    LogLevel m_logLevel = LogLevel::LogAll;
};

}  // namespace Corvane
