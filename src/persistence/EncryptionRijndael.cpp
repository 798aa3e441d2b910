/*
 * Sends both directions of the save cipher through one helper, which is handed the cipher function
 * to call.
 */
#include "persistence/EncryptionRijndael.h"

#include "platform/base/Log.h"
#include "platform/data/Cipher.h"
#include "platform/storage/Settings.h"

namespace rv {
namespace {

// The parameter type is taken from Cipher::Encrypt, so Cipher::Decrypt must keep the same
// signature to be passed here.
std::string Apply(decltype(Cipher::Encrypt) direction, std::string_view input,
                  std::string_view key) {
  try {
    // Thrown inside the try on purpose of flow: empty input takes the same way out as a cipher
    // failure.
    if (input.empty()) throw Cipher::Error("the input is empty");
    return direction(Cipher::Kind::Aes256, input, key, Settings::Text("saveIv"));
  } catch (const Cipher::Error& error) {
    Log::Error("Error: {}", error.what());
    return "";
  }
}

}  // namespace

std::string EncryptionRijndael::Encrypt(std::string_view plainText, std::string_view key) {
  return Apply(Cipher::Encrypt, plainText, key);
}

std::string EncryptionRijndael::Decrypt(std::string_view bytes, std::string_view key) {
  return Apply(Cipher::Decrypt, bytes, key);
}

}  // namespace rv
