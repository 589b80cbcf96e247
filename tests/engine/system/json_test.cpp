#include "engine/system/json.h"

#include <gtest/gtest.h>

namespace vf {
namespace {

TEST(Json, KeepsKeyOrderAndEveryDigit) {
    const std::string text = R"({"z":[1,0.30000000000000004,1e+300],"a":{"on":true},"m":null})";
    EXPECT_EQ(Json::Parse(text)->Dump(), text);
}

TEST(Json, AnIntIsAnyWholeNumberThatFits) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"3", 3},      {"-3.0", -3},       {"2e3", 2000}, {"3.5", {}},
        {"\"3\"", {}}, {"2147483648", {}}, {"true", {}},  {"18446744073709551615", {}}};
    for (const auto& [text, number] : cases) EXPECT_EQ(Json::Parse(text)->AsInt(), number) << text;
}

TEST(Json, RefusesBrokenAndBottomlessText) {
    for (const char* text : {"", "{", "[1,]", "{} {}", "1e999"}) EXPECT_FALSE(Json::Parse(text));
    EXPECT_FALSE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')));
}

}  // namespace
}  // namespace vf
