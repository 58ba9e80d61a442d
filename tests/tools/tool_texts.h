#pragma once

#include <string>

namespace lmk::test {

// A settings file of one tax rate, and how the simulator's register names itself.
inline const std::string kRateFile =
    "Модель ФР = 250\r\n[6.Ставки налогов]\r\n1.Ставка налога 1 = \"18.50\"\r\n";
inline const std::string kIdentity = "ФР 250 \"Учебный ФР-250\", режим 1";

}  // namespace lmk::test
