/*
 * Makes runs repeatable by fixing the clock's start and the random seed, and encrypts save text
 * with the keys from the host's settings.
 */
#include "driver/Headless.h"

#include "platform/data/Cipher.h"

namespace rv {

Host HeadlessHost(std::uint64_t seed) {
  Host host;
  host.assets = SharedFolder() + "/assets";
  // The path is built from assets, which must be set first.
  host.settings = Settings::Load(host.assets + "/settings.json");
  host.clock = std::make_shared<SimulatedClock>(*DateTime::Parse("2027-01-01T00:00:00Z"));
  host.random = std::make_shared<RandomSource>(seed);
  return host;
}

std::string EncryptedSave(const Host& host, const std::string& text) {
  const auto& settings = host.settings.values;
  return Cipher::Encrypt(Cipher::Kind::Aes256, text, settings.at("saveKey"), settings.at("saveIv"));
}

}  // namespace rv
