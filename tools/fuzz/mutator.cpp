/*
 * Makes each input from a copy of a random sample and damages it several times in a row. Damage
 * changes the text in place, so a later blow can also strike what an earlier one put in. All draws
 * come from one generator in sequence: adding or reordering one changes what a seed yields.
 */
#include "fuzz/mutator.h"

#include <string_view>

namespace vf::fuzz {
namespace {

constexpr std::string_view kWords[] = {
    "\"",
    "{",
    "}",
    "[",
    "]",
    ",",
    ":",
    "null",
    "true",
    "\\u0000",
    "\\ud800",
    "\xff",
    "\xf0\x9f",
    "\n",
    " ",
    "=",
    "<",
    ">",
    "</color>",
    "<color=#",
    "<link=\"",
    "</link>",
    "<sprite index=",
    "[[[[[[[[[[[[[[[[",
};
constexpr std::string_view kNumbers[] = {
    "0", "-1", "0.5", "-0", "1e-320", "1e39", "1e308", "1e999", "2147483648", "-2147483649", "99999999999999999999"};
constexpr const char* kDigits = "0123456789";

}  // namespace

std::string Mutator::Next() {
    std::string text = samples_[Below(samples_.size())];
    for (size_t damages = 1 + Below(random_.Chance(70) ? 2 : 12); damages > 0; --damages) Damage(text);
    return text;
}

void Mutator::Damage(std::string& text) {
    // May equal the length, where replace appends and erase removes nothing; this also lets an
    // emptied text be damaged further.
    const size_t at = Below(text.size() + 1);
    const size_t length = 1 + Below(24);
    switch (Below(7)) {
        case 0:
            text.replace(at, 1, 1, static_cast<char>(Below(256)));
            break;
        case 1:
            text.erase(at, random_.Chance(10) ? std::string::npos : length);
            break;
        case 2:
            text.insert(at, text.substr(Below(text.size() + 1), length * 4));
            break;
        case 3:
            text.insert(at, kWords[Below(std::size(kWords))]);
            break;
        // Draws 4, 5 and 6 all land here, so numbers are struck more often than by any other
        // single kind of damage.
        default:
            if (const size_t number = text.find_first_of(kDigits, at); number != std::string::npos) {
                // If the digits run to the end, the search gives npos, and the huge count that
                // results is cut off at the end of the text.
                text.replace(number, text.find_first_not_of(kDigits, number) - number,
                             kNumbers[Below(std::size(kNumbers))]);
            }
    }
}

}  // namespace vf::fuzz
