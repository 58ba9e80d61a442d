#include "qt_translations.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace lmk::ui {

bool InstallRussianQtTexts(QCoreApplication& app) {
  // Owned by the application, so it lives as long as any window can ask for a text.
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_ru"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace lmk::ui
