#pragma once

#include "cp1251.h"

namespace lmk::setting_texts {

// Refusals of a value that the writes of several table groups share (Windows-1251).
inline constexpr auto kBadFormat = cp1251("Ошибка формата");
inline constexpr auto kPasswordTooLong = cp1251("Длина пароля больше 8 символов");
// A write or read that is not carried out: a declined register reset, a reserved entry.
inline constexpr auto kNotDone = cp1251("Не выполнено");
// The paper-cut settings of a register that cannot cut.
inline constexpr auto kCutUnsupported = cp1251("Отрезка не поддерживается");

}  // namespace lmk::setting_texts
