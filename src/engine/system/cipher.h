#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vf {

/// DES in CBC mode with PKCS7 padding. It keeps the save file from casual edits, nothing more.
/// The strings hold raw bytes.
struct DesCipher {
    using Block = std::array<std::uint8_t, 8>;

    std::string Encrypt(std::string_view plain) const;
    /// Nothing when the length or the padding is wrong, as after a cut or with another key.
    std::optional<std::string> Decrypt(std::string_view ciphertext) const;

    Block key{};
    Block initialVector{};
};

}  // namespace vf
