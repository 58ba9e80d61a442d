#pragma once

#include <filesystem>
#include <string>

#include "cp1251.h"

namespace lmk {

inline const std::string kWaitText = cp1251("Подождите");

// A path as the window shows it: Windows-1251, '?' for a character that has no byte there
// and for a stray byte. Never used to open the file.
std::string ShownPath(const std::filesystem::path& path);

// "Не могу создать файл ЭЖ \r(" + path + ")": the file could not be created or written.
inline std::string CannotCreateJournalFile(const std::filesystem::path& path) {
  return std::string(cp1251("Не могу создать файл ЭЖ \r(")) + ShownPath(path) + ")";
}

inline std::string OverwriteQuestion(const std::filesystem::path& path) {
  return std::string(cp1251("Такой файл ЭЖ уже есть! Переписать?\r(")) + ShownPath(path) + ")";
}

inline const std::string kQuestionTitle = cp1251("Запрос выполнения");

}  // namespace lmk
