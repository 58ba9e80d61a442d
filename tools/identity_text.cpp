/*
 * Renders an Identification for people and for --json; both take the name from Windows-1251 to
 * UTF-8.
 */
#include "identity_text.h"

#include "cp1251.h"

namespace lmk::tools {

std::string IdentityLine(const Identification& id) {
  std::string line = "ФР " + std::to_string(id.reportedModel);
  // registerModel 0 marks a model outside the known list; the reported model number is still
  // printed first.
  if (id.registerModel == 0) line += " (" + Cp1251ToUtf8(UnknownRegisterName()) + ")";
  return line + " \"" + Cp1251ToUtf8(id.name) + "\", режим " + std::to_string(id.mode);
}

JsonObject IdentityJson(const Identification& id) {
  JsonObject object;
  object.Add("model", id.reportedModel)
      .Add("known", id.registerModel != 0)
      .Add("name", Cp1251ToUtf8(id.name))
      .Add("mode", static_cast<int>(id.mode));
  return object;
}

}  // namespace lmk::tools
