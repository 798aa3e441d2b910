#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

/// Block ciphers in CBC mode with PKCS#7 padding, and what goes with them. Bytes are held in
/// strings. Every failure throws Cipher::Error.
namespace rv::Cipher {

struct Error : std::runtime_error {
  using runtime_error::runtime_error;
};

enum class Kind { Aes256, Des };

/// The key has the cipher's exact length; of `iv`, the first block is used.
std::string Encrypt(Kind kind, std::string_view plain, std::string_view key, std::string_view iv);
std::string Decrypt(Kind kind, std::string_view bytes, std::string_view key, std::string_view iv);

/// PBKDF2 with HMAC-SHA1; `length` is in bytes.
std::string DeriveKey(std::string_view password, std::string_view salt, unsigned iterations,
                      std::size_t length);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

}  // namespace rv::Cipher
