// Field lists read from content JSON, written and read back as saves, printed; malformed values refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "engine/base/OrderedMap.h"
#include "engine/data/Fields.h"

// Named (not anonymous) namespaces: the registry shows types by their names.
namespace engine::fieldtests {

// Pear jumps to 5 and Plum follows at 6, so a value can't be mistaken for a position in the list:
// the number 5 in JSON must read as Pear, although Pear is second.
enum class Fruit { Apple, Pear = 5, Plum };
// This lets the enum be written and read by name. An enum without such a line, like Unnamed below,
// takes numbers only and refuses even its own enumerator names.
QUELLAR_ENUM_NAMES(Fruit, Apple, Pear, Plum)

enum class Unnamed { Zero, One };

struct Saucer {
    enum Flag { Fly = 1, Sink = 2, Fight = 4 };  // a plain enum nested in a class, with explicit values
};
// The names are listed without their class, so JSON says "Sink" and not "Saucer::Sink".
QUELLAR_ENUM_NAMES(Saucer::Flag, Fly, Sink, Fight)

struct Shape {
    // Shapes are held and deleted through unique_ptr<Shape>, which needs a virtual destructor. It
    // also makes the type polymorphic, which the dynamic_cast checks in the tests rely on.
    virtual ~Shape() = default;
    float Size = 1.0f;
    // One field list serves reading, writing and printing, because the visitor decides what to do
    // with each name and reference. A member template can't be virtual, so a Shape pointer alone
    // can't reach the list of the derived type; the registry has to supply it.
    template <class V>
    void VisitFields(V& v) {
        v("Size", Size);
    }
};
struct Circle : Shape {
    float Radius = 0.0f;
    template <class V>
    void VisitFields(V& v) {
        // The base list is visited explicitly and first. Without this call "Size" would be an
        // unknown field of Circle, and printing would no longer give Size before Radius.
        Shape::VisitFields(v);
        v("Radius", Radius);
    }
};
struct Square : Shape {
    int Corners = 4;
    template <class V>
    void VisitFields(V& v) {
        Shape::VisitFields(v);
        v("Corners", Corners);
    }
};

struct Inner {
    int Amount = 0;
    Fruit Kind = Fruit::Apple;
    template <class V>
    void VisitFields(V& v) {
        v("Amount", Amount);
        v("Kind", Kind);
    }
    // Memberwise equality lets whole vectors of records be compared with EXPECT_EQ.
    friend bool operator==(const Inner&, const Inner&) = default;
};

// Holds one member for each kind of value the field code supports. The unique_ptr members make it
// move-only, and it has no equality of its own, so the tests compare single members or the written
// documents.
struct Everything {
    int m_int = 0;
    int64_t m_big = 0;
    // uint8_t is a character type in C++, so it has to be handled explicitly as a number from 0 to
    // 255 and not as text.
    uint8_t m_byte = 0;
    float m_float = 0;
    double m_double = 0;
    bool m_flag = false;
    std::string m_name;
    Fruit m_fruit = Fruit::Apple;
    Unnamed m_unnamed = Unnamed::Zero;
    glm::vec2 m_v2{0};
    glm::vec3 m_v3{0};
    glm::vec4 m_v4{0};
    glm::ivec2 m_cell{0};
    // glm's constructor takes w first, so this is the identity rotation.
    glm::quat m_rotation{1, 0, 0, 0};
    Color m_color;
    std::vector<int> m_list;
    // std::vector<bool> packs its elements and hands out proxies, not bool references, so code
    // that reads an element in place through a reference doesn't work for it.
    std::vector<bool> m_bits;
    std::vector<Inner> m_records;
    // An OrderedMap keeps the order of insertion, while the std::map below sorts by key. The tests
    // check the order only here.
    OrderedMap<std::string, int> m_byName;
    OrderedMap<Fruit, float> m_byFruit;
    // JSON object keys are text, so integer keys are parsed from strings such as "-2", and a key
    // such as "1x" is refused.
    std::map<int, std::string> m_byNumber;
    std::set<std::string> m_tags;
    // JSON null stands for the empty optional; a contained 0 is a different value and must stay
    // one.
    std::optional<int> m_maybe;
    std::optional<Inner> m_maybeInner;
    Inner m_inner;
    // The concrete class is chosen by "$type" in the JSON object, and null gives an empty pointer.
    std::unique_ptr<Shape> m_shape;
    std::vector<std::unique_ptr<Shape>> m_shapes;

    template <class V>
    void VisitFields(V& v) {
        // The string is the key in the file and the segment in error pointers; the member's own
        // name plays no part. Changing a string makes existing saves lose that value silently,
        // since saves skip fields they don't know.
        v("m_int", m_int);
        v("m_big", m_big);
        v("m_byte", m_byte);
        v("m_float", m_float);
        v("m_double", m_double);
        v("m_flag", m_flag);
        v("m_name", m_name);
        v("m_fruit", m_fruit);
        v("m_unnamed", m_unnamed);
        v("m_v2", m_v2);
        v("m_v3", m_v3);
        v("m_v4", m_v4);
        v("m_cell", m_cell);
        v("m_rotation", m_rotation);
        v("m_color", m_color);
        v("m_list", m_list);
        v("m_bits", m_bits);
        v("m_records", m_records);
        v("m_byName", m_byName);
        v("m_byFruit", m_byFruit);
        v("m_byNumber", m_byNumber);
        v("m_tags", m_tags);
        v("m_maybe", m_maybe);
        v("m_maybeInner", m_maybeInner);
        v("m_inner", m_inner);
        v("m_shape", m_shape);
        v("m_shapes", m_shapes);
    }
};

}  // namespace engine::fieldtests

namespace engine {
namespace {

using namespace fieldtests;

// Supplies the type registry that polymorphic pointers need. Without it a "$type" name could not
// be turned into an object.
class FieldsTest : public ::testing::Test {
protected:
    FieldsTest() {
        m_types.Register<Circle, Shape>();
        m_types.Register<Square, Shape>();
        // Registered without Shape as its base, so that "$type": "Inner" in a Shape field is a
        // known type of the wrong family, which gives a different error from an unknown name.
        m_types.Register<Inner>();
    }

    // Reads by the strict rules for content: an unknown field is an error here. The file name is
    // passed to the parser and to the context, so that syntax errors and errors in a field both
    // report it.
    void Read(const std::string& text, Everything& out) {
        ReadContext context;
        context.File = "test.json";
        context.Types = &m_types;
        ReadValue(ParseJson(text, "test.json"), out, context);
    }

    TypeRegistry m_types;
};

// Fields left out of the JSON keep the values they had, so the empty record {} ends as Amount 0
// and Kind Apple. Enums appear here both by name and by number.
TEST_F(FieldsTest, ReadsAuthoredContentWithNamesHexColoursAndEulerRotations) {
    Everything e;
    Read(R"({
        "m_int": -7, "m_big": 9000000000, "m_byte": 255, "m_float": 0.25, "m_double": 1e-9, "m_flag": true,
        "m_name": "Cow", "m_fruit": "Plum", "m_unnamed": 1, "m_v2": [1, 2], "m_v3": [1, 2, 3],
        "m_v4": [1, 2, 3, 4], "m_cell": [-3, 4], "m_rotation": [0, 90, 0], "m_color": "#FF800040",
        "m_list": [3, 1, 2], "m_bits": [true, false], "m_records": [{"Amount": 2, "Kind": 5}, {}],
        "m_byName": {"zeta": 1, "alpha": 2, "mid": 3}, "m_byFruit": {"Plum": 0.5, "Apple": 1.5},
        "m_byNumber": {"10": "ten", "-2": "minus two"}, "m_tags": ["b", "a"], "m_maybe": null,
        "m_maybeInner": {"Amount": 9}, "m_inner": {"Kind": "Pear"},
        "m_shape": {"$type": "Circle", "Size": 2, "Radius": 0.5},
        "m_shapes": [{"$type": "Square"}, null, {"$type": "engine::fieldtests::Circle"}]
    })",
         e);
    EXPECT_EQ(e.m_int, -7);
    EXPECT_EQ(e.m_big, 9000000000LL);
    EXPECT_EQ(e.m_byte, 255);
    EXPECT_FLOAT_EQ(e.m_float, 0.25f);
    EXPECT_TRUE(e.m_flag);
    EXPECT_EQ(e.m_fruit, Fruit::Plum);
    EXPECT_EQ(e.m_unnamed, Unnamed::One);
    EXPECT_EQ(e.m_v3, glm::vec3(1, 2, 3));
    EXPECT_EQ(e.m_cell, glm::ivec2(-3, 4));
    // Three numbers are Euler angles in degrees. Turning a vector and comparing with a tolerance
    // avoids depending on the sign of the quaternion or on rounding in the trigonometry.
    const glm::vec3 forward = e.m_rotation * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);  // yaw 90 degrees turns forward to +X
    EXPECT_FLOAT_EQ(e.m_color.r, 1.0f);
    // The hex digits are red, green, blue, alpha: in #FF800040 the green byte 80 is 128 and the
    // alpha byte 40 is 64, each divided by 255.
    EXPECT_FLOAT_EQ(e.m_color.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(e.m_color.a, 64.0f / 255.0f);
    EXPECT_EQ(e.m_list, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(e.m_records, (std::vector<Inner>{{2, Fruit::Pear}, {0, Fruit::Apple}}));
    // The order of an ordered map is the file's order, not the keys' order.
    std::vector<std::string> keys;
    for (const auto& [key, value] : e.m_byName) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    // Plum stands first in the file although its value 6 is greater than Apple's 0, so enum keys
    // keep the file's order too.
    EXPECT_EQ(e.m_byFruit.begin()->first, Fruit::Plum);
    EXPECT_EQ(e.m_byNumber.at(-2), "minus two");
    EXPECT_FALSE(e.m_maybe.has_value());
    ASSERT_TRUE(e.m_maybeInner.has_value());
    EXPECT_EQ(e.m_maybeInner->Amount, 9);
    EXPECT_EQ(e.m_inner.Kind, Fruit::Pear);
    auto* circle = dynamic_cast<Circle*>(e.m_shape.get());
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->Size, 2.0f);
    EXPECT_FLOAT_EQ(circle->Radius, 0.5f);
    // A null entry keeps its place in the list, so the Circle after it stays at index 2.
    ASSERT_EQ(e.m_shapes.size(), 3u);
    EXPECT_NE(dynamic_cast<Square*>(e.m_shapes[0].get()), nullptr);
    EXPECT_EQ(e.m_shapes[1], nullptr);
    EXPECT_NE(dynamic_cast<Circle*>(e.m_shapes[2].get()), nullptr);  // by the full name too
}

// The values are chosen to be hard to carry through text: quotes in a string, fractions without an
// exact binary form, numbers beyond 32 bits, an enum value without a name and a null pointer in a
// list.
TEST_F(FieldsTest, WrittenRecordReadsBackToTheSameValuesAndTheSameText) {
    Everything e;
    e.m_int = 42;
    e.m_big = -5000000000LL;
    e.m_byte = 7;
    e.m_float = 0.1f;
    e.m_double = 1.0 / 3.0;
    e.m_flag = true;
    e.m_name = "Saucer \"one\"";
    e.m_fruit = Fruit::Pear;
    e.m_unnamed = Unnamed::One;
    e.m_v2 = {0.5f, -1};
    e.m_v3 = {1, 2, 3};
    e.m_v4 = {4, 3, 2, 1};
    e.m_cell = {9, -9};
    e.m_rotation = glm::normalize(glm::quat(0.9f, 0.1f, 0.3f, -0.2f));
    e.m_color = {0.2f, 0.4f, 0.6f, 0.8f};
    e.m_list = {5, 4};
    e.m_bits = {false, true, true};
    e.m_records = {{1, Fruit::Plum}};
    // Inserted in reverse alphabetical order, so that sorting would be a visible change of order.
    e.m_byName.insert_or_assign("b", 2);
    e.m_byName.insert_or_assign("a", 1);
    e.m_byFruit.insert_or_assign(Fruit::Plum, 3.5f);
    e.m_byFruit.insert_or_assign(static_cast<Fruit>(99), 1.0f);  // a value without a name stays a number
    e.m_byNumber = {{3, "three"}, {-1, "minus"}};
    e.m_tags = {"x", "y"};
    // Zero is set on purpose: a writer that tested the value and not its presence would turn it
    // into null.
    e.m_maybe = 0;
    e.m_inner = {8, Fruit::Pear};
    auto square = std::make_unique<Square>();
    square->Corners = 6;
    e.m_shape = std::move(square);
    e.m_shapes.push_back(std::make_unique<Circle>());
    e.m_shapes.push_back(nullptr);

    const Json written = WriteRecord(e, &m_types);
    EXPECT_EQ(written["m_fruit"], "Pear");
    // The shortest text that restores the float is wanted. Widening 0.1f to double first would
    // print 0.10000000149011612 and clutter the saves.
    EXPECT_EQ(written["m_float"].dump(), "0.1");
    EXPECT_EQ(written["m_shape"]["$type"], "Square");
    // Insertion order again: sorted keys would put "99" before "Plum", as digits come before
    // letters.
    EXPECT_EQ(written["m_byFruit"].dump(), R"({"Plum":3.5,"99":1.0})");

    Everything back;
    // The document passes through indented text and the parser, not straight from one Json object
    // to the other, so digits lost in printing would show up in the exact comparisons below.
    ReadRecord(ParseJson(written.dump(2), "save.json"), back, "save.json", &m_types);
    EXPECT_EQ(back.m_int, 42);
    EXPECT_EQ(back.m_big, -5000000000LL);
    EXPECT_EQ(back.m_float, 0.1f);
    EXPECT_EQ(back.m_double, 1.0 / 3.0);
    EXPECT_EQ(back.m_name, e.m_name);
    // Compared without a tolerance: the rotation must come back bit for bit equal in value, or
    // saving repeatedly would make it drift.
    EXPECT_EQ(back.m_rotation, e.m_rotation);
    EXPECT_EQ(back.m_color, e.m_color);
    EXPECT_EQ(back.m_bits, e.m_bits);
    EXPECT_EQ(back.m_records, e.m_records);
    EXPECT_EQ(back.m_byFruit.at(static_cast<Fruit>(99)), 1.0f);
    EXPECT_EQ(back.m_byNumber, e.m_byNumber);
    EXPECT_EQ(back.m_tags, e.m_tags);
    // An empty optional never equals 0, so this also proves that the value is present.
    EXPECT_EQ(back.m_maybe, 0);
    EXPECT_FALSE(back.m_maybeInner.has_value());
    // The cast to a reference throws std::bad_cast if the wrong shape was built, which fails the
    // test.
    EXPECT_EQ(dynamic_cast<Square&>(*back.m_shape).Corners, 6);
    // Everything that was written is read: a second write gives the same document.
    EXPECT_EQ(WriteRecord(back, &m_types), written);
}

// The unsigned 64-bit base allows values above the range of int64_t. The greatest,
// 18446744073709551615, would become -1 if it passed through a signed number.
enum class Wide : uint64_t { Small = 1 };

// Collects the field types whose extreme values have no plain JSON number or lie at the limit of
// their integer type.
struct SaveEdges {
    float m_best = 0;
    double m_record = 0;
    float m_missing = 0;
    Color m_tint;
    int64_t m_low = 0;
    uint64_t m_high = 0;
    Wide m_wide = Wide::Small;
    std::map<Wide, int> m_byWide;

    template <class V>
    void VisitFields(V& v) {
        v("m_best", m_best);
        v("m_record", m_record);
        v("m_missing", m_missing);
        v("m_tint", m_tint);
        v("m_low", m_low);
        v("m_high", m_high);
        v("m_wide", m_wide);
        v("m_byWide", m_byWide);
    }
};

TEST_F(FieldsTest, SavesKeepValuesAtTheEdgesOfTheirTypes) {
    // JSON has no number for an infinity or a NaN (they would be written as null and the save refused),
    // and a wide unsigned enum must not come back through a signed number.
    SaveEdges e;
    e.m_best = std::numeric_limits<float>::infinity();
    e.m_record = -std::numeric_limits<double>::infinity();
    e.m_missing = std::numeric_limits<float>::quiet_NaN();
    // Only one channel is infinite, so the colour has to handle each channel separately and not
    // just the colour as a whole.
    e.m_tint = {1.0f, std::numeric_limits<float>::infinity(), 0.0f, 1.0f};
    e.m_low = std::numeric_limits<int64_t>::min();
    e.m_high = std::numeric_limits<uint64_t>::max();
    e.m_wide = static_cast<Wide>(std::numeric_limits<uint64_t>::max());
    // The same large value as a map key takes another path, since keys are written as strings and
    // parsed back from them.
    e.m_byWide = {{static_cast<Wide>(std::numeric_limits<uint64_t>::max()), 1}};

    SaveEdges back;
    // No registry is passed because this record holds no polymorphic pointers.
    ReadRecord(ParseJson(WriteRecord(e).dump(2), "save.json"), back, "save.json");
    EXPECT_EQ(back.m_best, e.m_best);
    EXPECT_EQ(back.m_record, e.m_record);
    // NaN is not equal to itself, so EXPECT_EQ could not succeed here.
    EXPECT_TRUE(std::isnan(back.m_missing));
    EXPECT_EQ(back.m_tint.g, e.m_tint.g);
    EXPECT_EQ(back.m_low, e.m_low);
    EXPECT_EQ(back.m_high, e.m_high);
    EXPECT_EQ(back.m_wide, e.m_wide);
    EXPECT_EQ(back.m_byWide, e.m_byWide);

    // Content still takes numbers only.
    EXPECT_THROW(ReadRecord(ParseJson(R"({"m_best": "Infinity"})", "c"), back, "c.json", nullptr, true),
                 ContentError);
}

// The last argument of ReadRecord selects the strict content rules. By default an unknown field is
// skipped, so an old save still loads after a field is removed, while a misspelt name in content
// is reported.
TEST_F(FieldsTest, SavesIgnoreFieldsTheyNoLongerHaveButContentRefusesThem) {
    Inner inner;
    ReadRecord(ParseJson(R"({"Amount": 3, "Removed": 1})", "s"), inner, "s.save");
    EXPECT_EQ(inner.Amount, 3);
    EXPECT_THROW(ReadRecord(ParseJson(R"({"Removed": 1})", "s"), inner, "c.json", nullptr, true),
                 ContentError);
}

// The root is an array here: ReadRecord and WriteRecord take any supported value, not only types
// with a field list. The number 4 reads as Fight and is written back by its name.
TEST_F(FieldsTest, NestedEnumsWithExplicitValuesReadByNameAndNumber) {
    std::vector<Saucer::Flag> flags;
    ReadRecord(ParseJson(R"(["Sink", 4, "Fly"])", "f"), flags, "f");
    EXPECT_EQ(flags, (std::vector<Saucer::Flag>{Saucer::Sink, Saucer::Fight, Saucer::Fly}));
    EXPECT_EQ(WriteRecord(flags).dump(), R"(["Sink","Fight","Fly"])");
}

// Printed text is not JSON: field names stand without quotes, while strings and enum names keep
// theirs.
TEST_F(FieldsTest, PrintsFieldsByName) {
    Inner inner{3, Fruit::Plum};
    EXPECT_EQ(PrintValue(inner), R"({Amount: 3, Kind: "Plum"})");
    std::vector<std::unique_ptr<Shape>> shapes;
    shapes.push_back(std::make_unique<Circle>());
    // For a polymorphic element the registry supplies the concrete type's name, printed before the
    // brace; a plain record such as Inner prints without one.
    EXPECT_EQ(PrintValue(shapes, &m_types), "[Circle{Size: 1.0, Radius: 0.0}]");
}

// One row of the table: the JSON to read, the exact pointer the error must carry, and a fragment
// its message must contain.
struct MalformedCase {
    const char* Text;
    // A JSON pointer: "" means the whole document, array elements go by index, and a slash inside
    // a key is written ~1, so the key "a/b" becomes "a~1b".
    const char* Pointer;
    const char* Message;
};

TEST(ParseJsonTest, RefusesNestingDeeperThanContentNeedsAtItsPointer) {
    // Builds arrays nested in each other: 3 levels give "[[[]]]".
    auto nested = [](int levels) {
        return std::string(static_cast<size_t>(levels), '[') + std::string(static_cast<size_t>(levels), ']');
    };
    // 256 is the greatest depth accepted, so this fixes the limit from below.
    EXPECT_NO_THROW(ParseJson(nested(256), "deep.json"));
    try {
        // Far beyond the limit, so the parser must stop at the first level too many; descending
        // recursively through the whole text could exhaust the stack.
        ParseJson(nested(100000), "deep.json");
        FAIL() << "accepted 100000 levels";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), "deep.json");
        std::string pointer;
        // The 257th array is the first refused. It lies inside 256 others, each time as element 0,
        // hence 256 segments.
        for (int i = 0; i < 256; ++i) {
            pointer += "/0";
        }
        EXPECT_EQ(error.Pointer(), pointer);
        EXPECT_NE(error.Message().find("nested deeper than 256 levels"), std::string::npos);
    }
}

// Adds the table parameter to FieldsTest, so each row gets a fresh fixture with its own registry
// and the same strict Read.
class MalformedFields : public FieldsTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedFields, AreRefusedWithFileLocationAndWhatWasExpected) {
    const MalformedCase& c = GetParam();
    Everything e;
    try {
        Read(c.Text, e);
        FAIL() << "accepted " << c.Text;
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), "test.json");
        // The pointer must match in full, but the message only in part, so wording around the
        // fragment may change freely.
        EXPECT_EQ(error.Pointer(), c.Pointer) << error.what();
        EXPECT_NE(error.Message().find(c.Message), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("test.json"), std::string::npos);
    }
}

// Some rows differ by small steps. 1e300 fits a double but not a float, so the field refuses it;
// 1e999 fits neither and is an overflow in parsing, still reported at its field. "Pear" and "5"
// are the same Fruit, hence a duplicate key although the texts differ. A repeated key is refused
// even when both values are equal. Four zeros for a rotation are read as a quaternion, which has
// no direction to normalize.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedFields,
    ::testing::Values(
        MalformedCase{R"({"m_int": "3"})", "/m_int", "expected an integer, got a string \"3\""},
        MalformedCase{R"({"m_int": 3.5})", "/m_int", "expected an integer, got the number 3.5"},
        MalformedCase{R"({"m_int": 3000000000})", "/m_int",
                      "expected an integer from -2147483648 to 2147483647"},
        MalformedCase{R"({"m_byte": -1})", "/m_byte", "expected an integer from 0 to 255"},
        MalformedCase{R"({"m_float": 1e300})", "/m_float", "within the range of a float"},
        MalformedCase{R"({"m_float": 1e999})", "/m_float", "number overflow parsing '1e999'"},
        MalformedCase{R"({"m_v2": [1, -1e999]})", "/m_v2/1", "number overflow parsing '-1e999'"},
        MalformedCase{R"({"m_records": [{"Amount": 1}, {"Amount": 2e400}]})", "/m_records/1/Amount",
                      "number overflow"},
        MalformedCase{R"({"m_flag": 1})", "/m_flag", "expected true or false"},
        MalformedCase{R"({"m_fruit": "Banana"})", "/m_fruit", "expected one of Apple, Pear, Plum (Fruit)"},
        MalformedCase{R"({"m_unnamed": "One"})", "/m_unnamed", "expected a number (Unnamed has no names)"},
        MalformedCase{R"({"m_records": [{"Amount": 1}, {"Amount": true}]})", "/m_records/1/Amount",
                      "expected an integer, got true"},
        MalformedCase{R"({"m_v3": [1, 2]})", "/m_v3", "expected an array of 3 numbers"},
        MalformedCase{R"({"m_v2": [1, "2"]})", "/m_v2/1", "expected a number"},
        MalformedCase{R"({"m_rotation": [0, 0, 0, 0]})", "/m_rotation", "zero quaternion"},
        MalformedCase{R"({"m_color": "#12345"})", "/m_color", "expected a colour"},
        MalformedCase{R"({"m_color": "#GG0000"})", "/m_color", "expected a colour"},
        MalformedCase{R"({"m_color": [1e300, 0, 0]})", "/m_color", "expected a colour"},
        MalformedCase{R"({"m_list": {"0": 1}})", "/m_list", "expected an array, got an object"},
        MalformedCase{R"({"m_byFruit": {"Banana": 1}})", "/m_byFruit/Banana",
                      "a key naming one of Apple, Pear"},
        MalformedCase{R"({"m_byFruit": {"Pear": 1, "5": 2}})", "/m_byFruit/5", "duplicate key"},
        MalformedCase{R"({"m_byNumber": {"1x": "a"}})", "/m_byNumber/1x", "expected an integer key"},
        MalformedCase{R"({"m_byName": {"a/b": "x"}})", "/m_byName/a~1b", "expected an integer"},
        MalformedCase{R"({"m_tags": ["a", "a"]})", "/m_tags/1", "duplicate entry"},
        MalformedCase{R"({"m_shape": {"Radius": 1}})", "/m_shape", "expected \"$type\""},
        MalformedCase{R"({"m_shape": {"$type": "Triangle"}})", "/m_shape/$type", "unknown type 'Triangle'"},
        MalformedCase{R"({"m_shape": {"$type": "Inner"}})", "/m_shape/$type",
                      "expected a type derived from Shape"},
        MalformedCase{R"({"m_shapes": [{"$type": "Circle", "Radius": "big"}]})", "/m_shapes/0/Radius",
                      "expected a number"},
        MalformedCase{R"({"m_shapes": [{"$type": "Circle", "Corners": 3}]})", "/m_shapes/0/Corners",
                      "unknown field 'Corners' of Circle"},
        MalformedCase{R"({"m_speed": 1})", "/m_speed", "unknown field 'm_speed' of Everything"},
        MalformedCase{R"({"m_inner": {"Amout": 2}})", "/m_inner/Amout", "(fields: Amount, Kind)"},
        MalformedCase{R"({"m_maybeInner": 3})", "/m_maybeInner", "expected an object (Inner)"},
        MalformedCase{R"([1])", "", "expected an object (Everything), got an array of 1"},
        MalformedCase{R"({"m_name": 1)", "", "not valid JSON"},
        MalformedCase{R"({"m_int": 1, "m_int": 2})", "/m_int", "duplicate key \"m_int\""},
        MalformedCase{R"({"m_byName": {"a/b": 1, "a/b": 2}})", "/m_byName/a~1b", "duplicate key"},
        MalformedCase{R"({"m_records": [{}, {"Amount": 1, "Amount": 1}]})", "/m_records/1/Amount",
                      "duplicate key"}));

}  // namespace
}  // namespace engine
