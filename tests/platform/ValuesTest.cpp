/*
 * Checks how numbers, dates and preferences turn into text or stored form and back, and what is
 * refused on the way. Storage is a temporary folder or kept in memory, so no test depends on
 * another. The last one launches a test game whose browser call only notes the address.
 */
#include <gmock/gmock.h>

#include "platform/base/Maths.h"
#include "platform/base/Numbers.h"
#include "platform/host/Application.h"
#include "support/Paths.h"
#include "support/TestGame.h"

namespace rv {
namespace {

TEST(Numbers, Format) {
  EXPECT_EQ(FormatN(1234567.891, 2), "1,234,567.89");
  EXPECT_EQ(FormatN(0.05, 2), "0.05");
  EXPECT_EQ(FormatN(999.5, 0), "1,000");
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(FormatN(-0.01, 1), "0.0");
  EXPECT_EQ(FormatN(1e18, 1), "1,000,000,000,000,000,000.0");
  EXPECT_EQ(FormatCurrency(-1200), "-$1,200.00");
  // Widened to a double, 0.1f is about 0.1000000015, so the digits must be chosen at a float's
  // precision.
  EXPECT_EQ(FormatGeneral(0.1f), "0.1");
  EXPECT_EQ(FormatGeneral(1e21), "1E+21");
}

TEST(Numbers, ParsingTakesOnlyWholeFiniteNumbers) {
  EXPECT_EQ(ParseDouble(" 1.5e3\n"), 1500);
  // 1e39 is a finite double, but lies beyond a float's largest value, about 3.4e38.
  for (const char* bad : {"", "1,5", "1x", "nan", "inf", "1e39"})
    EXPECT_FALSE(ParseFloat(bad)) << bad;
  EXPECT_FALSE(ParseInt("2147483648"));
  // Where parsing refuses a number out of range, this clamps it to the nearest limit; NaN gives 0.
  EXPECT_EQ(Saturate<std::int64_t>(1e30), INT64_MAX);
  EXPECT_EQ(Saturate(-1e30), INT32_MIN);
  EXPECT_EQ(Saturate(NAN), 0);
}

TEST(Clock, HasA64BitForm) {
  const DateTime newYear = *DateTime::Parse("2027-01-01T00:00:00Z");
  EXPECT_EQ(newYear.ToBinary(), -8584028452854775808);
  EXPECT_EQ(DateTime::FromBinary(newYear.ToBinary()), newYear);
  EXPECT_FALSE(DateTime::FromBinary(-1));
}

TEST(Preferences, KeepTheirTypesAcrossRunsAndSurviveABrokenFile) {
  TemporaryFolder folder;
  DiskStorage disk(folder.path);
  Preferences first(disk);
  first.SetInt("whole", 3);
  first.SetFloat("real", 2);
  first.SetString("text", "a\nb");
  ASSERT_TRUE(first.Flush());
  const Preferences second(disk);
  EXPECT_EQ(second.GetInt("whole"), 3);
  EXPECT_EQ(second.GetFloat("real"), 2);
  // It was stored as a float, so asking for an int gives the fallback, though 2 is whole.
  EXPECT_EQ(second.GetInt("real", -1), -1);
  EXPECT_EQ(second.GetString("text"), "a\nb");

  // JSON that breaks off counts as no preferences at all.
  ASSERT_TRUE(disk.Write("preferences.json", "{\"whole\":"));
  EXPECT_FALSE(Preferences(disk).HasKey("whole"));
}

// Taken for an empty one, the file would be written over at the first change.
TEST(Preferences, AFileThatCannotBeReadStopsTheStart) {
  MemoryStorage storage;
  storage.files["preferences.json"] = R"({"whole":3})";
  storage.unreadable["preferences.json"] = EIO;
  EXPECT_THAT([&] { Preferences{storage}; },
              testing::ThrowsMessage<std::runtime_error>(
                  "cannot read the preferences preferences.json: Input/output error"));
}

TEST(Resources, APathIsAKeyAndNeverAFile) {
  Resources resources(SharedFolder() + "/assets");
  EXPECT_EQ(resources.FindPicture("IMAGES/title")->size, kCanvas.Size());
  // Resolved as a file path, this would lead to the picture found above; as a key it matches
  // nothing and is noted as missing.
  EXPECT_FALSE(resources.FindPicture("Icons/../Images/Title"));
  EXPECT_THAT(resources.Missing(), testing::ElementsAre("Icons/../Images/Title"));
}

TEST(Application, OpensOnlyWebAddresses) {
  TestGame game;
  std::vector<std::string> opened;
  game.host.browser = [&](const std::string& address) { opened.push_back(address); };
  game.LaunchScene([] {});
  for (const char* address : {"file:///etc/passwd", "--help", "https://example.org/terms"}) {
    Application::OpenWebPage(address);
  }
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org/terms"));
}

}  // namespace
}  // namespace rv
