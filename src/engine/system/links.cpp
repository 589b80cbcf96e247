/*
 * Checks an address for the https prefix and a fixed set of characters, then passes it to the
 * current world's browser function, if one is set.
 */
#include "engine/system/links.h"

#include "engine/scene/world.h"

namespace vf {
namespace {

bool IsWebAddress(std::string_view address) {
    constexpr std::string_view kScheme = "https://";
    constexpr std::string_view kMarks = "-._~:/?#[]@!&+,=%";
    // Takes unsigned char because std::isalnum is undefined for the negative values a plain char
    // can hold.
    const auto isAllowed = [&](unsigned char c) { return std::isalnum(c) || kMarks.find(c) != std::string_view::npos; };
    return address.starts_with(kScheme) && address.size() > kScheme.size() && std::ranges::all_of(address, isAllowed);
}

}  // namespace

void Links::Open(const std::string& address) {
    if (address.empty()) return;
    if (!IsWebAddress(address)) return LogError("Not an https address: ", address);
    if (const auto& browser = World::Current().Get<Links>().browser) browser(address);
}

}  // namespace vf
