/*
 * Turns text into Base64 of an IV and its ciphertext, and back. Encrypt draws a new IV, RunCipher
 * derives the key from the password and that IV and runs the cipher, and ToBase64 wraps the two;
 * TryDecrypt takes the same path in reverse. The helpers report failure by throwing through
 * Require, which TryDecrypt turns into false and Encrypt passes on to its caller. The choice
 * between plain and triple DES is made once, at first use, and shared by later calls.
 */
#include "state/save/DESEncryption.h"

#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>
#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"

namespace solvarra {
namespace {

// One length serves for the DES block, the IV, the salt and the single key.
constexpr int kBlockSize = 8;
// Part of the stored format: a text encrypted with another count derives another key and can no
// longer be read.
constexpr int kKeyIterations = 1000;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

enum class Direction { Decrypt, Encrypt };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

void Require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

/// Plain DES lives in OpenSSL's legacy provider. Where that cannot be loaded, triple DES with one key three times over
/// gives the same bytes at a third of the speed.
class DesCipher {
public:
    // A step that fails leaves `m_single` null, which is what Get tests before it falls back to
    // triple DES.
    DesCipher() {
        if (!m_library) return;
        m_default.reset(OSSL_PROVIDER_load(m_library.get(), "default"));
        m_legacy.reset(OSSL_PROVIDER_load(m_library.get(), "legacy"));
        if (m_default && m_legacy) m_single.reset(EVP_CIPHER_fetch(m_library.get(), "DES-CBC", nullptr));
    }

    const EVP_CIPHER* Get() const { return m_single ? m_single.get() : EVP_des_ede3_cbc(); }

    static const DesCipher& Instance() {
        static const DesCipher cipher;
        return cipher;
    }

private:
    using Provider = std::unique_ptr<OSSL_PROVIDER, decltype(&OSSL_PROVIDER_unload)>;

    // Each loaded provider is held until it is unloaded, before the library context goes.
    std::unique_ptr<OSSL_LIB_CTX, decltype(&OSSL_LIB_CTX_free)> m_library{OSSL_LIB_CTX_new(), &OSSL_LIB_CTX_free};
    Provider m_default{nullptr, &OSSL_PROVIDER_unload};
    Provider m_legacy{nullptr, &OSSL_PROVIDER_unload};
    // Declared last, so it is destroyed first, while the providers that implement it are still
    // loaded.
    std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> m_single{nullptr, &EVP_CIPHER_free};
};

std::string RunCipher(Direction direction, std::string_view input, std::string_view password, std::string_view iv) {
    const DesCipher& cipher = DesCipher::Instance();
    // Room for three keys, of which only the first 8 bytes are derived. The loop below repeats
    // them, so key[8] and key[16] both take key[0].
    std::array<unsigned char, 3 * kBlockSize> key{};
    Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), Bytes(iv), kBlockSize, kKeyIterations, kBlockSize,
                                   key.data()) == 1,
            "no key could be derived");
    // Plain DES reads the first eight bytes; triple DES reads them three times.
    for (std::size_t at = kBlockSize; at < key.size(); ++at) key[at] = key[at % kBlockSize];

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    Require(context && EVP_CipherInit_ex(context.get(), cipher.Get(), nullptr, key.data(), Bytes(iv),
                                         direction == Direction::Encrypt) == 1,
            "the cipher is not available");

    // Padding adds 1 to 8 bytes, so one more block is enough: 5 bytes become 8, and 16 become 24.
    std::string output(input.size() + kBlockSize, '\0');
    int length = 0;
    int lastLength = 0;
    // The final call writes behind what the update wrote, so it needs `length` and must come
    // second. When decrypting, it also rejects input that is not whole blocks or whose padding
    // does not fit.
    Require(EVP_CipherUpdate(context.get(), Buffer(output), &length, Bytes(input), Length(input)) == 1 &&
                EVP_CipherFinal_ex(context.get(), Buffer(output) + length, &lastLength) == 1,
            "the data is damaged, or the password is another");
    output.resize(length + lastLength);
    return output;
}

std::string ToBase64(std::string_view bytes) {
    // Three bytes, or a rest of them, become four characters, and OpenSSL adds a closing zero. For
    // 16 bytes that is 6 * 4 + 1 = 25, and the resize drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), Length(bytes)));
    return text;
}

std::string FromBase64(std::string_view given) {
    std::string text(given);
    std::erase_if(text,
                  [](char character) { return std::string_view(" \t\r\n").find(character) != std::string::npos; });

    // OpenSSL takes "=" anywhere, and counts it as a zero byte.
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    // The padding is counted from the first "=" to the end, so "QU=D" counts 2 but does not end in
    // "==" and is refused.
    Require(text.size() % 4 == 0 && padding <= 2 && text.ends_with(std::string(padding, '=')), "not Base64");
    std::string bytes(text.size() / 4 * 3, '\0');
    // OpenSSL's count includes the padding: "QUJDRA==" decodes to 6 bytes, of which the resize
    // below keeps 4.
    Require(EVP_DecodeBlock(Buffer(bytes), Bytes(text), Length(text)) == Length(bytes), "not Base64");
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace

std::string DESEncryption::Encrypt(std::string_view plainText, std::string_view password) {
    if (plainText.empty()) throw std::invalid_argument("plainText");
    if (password.empty()) throw std::invalid_argument("password");

    // A new IV each time makes equal texts encrypt differently, so two results cannot be compared
    // to see whether the text changed.
    std::string iv(kBlockSize, '\0');
    Require(RAND_bytes(Buffer(iv), kBlockSize) == 1, "no random bytes to be had");
    return ToBase64(iv + RunCipher(Direction::Encrypt, plainText, password, iv));
}

bool DESEncryption::TryDecrypt(std::string_view cipherText, std::string_view password, std::string& plainText) {
    // Emptied before anything is read, so neither input may be a view into `plainText`.
    plainText.clear();
    if (cipherText.empty() || password.empty()) return false;

    try {
        const std::string bytes = FromBase64(cipherText);
        // The least is 16 bytes: the IV and one block, which padding fills even for the shortest
        // text.
        Require(Length(bytes) >= 2 * kBlockSize, "too short");
        const std::string_view all = bytes;
        plainText = RunCipher(Direction::Decrypt, all.substr(kBlockSize), password, all.substr(0, kBlockSize));
    } catch (const std::runtime_error& error) {
        Log::Warning("DESEncryption:: TryDecrypt - {0}.", error.what());
        return false;
    }
    // The mark is no part of the text. A text of nothing else succeeds with an empty result.
    if (plainText.starts_with(kByteOrderMark)) plainText.erase(0, kByteOrderMark.size());
    return true;
}

}  // namespace solvarra
