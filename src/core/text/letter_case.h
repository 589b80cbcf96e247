/*
 * Changes case one byte at a time by the C locale, so a letter of several bytes is not converted
 * as a whole.
 */
#pragma once

#include <cctype>
#include <string>

namespace vf {

inline std::string UpperCase(std::string text) {
    // The C function does not accept negative characters, hence the unsigned cast.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

inline std::string LowerCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace vf
