#pragma once

#include <string>

#include "identification.h"
#include "json_writer.h"

namespace lmk::tools {

// What the identification learned, on one line: "ФР 250 "Учебный ФР-250", режим 1"; a
// model outside the known list is said to be one. UTF-8.
std::string IdentityLine(const Identification& id);

// The same for --json: model, name, mode, known.
JsonObject IdentityJson(const Identification& id);

}  // namespace lmk::tools
