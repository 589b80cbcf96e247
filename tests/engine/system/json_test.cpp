#include "engine/system/json.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "engine/base/text.h"

namespace vf {
namespace {

TEST(Json, KeepsKeyOrderAndEveryDigit) {
    const std::string text = R"({"z":[1,0.30000000000000004,1e+300],"a":{"on":true},"m":null})";
    EXPECT_EQ(Json::Parse(text)->Dump(), text);
}

// Saves and preferences written by earlier versions must read back as they were, and be written as they were.
TEST(Json, WritesEveryValueAsItAlwaysHas) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"b":1,"a":2,"b":3})", R"({"b":3,"a":2})"},
        {R"({"k":{"x":1,"x":[1,2]}})", R"({"k":{"x":[1,2]}})"},
        {"[1.0,-0.0,1e-7,123456789012345678,1.5e300,-2.5e-300,0.1,100.0,1e21,1e15,12345.678]",
         "[1.0,-0.0,1e-07,123456789012345678,1.5e+300,-2.5e-300,0.1,100.0,1e+21,1e+15,12345.678]"},
        {R"("t\t n\n r\r b\b f\f q\" s\\ o\/ u\u0001 d\u007f e\u00e9 \ud83d\udca9")",
         "\"t\\t n\\n r\\r b\\b f\\f q\\\" s\\\\ o/ u\\u0001 d\x7f e\xc3\xa9 \xf0\x9f\x92\xa9\""},
        {"18446744073709551615", "1.8446744073709552e+19"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"[[],{},\"\"]", "[[],{},\"\"]"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(Json::Parse(text)->Dump(), written) << text;

    const Json::Object members{{"z", std::string("a \xff\xfe b \xc3")},
                               {"inf", std::numeric_limits<double>::infinity()},
                               {"z", 3},
                               {"nan", std::nan("")}};
    EXPECT_EQ(Json(members).Dump(), "{\"z\":\"a \xef\xbf\xbd\xef\xbf\xbd b \xef\xbf\xbd\",\"inf\":null,\"nan\":null}");
}

TEST(Json, AnIntIsAnyWholeNumberThatFits) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"3", 3},      {"-3.0", -3},       {"2e3", 2000}, {"3.5", {}},
        {"\"3\"", {}}, {"2147483648", {}}, {"true", {}},  {"18446744073709551615", {}}};
    for (const auto& [text, number] : cases) EXPECT_EQ(Json::Parse(text)->AsInt(), number) << text;
}

TEST(Json, RefusesBrokenAndBottomlessText) {
    for (const char* text : {"", "{", "[1,]", "{} {}", "1e999", "{\"a\":1,}"}) EXPECT_FALSE(Json::Parse(text)) << text;
    EXPECT_FALSE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')));
    EXPECT_TRUE(Json::Parse(std::string(60, '[') + std::string(60, ']')));
}

/// Text of an object with that many keys and of a list of as many small objects: the shapes of preferences and of a
/// save.
std::pair<std::string, std::string> ObjectAndList(int size) {
    std::string object = "{";
    std::string list = "[";
    for (int i = 0; i < size; ++i) {
        const std::string comma = i > 0 ? "," : "";
        object += Concat(comma, "\"key_", i, "\":", i);
        list += Concat(comma, "{\"id\":\"entry_", i, "\",\"value\":", i * 0.5, "}");
    }
    return {object + "}", list + "]"};
}

double SecondsToReadAndWrite(const std::pair<std::string, std::string>& texts) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Json::Parse(texts.first)->Dump(), texts.first);
    EXPECT_EQ(Json::Parse(texts.second)->Dump(), texts.second);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(Json, TakesTimeInProportionToTheNumberOfKeys) {
    const auto few = ObjectAndList(8000);
    const auto many = ObjectAndList(64000);
    // The best of five, taken in turns so that a busy machine slows both alike.
    double fewSeconds = std::numeric_limits<double>::infinity();
    double manySeconds = fewSeconds;
    for (int attempt = 0; attempt < 5; ++attempt) {
        fewSeconds = std::min(fewSeconds, SecondsToReadAndWrite(few));
        manySeconds = std::min(manySeconds, SecondsToReadAndWrite(many));
    }
    // Eight times the keys: the square of that would be 64 times the time.
    EXPECT_LT(manySeconds, 24 * fewSeconds) << fewSeconds << " s for 8,000 keys, " << manySeconds << " s for 64,000";
}

}  // namespace
}  // namespace vf
