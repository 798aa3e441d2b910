#include "platform/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <array>
#include <cstdlib>

namespace rv::Log {
namespace {

constexpr std::size_t kLargestFile = 1 << 20;
std::unique_ptr<spdlog::logger> logger;
std::string openFile;

}  // namespace

void Open(const std::string& file) {
  openFile = file;
  logger = std::make_unique<spdlog::logger>(
      "railvault", std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kLargestFile, 1));
  logger->set_pattern("%Y-%m-%d %T %l: %v");
  logger->set_level(spdlog::level::debug);
  logger->flush_on(spdlog::level::info);
  // A full disk must not fill the terminal with complaints about the log.
  logger->set_error_handler([](const std::string&) {});
}

void Reopen() {
  if (!logger) return;
  try {
    Open(openFile);
  } catch (const std::exception&) {
    // The lines go on to the file that was open.
  }
}

void Write(Level level, const std::string& line) {
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                               spdlog::level::err};
  if (logger) logger->log(kLevels[static_cast<std::size_t>(level)], line);
}

bool KeepsDebugLines() {
  static const bool wanted = std::getenv("RAILVAULT_DEBUG") != nullptr;
  return wanted;
}

}  // namespace rv::Log
