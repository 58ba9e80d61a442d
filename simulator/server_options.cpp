#include "server_options.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "cp1251.h"

namespace lmk::sim {
namespace {

int Number(const std::string& option, const std::string& text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
    throw std::invalid_argument(option + " needs a number from " + std::to_string(low) + " to " +
                                std::to_string(high));
  }
  return value;
}

// Right-aligned in 8 digits, as the program sends it.
std::string Password(const std::string& text) {
  const bool digits =
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits || text.size() > 8) throw std::invalid_argument("--password needs up to 8 digits");
  return std::string(8 - text.size(), '0') + text;
}

std::string Name(const std::string& utf8) {
  const auto name = Utf8ToCp1251(utf8);
  if (!name) throw std::invalid_argument("--name has characters outside Windows-1251");
  if (name->size() > 16) throw std::invalid_argument("--name is longer than 16 characters");
  return *name;
}

}  // namespace

ServerOptions ParseServerOptions(const std::vector<std::string>& args) {
  ServerOptions options;
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const std::string& option = args[i];
    if (option == "--help" || option == "-h" || option == "--version") {
      options.request = option == "--version" ? ServerRequest::kVersion : ServerRequest::kHelp;
      return options;
    }
    if (i + 1 >= args.size()) throw std::invalid_argument(option + " needs a value");
    const std::string& value = args[i + 1];
    if (option == "--folder") {
      options.folder = value;
    } else if (option == "--port") {
      options.port = Number(option, value, 1, 16);
    } else if (option == "--password") {
      options.identity.password = Password(value);
    } else if (option == "--model") {
      options.identity.model = Number(option, value, 0, 999);
    } else if (option == "--name") {
      options.identity.name = Name(value);
    } else if (option == "--mode") {
      options.identity.mode = Number(option, value, 0, 999);
    } else if (option == "--variant") {
      options.variant = Number(option, value, 0, 99);
    } else if (!ParseJournalOption(option, value, options.journal) &&
               !ParseGoodsOption(option, value, options.goods) &&
               !ParseLineOption(option, value, options.baud)) {
      throw std::invalid_argument("unknown option " + option);
    }
  }
  if (options.folder.empty()) throw std::invalid_argument("--folder is required");
  return options;
}

}  // namespace lmk::sim
