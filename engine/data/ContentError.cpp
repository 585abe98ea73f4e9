#include "engine/data/ContentError.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {

std::string Compose(const std::string& file, const std::string& pointer, const std::string& message) {
    std::string text = file.empty() ? std::string("<memory>") : file;
    text += pointer.empty() ? ": " : ": at " + pointer + ": ";
    text += message;
    return text;
}

}  // namespace

ContentError::ContentError(std::string file, std::string pointer, std::string message)
    : std::runtime_error(Compose(file, pointer, message)),
      m_file(std::move(file)),
      m_pointer(std::move(pointer)),
      m_message(std::move(message)) {}

std::string DescribeJson(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case Json::value_t::string: {
            std::string text = value.get<std::string>();
            if (text.size() > 40) {
                text = text.substr(0, 37) + "...";
            }
            return "a string \"" + text + "\"";
        }
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "the number " + value.dump();
        case Json::value_t::array:
            return "an array of " + std::to_string(value.size());
        case Json::value_t::object:
            return "an object";
        default:
            return "an unsupported value";
    }
}

std::string EscapePointerKey(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

Json ParseJson(std::string_view text, const std::string& file) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        // The library's text reads "[json.exception.parse_error.101] parse error at line 1, column 5: ...".
        std::string what = error.what();
        const size_t bracket = what.find("] ");
        if (what.rfind("[json.exception", 0) == 0 && bracket != std::string::npos) {
            what = what.substr(bracket + 2);
        }
        throw ContentError(file, "", "not valid JSON: " + what);
    }
}

Json ReadJsonFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ContentError(path, "", "cannot open the file");
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        throw ContentError(path, "", "cannot read the file");
    }
    return ParseJson(text.str(), path);
}

}  // namespace engine
