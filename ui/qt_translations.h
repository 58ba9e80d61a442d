#pragma once

#include <QCoreApplication>

namespace lmk::ui {

// Qt's standard buttons and dialogs in Russian ("Да", "Нет", "Открыть", "Отмена"), whatever
// the desktop's language, as the rest of the program speaks Russian. The texts come from
// Qt's translations (Debian package qt6-translations-l10n); returns false when they are
// missing, and Qt then keeps its English texts.
bool InstallRussianQtTexts(QCoreApplication& app);

}  // namespace lmk::ui
