#include "engine/system/cipher.h"

#include <gtest/gtest.h>

namespace vf {
namespace {

// A large save is decrypted in pieces side by side; every size must come back whole, whatever the split.
TEST(Cipher, LargeTextsOfEveryLengthComeBackWhole) {
    const DesCipher cipher{.key = {'V', 'o', 'l', 't', 'F', 'i', 's', 't'}, .initialVector = {1, 2, 3, 4, 5, 6, 7, 8}};
    for (const size_t size : {size_t{0}, size_t{7}, size_t{8}, (size_t{3} << 20) - 1, (size_t{9} << 20) + 5}) {
        std::string plain(size, '\0');
        for (size_t i = 0; i < size; ++i) plain[i] = static_cast<char>(i * 7919 % 251);
        EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(plain)), plain) << size;
    }
}

}  // namespace
}  // namespace vf
