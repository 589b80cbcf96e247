#include "engine/system/cipher.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

namespace vf {
namespace {

constexpr std::size_t kBlockSize = DES_BLOCK_SIZE;

des_ctx ContextFor(const DesCipher::Block& key) {
    des_ctx context;
    // The result only reports a weak key, which is set all the same.
    des_set_key(&context, key.data());
    return context;
}

void EncryptBlocks(const void* context, std::size_t size, std::uint8_t* to, const std::uint8_t* from) {
    des_encrypt(static_cast<const des_ctx*>(context), size, to, from);
}

void DecryptBlocks(const void* context, std::size_t size, std::uint8_t* to, const std::uint8_t* from) {
    des_decrypt(static_cast<const des_ctx*>(context), size, to, from);
}

std::uint8_t* Bytes(std::string& text) { return reinterpret_cast<std::uint8_t*>(text.data()); }

}  // namespace

std::string DesCipher::Encrypt(std::string_view plain) const {
    const std::size_t padding = kBlockSize - plain.size() % kBlockSize;
    std::string data(plain);
    data.append(padding, static_cast<char>(padding));

    const des_ctx context = ContextFor(key);
    Block chain = initialVector;
    cbc_encrypt(&context, EncryptBlocks, kBlockSize, chain.data(), data.size(), Bytes(data), Bytes(data));
    return data;
}

std::optional<std::string> DesCipher::Decrypt(std::string_view ciphertext) const {
    if (ciphertext.empty() || ciphertext.size() % kBlockSize != 0) return std::nullopt;

    std::string data(ciphertext);
    const des_ctx context = ContextFor(key);
    Block chain = initialVector;
    cbc_decrypt(&context, DecryptBlocks, kBlockSize, chain.data(), data.size(), Bytes(data), Bytes(data));

    const std::size_t padding = static_cast<std::uint8_t>(data.back());
    if (padding == 0 || padding > kBlockSize) return std::nullopt;
    if (!data.ends_with(std::string(padding, data.back()))) return std::nullopt;
    data.resize(data.size() - padding);
    return data;
}

}  // namespace vf
