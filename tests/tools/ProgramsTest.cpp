#include <gmock/gmock.h>

#include "platform/base/Strings.h"
#include "platform/storage/Storage.h"
#include "support/Paths.h"

namespace rv {
namespace {

using testing::HasSubstr;

TEST(Programs, TheDriverBootsTakesAScreenshotAndStopsAtAFailure) {
  TemporaryFolder folder;
  DiskStorage disk(folder.path);
  ASSERT_TRUE(disk.Write("script", "dump\nshot title.png\nwait 3.1\ndump\ntap Nothing\ndump\n"));
  const auto result = RunCommand(
      Format("cd {} && {} --data-dir . script", folder.path, Program("railvault-drive")));
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(Split(Trim(result.output), '\n'),
              testing::ElementsAre(HasSubstr(R"("scene":"Start")"), R"({"ok":true})",
                                   R"({"ok":true})", HasSubstr(R"("scene":"Railvault")"),
                                   R"({"ok":false,"error":"Nothing is not visible"})"));
  EXPECT_GT(disk.Read("title.png").value_or("").size(), 20'000U);
}

TEST(Programs, TheGameSaysInOneLineWhyItCannotStart) {
  TemporaryFolder folder;
  ASSERT_TRUE(DiskStorage(folder.path + "/broken").Write("settings.json", "{"));
  const std::pair<const char*, const char*> cases[] = {
      {"--data-dir .", "no display"},
      {"--data-dir . --assets .", "cannot read the settings"},
      {"--data-dir . --assets broken", "not a JSON object"},
      {"--data-dir /dev/null/data", "cannot write to the data folder"},
  };
  for (const auto& [arguments, complaint] : cases) {
    const auto result =
        RunCommand(Format("cd {} && env -i {} {}", folder.path, Program("railvault"), arguments));
    EXPECT_EQ(result.status, 1) << arguments;
    EXPECT_THAT(Split(Trim(result.output), '\n'), testing::ElementsAre(HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace rv
