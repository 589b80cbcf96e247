#include "engine/system/cipher.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

namespace vf {
namespace {

constexpr std::size_t kBlockSize = DES_BLOCK_SIZE;
/// Below this, a thread costs more than it saves.
constexpr std::size_t kBytesPerThread = std::size_t{1} << 20;
constexpr std::size_t kMostThreads = 8;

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

/// Each block of plain text needs only its own ciphertext and the one before, so a large save is decrypted in pieces
/// side by side. (Encryption chains every block to the last and cannot be shared out.)
void DecryptInPieces(const des_ctx& context, const DesCipher::Block& initialVector, std::string& data) {
    const std::size_t blocks = data.size() / kBlockSize;
    const std::size_t pieces = std::clamp<std::size_t>(data.size() / kBytesPerThread, 1, kMostThreads);
    const std::size_t blocksPerPiece = (blocks + pieces - 1) / pieces;

    // Every piece starts from the ciphertext block before it, which decryption in place would overwrite.
    std::vector<DesCipher::Block> chains(pieces, initialVector);
    for (std::size_t piece = 1; piece < pieces; ++piece) {
        const std::size_t before = std::min(piece * blocksPerPiece, blocks) - 1;
        std::memcpy(chains[piece].data(), data.data() + before * kBlockSize, kBlockSize);
    }
    const auto decryptPiece = [&](std::size_t piece) {
        const std::size_t first = std::min(piece * blocksPerPiece, blocks) * kBlockSize;
        const std::size_t size = std::min(blocksPerPiece * kBlockSize, data.size() - first);
        std::uint8_t* bytes = Bytes(data) + first;
        cbc_decrypt(&context, DecryptBlocks, kBlockSize, chains[piece].data(), size, bytes, bytes);
    };
    {
        std::vector<std::jthread> helpers;
        for (std::size_t piece = 1; piece < pieces; ++piece) helpers.emplace_back(decryptPiece, piece);
        decryptPiece(0);
    }
}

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
    DecryptInPieces(ContextFor(key), initialVector, data);

    const std::size_t padding = static_cast<std::uint8_t>(data.back());
    if (padding == 0 || padding > kBlockSize) return std::nullopt;
    if (!data.ends_with(std::string(padding, data.back()))) return std::nullopt;
    data.resize(data.size() - padding);
    return data;
}

}  // namespace vf
