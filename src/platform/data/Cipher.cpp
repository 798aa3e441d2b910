/*
 * Wraps Mbed TLS so that its status codes become exceptions and its buffers become strings.
 * Encrypt and Decrypt are one routine run in two directions, and so are the two Base64 functions.
 * Each sizes its output for the worst case, lets the library fill it, then cuts it to the length
 * reported.
 */
#include "platform/data/Cipher.h"

#include <mbedtls/base64.h>
#include <mbedtls/cipher.h>
#include <mbedtls/error.h>
#include <mbedtls/md.h>
#include <mbedtls/pkcs5.h>

namespace rv::Cipher {
namespace {

// Ties a library state to a scope: Require may throw at any step, and the destructor still frees
// what was set up. A copy would free the same state twice, so copying is deleted.
template <class State, void (*Init)(State*), void (*Free)(State*)>
struct Context {
  Context() { Init(&state); }
  Context(const Context&) = delete;
  ~Context() { Free(&state); }

  State state;
};

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

// Passes on success, which is 0; any other status is thrown as the library's text for it.
void Require(int status) {
  if (status == 0) return;
  char message[160];
  mbedtls_strerror(status, message, sizeof message);
  throw Error(message);
}

std::string Run(Kind kind, mbedtls_operation_t operation, std::string_view input,
                std::string_view key, std::string_view iv) {
  const auto type = kind == Kind::Des ? MBEDTLS_CIPHER_DES_CBC : MBEDTLS_CIPHER_AES_256_CBC;
  Context<mbedtls_cipher_context_t, mbedtls_cipher_init, mbedtls_cipher_free> cipher;
  Require(mbedtls_cipher_setup(&cipher.state, mbedtls_cipher_info_from_type(type)));
  const std::size_t block = mbedtls_cipher_get_block_size(&cipher.state);
  // The library is told to read a whole block from `iv`, so a shorter view would be read past its
  // end.
  if (iv.size() < block) throw Error("the initialisation vector is too short");
  // Padding adds at least one byte, so even an empty plain text encrypts to a full block.
  if (operation == MBEDTLS_DECRYPT && input.empty()) throw Error("there is nothing to decrypt");
  const int keyBits = static_cast<int>(key.size()) * 8;
  // The library refuses a key whose length does not suit the cipher: AES-256 takes 32 bytes, DES
  // takes 8.
  Require(mbedtls_cipher_setkey(&cipher.state, In(key), keyBits, operation));
  Require(mbedtls_cipher_set_padding_mode(&cipher.state, MBEDTLS_PADDING_PKCS7));

  // Padding can add a full block: 16 bytes under AES become 32.
  std::string output(input.size() + block, '\0');
  std::size_t length = 0;
  Require(mbedtls_cipher_crypt(&cipher.state, In(iv), block, In(input), input.size(), Out(output),
                               &length));
  output.resize(length);
  return output;
}

/// Either direction needs less than twice the room of its input.
std::string Recode(decltype(mbedtls_base64_encode) recode, std::string_view input) {
  // The encoder also writes a closing zero, which `length` leaves out: 3 bytes give 4 characters
  // and need 5 bytes of the 10 here.
  std::string output(input.size() * 2 + 4, '\0');
  std::size_t length = 0;
  Require(recode(Out(output), output.size(), &length, In(input), input.size()));
  output.resize(length);
  return output;
}

}  // namespace

std::string Encrypt(Kind kind, std::string_view plain, std::string_view key, std::string_view iv) {
  return Run(kind, MBEDTLS_ENCRYPT, plain, key, iv);
}

std::string Decrypt(Kind kind, std::string_view bytes, std::string_view key, std::string_view iv) {
  return Run(kind, MBEDTLS_DECRYPT, bytes, key, iv);
}

std::string DeriveKey(std::string_view password, std::string_view salt, unsigned iterations,
                      std::size_t length) {
  Context<mbedtls_md_context_t, mbedtls_md_init, mbedtls_md_free> hmac;
  // The last argument asks for the buffers that HMAC needs.
  Require(mbedtls_md_setup(&hmac.state, mbedtls_md_info_from_type(MBEDTLS_MD_SHA1), 1));
  std::string key(length, '\0');
  // Fills the whole of `key`, whatever its length; beyond SHA-1's 20 bytes it is joined from
  // several blocks, so 32 bytes take two.
  Require(mbedtls_pkcs5_pbkdf2_hmac(&hmac.state, In(password), password.size(), In(salt),
                                    salt.size(), iterations, length, Out(key)));
  return key;
}

std::string ToBase64(std::string_view bytes) { return Recode(mbedtls_base64_encode, bytes); }
std::string FromBase64(std::string_view text) { return Recode(mbedtls_base64_decode, text); }

}  // namespace rv::Cipher
