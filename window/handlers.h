#pragma once

#include <filesystem>
#include <string>

#include "catalogue.h"
#include "service.h"
#include "value_field.h"

namespace lmk {

struct StartupOptions {
  std::filesystem::path currentFolder;
  // Stands for c:\lmk_cfg.aab: used as the working folder when a file can be written there.
  std::filesystem::path probeFolder = "/lmk_cfg.aab";
};

// Builds the main window's model and state, scans the ports, restores "arn.cfg".
void BuildMainWindow(Service& service, const StartupOptions& options);
// The window's create event.
void FormCreate(Service& service);

// "Выход": saves port and rate when there is something to save, then closes.
void BitBtn1Click(Service& service);
// "Установить связь": identification with the password from the value field.
void BitBtn2Click(Service& service);
// "Выполнить", "Прервать", "Найти", "Просмотр", "Редактиров.", "Начать": the chosen entry's
// operation from the catalogue, with the mode of the button.
void BitBtn5Click(Service& service, const Catalogue& catalogue);
void BitBtn6Click(Service& service);
void BitBtn7Click(Service& service, const Catalogue& catalogue);
void BitBtn8Click(Service& service, const Catalogue& catalogue);
void BitBtn9Click(Service& service, const Catalogue& catalogue);
void BitBtn10Click(Service& service, const Catalogue& catalogue);

// Change events of the port list and the rate list; the value field's is Edit1Change.
void comChange(Service& service, int index);
void speedChange(Service& service, int index);

}  // namespace lmk
