#pragma once

#include <filesystem>
#include <string>

#include "cp1251.h"

namespace lmk {

inline constexpr auto kBadLine = cp1251("Bad");
inline constexpr auto kAbortedLine = cp1251("Прервано оператором");
inline constexpr auto kWrongNameText = cp1251("Неверное имя файла БД \r(");
inline constexpr auto kWrongStructureText = cp1251("Ошибка структуры исходного файла \r(");
inline constexpr auto kCannotOpenText = cp1251("Не могу открыть файл \r(");
inline constexpr auto kCannotCreateText = cp1251("Не могу создать файл \r(");
// The summary's own wording: its "c" is Latin.
inline constexpr auto kSummaryCannotCreateText = cp1251("Не могу cоздать файл \r(");
inline constexpr auto kNoFilesText = cp1251("Нет файлов для обработки");
inline constexpr auto kRunQuestion = cp1251("Выполнить преобразование?");
// What the summary shows as it goes (after texts::kTerminalLabel and the terminal).
inline constexpr auto kStartLabel = cp1251("Начало выполнения");
inline constexpr auto kShiftLabel = cp1251("Смена: ");

// `lead` + name + ")", the form of every message about a file.
std::string FileMessage(std::string_view lead, const std::filesystem::path& path);

}  // namespace lmk
