/*
 * Turns a text or number into Base64 under a key derived from a password, and turns it back. The
 * shorter overloads add the current password and end in the two-argument ones, where the cipher
 * work and the error handling sit. Password and salt are shared state that Initialize sets, and
 * the settings stand in until then.
 */
#include "persistence/EncryptionDES.h"

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/data/Cipher.h"
#include "platform/storage/Settings.h"

namespace rv {
namespace {

constexpr unsigned Iterations = 555;
constexpr std::size_t kKeyLength = 8;

auto& strPassword = PerScene<std::optional<std::string>>();
auto& strSalt = PerScene<std::optional<std::string>>();

// value_or evaluates its argument first, so the setting is read even when a password has been set.
// An empty password given to Initialize still counts as set and keeps the setting out.
std::string Password() { return strPassword.value_or(Settings::Text("defaultTextPassword")); }
std::string GetIV() { return strSalt.value_or(Settings::Text("defaultTextSalt")); }

std::string Key(const std::string& password, const std::string& salt) {
  return Cipher::DeriveKey(password, salt, Iterations, kKeyLength);
}

}  // namespace

void EncryptionDES::Initialize(std::string password, std::string salt) {
  strPassword = std::move(password);
  strSalt = std::move(salt);
}

void EncryptionDES::CheckPasswordSet() {
  if (!strPassword) Log::Warning("Default password is being used!!!");
}

// The salt is also the initialisation vector, and travels in front of the encrypted bytes.
EncryptionDES::Result EncryptionDES::Encrypt(const std::string& text, const std::string& password) {
  if (!useSecure) return text;
  try {
    const std::string salt = GetIV();
    const std::string bytes = Cipher::Encrypt(Cipher::Kind::Des, text, Key(password, salt), salt);
    return Cipher::ToBase64(salt + bytes);
  } catch (const Cipher::Error& error) {
    Log::Warning("Encrypt Exception: {}", error.what());
    return std::nullopt;
  }
}

EncryptionDES::Result EncryptionDES::Decrypt(const std::string& base64,
                                             const std::string& password) {
  if (!useSecure) return base64;
  try {
    std::string bytes = Cipher::FromBase64(base64);
    // The salt comes from the text itself, but its length from the current one. With a salt of 8
    // characters, 24 decoded bytes split into 8 of salt and 16 of cipher text. A current salt of
    // another length than the one used to encrypt would cut in the wrong place.
    const std::string salt = bytes.substr(0, GetIV().size());
    bytes.erase(0, salt.size());
    return Cipher::Decrypt(Cipher::Kind::Des, bytes, Key(password, salt), salt);
  } catch (const Cipher::Error& error) {
    Log::Warning("Decrypt Exception: {}", error.what());
    return std::nullopt;
  }
}

EncryptionDES::Result EncryptionDES::Encrypt(const std::string& text) {
  return Encrypt(text, Password());
}

EncryptionDES::Result EncryptionDES::Encrypt(int number) { return Encrypt(std::to_string(number)); }

EncryptionDES::Result EncryptionDES::Encrypt(float number) {
  return Encrypt(FormatGeneral(number));
}

EncryptionDES::Result EncryptionDES::Encrypt(double number) {
  return Encrypt(FormatGeneral(number));
}

EncryptionDES::Result EncryptionDES::Decrypt(const std::string& base64) {
  return Decrypt(base64, Password());
}

}  // namespace rv
