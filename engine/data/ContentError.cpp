#include "engine/data/ContentError.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <unordered_set>
#include <vector>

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

namespace {

/// Containers nested deeper than this refuse the document: reading, copying and printing a document
/// walk it recursively, and no content or save needs more than a few dozen levels.
constexpr size_t MaxJsonDepth = 256;

/// Watches the parse for what the JSON grammar allows but content must not hold: a key given twice in
/// one object (the parser would keep the last one silently) and nesting deep enough to exhaust the
/// stack later. Keeps the JSON pointer of the value being parsed, for the message.
class ParseGuard {
public:
    explicit ParseGuard(const std::string& file) : m_file(file) {}

    bool operator()(int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                NextElement();
                if (m_frames.size() >= MaxJsonDepth) {
                    throw ContentError(m_file, Pointer(),
                                       "nested deeper than " + std::to_string(MaxJsonDepth) + " levels");
                }
                m_frames.push_back({event == Json::parse_event_t::object_start, {}, {}, -1});
                break;
            case Json::parse_event_t::key: {
                Frame& frame = m_frames.back();
                frame.Key = parsed.get<std::string>();
                if (!frame.Keys.insert(frame.Key).second) {
                    throw ContentError(m_file, Pointer(),
                                       "duplicate key \"" + frame.Key + "\" in one object");
                }
                break;
            }
            case Json::parse_event_t::value:
                NextElement();
                break;
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                m_frames.pop_back();
                break;
        }
        return true;
    }

    /// The pointer of the value the parser is reading now, before it is reported: in an array, the
    /// element after the last one seen.
    std::string PendingPointer() const {
        if (m_frames.empty() || m_frames.back().IsObject) {
            return Pointer();
        }
        std::string pointer;
        for (size_t i = 0; i + 1 < m_frames.size(); ++i) {
            const Frame& frame = m_frames[i];
            pointer += '/';
            pointer += frame.IsObject ? EscapePointerKey(frame.Key) : std::to_string(frame.Index);
        }
        return pointer + '/' + std::to_string(m_frames.back().Index + 1);
    }

private:
    struct Frame {
        bool IsObject;
        std::unordered_set<std::string> Keys;
        std::string Key;
        long long Index;
    };

    void NextElement() {
        if (!m_frames.empty() && !m_frames.back().IsObject) {
            ++m_frames.back().Index;
        }
    }

    std::string Pointer() const {
        std::string pointer;
        for (const Frame& frame : m_frames) {
            pointer += '/';
            pointer += frame.IsObject ? EscapePointerKey(frame.Key) : std::to_string(frame.Index);
        }
        return pointer;
    }

    const std::string& m_file;
    std::vector<Frame> m_frames;
};

}  // namespace

Json ParseJson(std::string_view text, const std::string& file) {
    // The library's texts read "[json.exception.parse_error.101] parse error at line 1, column 5: ...".
    auto withoutTag = [](std::string what) {
        const size_t bracket = what.find("] ");
        if (what.rfind("[json.exception", 0) == 0 && bracket != std::string::npos) {
            what = what.substr(bracket + 2);
        }
        return what;
    };
    ParseGuard guard(file);
    try {
        return Json::parse(text.begin(), text.end(), std::ref(guard));
    } catch (const Json::parse_error& error) {
        throw ContentError(file, "", "not valid JSON: " + withoutTag(error.what()));
    } catch (const Json::out_of_range& error) {
        // A number too large for a double ("1e999"): refused at the value it stands for.
        throw ContentError(file, guard.PendingPointer(), withoutTag(error.what()));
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
