#pragma once

#include <optional>
#include <string>

#include "platform/scene/PerScene.h"

namespace rv {

/// A password cipher for single values, to and from Base64. The save file does not use it.
/// A failure is logged and gives nothing.
class EncryptionDES {
 public:
  using Result = std::optional<std::string>;

  /// While this is clear, every text passes unchanged.
  static inline auto& useSecure = PerScene<bool>(true);

  /// The start-up passes the settings "textPassword" and "textSalt". Until then
  /// "defaultTextPassword" and "defaultTextSalt" serve.
  static void Initialize(std::string password, std::string salt);
  /// Logs a warning while the default password serves.
  static void CheckPasswordSet();

  static Result Encrypt(const std::string& text, const std::string& password);
  static Result Encrypt(const std::string& text);
  static Result Encrypt(int number);
  static Result Encrypt(float number);
  static Result Encrypt(double number);
  static Result Decrypt(const std::string& base64, const std::string& password);
  static Result Decrypt(const std::string& base64);
};

}  // namespace rv
