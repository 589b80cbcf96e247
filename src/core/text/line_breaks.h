#pragma once

#include <string>

namespace vf {

/// Turns each "|n" of a text from data into a line break.
inline std::string WithLineBreaks(std::string text) {
    for (size_t at = text.find("|n"); at != std::string::npos; at = text.find("|n", at)) text.replace(at, 2, "\r\n");
    return text;
}

}  // namespace vf
