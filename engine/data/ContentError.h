// The error a refused content or save file raises: its path, the JSON location and what was expected.
#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

/// The JSON document type of content and saves; objects keep the order their keys were written in.
using Json = nlohmann::ordered_json;

/// A file refused while reading: `File` (as given to the reader), `Pointer` (a JSON pointer such as
/// "/objects/3/components/0/m_speed"; empty for the whole document) and `Message` (what was expected).
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string pointer, std::string message);

    const std::string& File() const { return m_file; }
    const std::string& Pointer() const { return m_pointer; }
    const std::string& Message() const { return m_message; }

private:
    std::string m_file;
    std::string m_pointer;
    std::string m_message;
};

/// A short description of a JSON value for messages: "a string \"abc\"", "an array of 3", "null".
std::string DescribeJson(const Json& value);

/// Escapes one key for use in a JSON pointer ("~" becomes "~0", "/" becomes "~1").
std::string EscapePointerKey(std::string_view key);

/// Parses JSON text; a syntax error is a `ContentError` naming `file` and the line and column. A key
/// given twice in one object, or containers nested more than 256 deep, are refused at their pointer.
Json ParseJson(std::string_view text, const std::string& file);

/// Reads and parses a JSON file; an unreadable file or a syntax error is a `ContentError`.
Json ReadJsonFile(const std::string& path);

}  // namespace engine
