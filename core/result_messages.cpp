/*
 * Maps each result code to its one message box text and sorts the codes into the classes callers
 * report. IsExchangeFailure names six codes, IsExchangeResult adds kOk, and IsOperationResult adds
 * kNotDone, kAborted and the deleted and faulty record codes. ShowResultMessage shows nothing for
 * a code that ResultMessage gives no text.
 */
#include "result_messages.h"

#include "cp1251.h"
#include "result_codes.h"

namespace lmk {

std::optional<std::string> ResultMessage(ResultCode code) {
  switch (code) {
    case kOk: return cp1251("Успешно выполнено");
    case kNoAnswer: return cp1251("Нет ответа от ЛМК");
    case kRefusedNak: return cp1251("Не выполнено (ошибка КС)");
    case kRefusedCan:
      return cp1251(
          "Не выполнено (неверные данные, недопустимое состояние ЛМК \r"
          "или нет запрошенных данных)");
    case kRefusedB:
      return cp1251(
          "Не выполнено (недопустимое состояние ФР,\r"
          "ошибка системы данных ЛМК или неверный пароль)");
    case kRefusedF: return cp1251("Не выполнено (режим в ЛМК 'без сети')");
    case kInternalError: return cp1251("Внутренняя ошибка");
    case kNotDone: return cp1251("Операция не выполнена");
    case kAborted: return cp1251("Операция прервана");
    case kRecordDeleted: return cp1251("Данная запись в ЛМК удалена");
    case kRecordFaulty: return cp1251("Данная запись в ЛМК сбойная");
    // This code has a message, but IsOperationResult does not count it.
    case kAbortedGoodsFull:
      return cp1251("Операция прервана \rВозможно исчерпано место для БД в ЛМК");
    // Any code not listed gets no message, so ShowResultMessage stays silent for it.
    default: return std::nullopt;
  }
}

bool IsExchangeFailure(ResultCode code) {
  switch (code) {
    case kNoAnswer:
    case kRefusedNak:
    case kRefusedCan:
    case kRefusedB:
    case kRefusedF:
    case kInternalError: return true;
    default: return false;
  }
}

bool IsExchangeResult(ResultCode code) { return code == kOk || IsExchangeFailure(code); }

bool IsOperationResult(ResultCode code) {
  switch (code) {
    case kNotDone:
    case kAborted:
    case kRecordDeleted:
    case kRecordFaulty: return true;
    // Codes not listed above fall through to the exchange classes, so kOk and the six exchange
    // failures count as well.
    default: return IsExchangeResult(code);
  }
}

std::string PortFailureMessage() { return cp1251("Ошибка инициализации порта"); }

void ShowResultMessage(Dialogs& dialogs, ResultCode code) {
  if (const auto text = ResultMessage(code)) dialogs.ShowMessage(*text);
}

}  // namespace lmk
