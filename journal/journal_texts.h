#pragma once

#include <filesystem>
#include <string>

#include "cp1251.h"

namespace lmk {

inline const std::string kWaitText = cp1251("Подождите");

// "Не могу создать файл ЭЖ \r(" + path + ")": the file could not be created or written.
inline std::string CannotCreateJournalFile(const std::filesystem::path& path) {
  return std::string(cp1251("Не могу создать файл ЭЖ \r(")) + path.string() + ")";
}

inline std::string OverwriteQuestion(const std::filesystem::path& path) {
  return std::string(cp1251("Такой файл ЭЖ уже есть! Переписать?\r(")) + path.string() + ")";
}

inline const std::string kQuestionTitle = cp1251("Запрос выполнения");

}  // namespace lmk
