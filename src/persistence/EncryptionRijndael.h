#pragma once

#include <string>
#include <string_view>

namespace rv {

/// The save file's cipher: AES-256 in CBC mode, with the setting "saveIv" as its initialisation
/// vector. A failure is logged and gives an empty result.
class EncryptionRijndael {
 public:
  static std::string Encrypt(std::string_view plainText, std::string_view key);
  static std::string Decrypt(std::string_view bytes, std::string_view key);
};

}  // namespace rv
