#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lmk::tools {

// `utf8` as a JSON string in double quotes: quotes, backslashes and control characters
// escaped, UTF-8 passed through; a byte that is no part of valid UTF-8 becomes U+FFFD, so
// the output is always valid UTF-8.
std::string JsonString(std::string_view utf8);

// One JSON object, its members in the order they are added, written on one line.
class JsonObject {
 public:
  JsonObject& Add(std::string_view key, std::string_view utf8);
  JsonObject& Add(std::string_view key, const char* utf8) { return Add(key, std::string_view(utf8)); }
  JsonObject& Add(std::string_view key, const std::string& utf8) { return Add(key, std::string_view(utf8)); }
  JsonObject& Add(std::string_view key, std::int64_t number);
  JsonObject& Add(std::string_view key, int number) { return Add(key, std::int64_t{number}); }
  JsonObject& Add(std::string_view key, bool value);
  JsonObject& AddNull(std::string_view key);
  // Every member of `other` after those here.
  JsonObject& Append(const JsonObject& other);

  std::string Text() const { return "{" + members_ + "}"; }

 private:
  void Key(std::string_view key);

  std::string members_;
};

}  // namespace lmk::tools
