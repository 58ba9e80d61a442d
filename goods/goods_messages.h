/*
 * Windows-1251 texts of the goods messages and questions; '\r' breaks a line inside a message, and
 * callers build many messages by joining a text here with a path, a code or a number.
 */
#pragma once

#include "cp1251.h"

namespace lmk::goods_text {

// Write checks of the working record.
inline constexpr auto kWriteMark = cp1251("Ошибка записи БД товаров\r  Ссылочный номер");
inline constexpr auto kWriteBarcode = cp1251("Ошибка записи БД товаров\r  Штрихкод");
inline constexpr auto kWriteCode = cp1251("Ошибка записи БД товаров\r  Код");
inline constexpr auto kWritePrice = cp1251("Ошибка записи БД товаров\r  Цена товара");
inline constexpr auto kWriteDepartment = cp1251("Ошибка записи БД товаров\r  Отдел  ");
inline constexpr auto kWriteTaxes = cp1251("Ошибка записи БД товаров\r  Налоги  ");

// Questions; their title is texts::kQuestionTitle but for the clear before a load.
inline constexpr auto kContinue = cp1251("Продолжить?");
inline constexpr auto kClearQuestion = cp1251("Выполнить очистку?");
inline constexpr auto kClearCaption = cp1251("Для загрузки БД требуется очистка БД товаров");
inline constexpr auto kClearBase = cp1251("Очистить БД товаров?");
inline constexpr auto kDeleteRecord = cp1251("Удалить запись БД товаров?");
inline constexpr auto kSaveChanges = cp1251("Записать с изменениями?");
inline constexpr auto kAddRecord = cp1251("Добавить запись?");
inline constexpr auto kAddOverExisting = cp1251(
    "Добавить запись? \rСтарая запись с данным кодом уже существует и будет удалена");

// Loading.
inline constexpr auto kBadFileName = cp1251("Неверное имя файла БД \r(");
inline constexpr auto kBadFileType = cp1251("Неверный тип файла БД \r(");
inline constexpr auto kCannotOpen = cp1251("Не могу открыть файл БД \r(");
inline constexpr auto kFileFault = cp1251("Ошибка работы с файлом БД \r(");
inline constexpr auto kStructure = cp1251("Ошибка структуры файла БД \r(");
inline constexpr auto kFormat = cp1251("Ошибка формата файла БД \r(");
inline constexpr auto kBadData = cp1251("Недопустимые данные в файла БД \r(");
inline constexpr auto kNoData = cp1251("Нет данных для загрузки. Файл БД (");
inline constexpr auto kSprStructure = cp1251("Ошибка структуры файла БД (");
// Starts with ')', so it closes the parenthesis opened after a path and then goes on to name the
// record.
inline constexpr auto kLineSuffix = cp1251(")\r Запись ");
inline constexpr auto kRecordAt = cp1251("Запись: ");
inline constexpr auto kPositionAt = cp1251(", позиция: ");
// Begins with '\r', so the count of skipped records that follows it sits on a line of its own
// under the message before it.
inline constexpr auto kSkippedFaulty = cp1251("\rПропущено сбойных записей: ");
inline constexpr auto kRangeOfRecords = cp1251("Ошибка задания диапазона записей");
inline constexpr auto kClearWithShift = cp1251(
    "Для загрузки БД требуется очистка БД товаров.\r Это запрещено, т.к. открыта смена");
// kChosenFile and kUnloading are followed by the shown path in session.progress.Doing, and
// kRecordNumber by the slot number in session.progress.Reached.
inline constexpr auto kChosenFile = cp1251("Выбран файл ");
inline constexpr auto kChecking = cp1251("Проверка файла ");
inline constexpr auto kLoading = cp1251("Загрузка данных из ");
inline constexpr auto kRecordNumber = cp1251("Запись номер ");

// Unloading.
inline constexpr auto kResultFile = cp1251("Результирующий файл");
inline constexpr auto kBadName = cp1251("Ошибка в имени файла");
// Asked with the shown path as its title; a yes adds ".tov" to the name.
inline constexpr auto kNoExtension = cp1251("Нет расширения файла. Добавить?");
// kFilePrefix, the shown path and kExistsOverwrite together make one overwrite question.
inline constexpr auto kFilePrefix = cp1251("Файл ");
inline constexpr auto kExistsOverwrite = cp1251(" существует \r Переписать?");
// Shown with the path and ')' when the result file cannot be opened, or when its folder cannot be
// checked for it.
inline constexpr auto kCannotCreate = cp1251("Не могу создать файл \r(");
inline constexpr auto kUnloading = cp1251("Выгрузка в файл ");
// Shown when a read answers CAN during an unload; the copy stops there and what was written is
// kept.
inline constexpr auto kEndOfBase = cp1251("Достигнут конец файла БД в ЛМК");

// Operations; a range refused is texts::kBadRange.
inline constexpr auto kShiftOpen = cp1251("Запрещено! Смена открыта");
inline constexpr auto kShiftOpenCodeExists = cp1251("Запрещено! Смена открыта. Код уже существует.");
// The eight and six here match goods_width::kCode and goods_width::kSlot.
inline constexpr auto kCodeTooLong = cp1251("Длина строки кода более 8 символов");
inline constexpr auto kNumberTooLong = cp1251("Длина строки кода более 6 символов");
inline constexpr auto kNoCode = cp1251("Не введен код");
inline constexpr auto kNoNumber = cp1251("Не введен номер записи");
inline constexpr auto kNotDigits = cp1251("В строке есть не цифры");
inline constexpr auto kRecordNumberShown = cp1251("Номер записи: ");
inline constexpr auto kStartReached = cp1251("Достигнуто начало БД");
// A replacing write failed after the old slot was deleted: the old record written back, or not.
inline constexpr auto kOldRecordRestored = cp1251("Запись не записана, прежняя запись восстановлена");
// Placed on either side of the record's code, taken from the old image with its leading zeros
// stripped.
inline constexpr auto kRecordWithCode = cp1251("Запись с кодом ");
inline constexpr auto kNotRestored = cp1251(" удалена из ЛМК и не восстановлена");

}  // namespace lmk::goods_text
