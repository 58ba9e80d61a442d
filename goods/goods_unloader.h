#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "outcome.h"
#include "session.h"

namespace lmk {

// What CheckResultName makes of a result file's name.
enum ResultName : int {
  kNameWithExtension = 0,
  kNameInvalid = 1,
  kNameWithoutExtension = 2,
};

// The rules for a result file's full name ('/' separates folders; lengths in characters):
// not directly in "/", a base name of at most 28 characters, or 4 to 28 without an
// extension; an extension (0 to 3 characters) only in the last component.
ResultName CheckResultName(std::string_view fullName);

// What an unload did.
struct UnloadResult {
  Outcome outcome;
  std::filesystem::path file;  // the file written (".tov" added when asked); empty: none
  std::uint64_t written = 0;   // records written to it, deleted and faulty ones included
};

// Copies slots first..last of the terminal into a ".tov" file at `path`, each record as the
// terminal sent it with CR LF, until `last` or the end of the terminal's base. Reads slot
// `first` before anything else: a refusal there ends it with no file touched. A name the
// rules refuse is refused with its message; a name without an extension gets ".tov" when
// the user agrees; an existing file is overwritten only when the user agrees, and nothing is
// emptied before "Продолжить?". Messages and questions go through session.talk, what it does
// through session.progress; session.AbortFlag stops it, keeping what was written.
UnloadResult UnloadGoods(Session& session, const std::filesystem::path& path, std::uint32_t first,
                         std::uint32_t last);

// The two halves of UnloadGoods, for a front end that asks for the file in between: the read
// of slot `first` (kOk, also for a deleted or faulty record, or the code that ends the
// unload), and everything after it.
Outcome CheckUnloadStart(Session& session, std::uint32_t first);
UnloadResult UnloadGoodsAfterCheck(Session& session, const std::filesystem::path& path, std::uint32_t first,
                                   std::uint32_t last);

}  // namespace lmk
