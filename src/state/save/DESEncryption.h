#pragma once

#include <string>
#include <string_view>

namespace solvarra {

/// The cipher of the save: Base64 of a random IV followed by DES-CBC, keyed by PBKDF2-HMAC-SHA1 of the password with
/// the IV as its salt. It keeps casual hands out of the save, no more.
class DESEncryption {
public:
    /// Throws `std::invalid_argument` if either text is empty.
    static std::string Encrypt(std::string_view plainText, std::string_view password);
    /// On any failure it answers false and empties `plainText`.
    static bool TryDecrypt(std::string_view cipherText, std::string_view password, std::string& plainText);
};

}  // namespace solvarra
