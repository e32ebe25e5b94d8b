/*
 * Checks that DESEncryption reads texts written by OpenSSL, reads back its own, and refuses
 * damaged ones. The local Decrypt wraps TryDecrypt for all of them and turns a refusal into
 * nullopt.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "state/save/DESEncryption.h"

namespace solvarra {
namespace {

constexpr std::string_view kPassword = "test0password12";

std::optional<std::string> Decrypt(std::string_view text, std::string_view password = kPassword) {
    // Starts filled, so that a refusal has to clear the output and not just leave it alone.
    std::string plain = "stale";
    if (DESEncryption::TryDecrypt(text, password, plain)) return plain;
    EXPECT_EQ(plain, "");
    return std::nullopt;
}

TEST(DESEncryptionTest, ReadsWhatOpenSslsCommandLineWrote) {
    EXPECT_EQ(Decrypt("AAGHIuVBHeyNE99hAvdPFqEDFNHs22Vp"), R"({"coins":1250})");
    EXPECT_EQ(Decrypt("AAECAwQFBgfkpgJDdcoEEzxYao2xmJpQ"), "12345678");
}

TEST(DESEncryptionTest, RoundTripsEveryLengthUnderAFreshIv) {
    // The Korean word takes 9 bytes in UTF-8, so lengths run from 9 to 39 and meet each remainder
    // of the 8-byte DES block, including the full blocks at 16, 24 and 32.
    for (std::string text = "고양이"; text.size() < 40; text += 'x') {
        const std::string cipher = DESEncryption::Encrypt(text, kPassword);
        EXPECT_NE(cipher, DESEncryption::Encrypt(text, kPassword));
        EXPECT_EQ(Decrypt(cipher), text);
    }
    // A leading UTF-8 byte order mark is gone after decryption.
    EXPECT_EQ(Decrypt(DESEncryption::Encrypt("\xEF\xBB\xBF{}", kPassword)), "{}");
    EXPECT_THROW(DESEncryption::Encrypt("", kPassword), std::invalid_argument);
    EXPECT_THROW(DESEncryption::Encrypt("text", ""), std::invalid_argument);
}

TEST(DESEncryptionTest, RefusesDamagedAndForeignTexts) {
    LogRecorder log;
    for (const char* text :
         {"", " ", "====", "not base64!!", "AAECAwQFBgc=", "AAECAwQFBgeKH43xEuuNVqZGAENf73U",
          "AAECAwQFBgeKH43xEuuNVqZGAENf", "AAECAwQFBgeKH43xEuuNVqZGAENf73Um", "AAEC=wQFBgeKH43xEuuNVqZGAENf73Un"}) {
        EXPECT_EQ(Decrypt(text), std::nullopt) << text;
    }
    EXPECT_EQ(Decrypt("AAGHIuVBHeyNE99hAvdPFqEDFNHs22Vp", "another0password"), std::nullopt);
}

}  // namespace
}  // namespace solvarra
