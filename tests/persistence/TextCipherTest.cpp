#include <gmock/gmock.h>

#include "persistence/EncryptionDES.h"
#include "support/TestGame.h"

namespace rv {
namespace {

class TextCipher : public testing::Test {
 protected:
  TextCipher() {
    game.LaunchScene([] {});
    EncryptionDES::Initialize("password", "0123456789abcdef");
  }

  TestGame game;
};

// The salt followed by the output of these, in Base64:
//   openssl kdf -keylen 8 -kdfopt digest:SHA1 -kdfopt pass:password
//       -kdfopt salt:0123456789abcdef -kdfopt iter:555 PBKDF2
//   openssl enc -des-cbc -provider legacy -provider default -K $key -iv 3031323334353637
constexpr const char* kVector = "MDEyMzQ1Njc4OWFiY2RlZjmKNe0s/9RYsvBSuefGwZo=";

TEST_F(TextCipher, MatchesOpenssl) {
  EXPECT_EQ(EncryptionDES::Encrypt("Rail•Vault"), kVector);
  EncryptionDES::Initialize("password", "the salt travels");
  EXPECT_EQ(EncryptionDES::Decrypt(kVector), "Rail•Vault");
}

TEST_F(TextCipher, NumbersGoAsTheirText) {
  EXPECT_EQ(EncryptionDES::Decrypt(EncryptionDES::Encrypt(42).value()), "42");
  EXPECT_EQ(EncryptionDES::Decrypt(EncryptionDES::Encrypt(0.1f).value()), "0.1");
  EncryptionDES::useSecure = false;
  EXPECT_EQ(EncryptionDES::Encrypt(2.5), "2.5");
  EXPECT_EQ(EncryptionDES::Decrypt("plain"), "plain");
}

TEST_F(TextCipher, AFailureIsReportedAndNeverPassesItsInputOn) {
  EXPECT_EQ(EncryptionDES::Decrypt(kVector, "wrong"), std::nullopt);
  for (const char* text : {"not Base64!", "", "c2hvcnQ="}) {
    EXPECT_EQ(EncryptionDES::Decrypt(text), std::nullopt) << text;
  }
  EncryptionDES::Initialize("password", "short");
  EXPECT_EQ(EncryptionDES::Encrypt("secret"), std::nullopt);
}

}  // namespace
}  // namespace rv
