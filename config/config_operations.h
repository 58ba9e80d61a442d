#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "copy_progress.h"
#include "service.h"
#include "terminal_copy.h"

namespace lmk {

// Where the differences are shown before anything is written: the window's table, the
// command-line tool's lines.
class DifferenceView {
 public:
  virtual ~DifferenceView() = default;
  virtual void ShowDifferences(const std::vector<ConfigDifference>& differences) = 0;
};

// How a copy operation ended; every message has been shown through the dialogs.
enum class CopyEnd {
  Done,       // saved, equal, or written
  Differs,    // a comparison found differences
  Failed,     // an entry was not read or not written
  FileError,  // the file could not be read, written or parsed
  Declined,   // the engineer answered No
  Aborted,
};

struct CopyOutcome {
  CopyEnd end = CopyEnd::Done;
  int entries = 0;  // saved, differing, or written
};

// All three run on the open port under state.RegisterModel and leave the selection of
// the window as they found it.

// Whether a saved copy carries group 7, the passwords.
enum class Passwords { Saved, LeftOut };

// Reads every entry (group 7 only when `passwords` says so) and writes the copy file,
// dated `date`, readable by its owner alone. A file that cannot be created is known
// before the terminal is read.
CopyOutcome SaveConfig(Service& service, const std::filesystem::path& file, const std::string& date,
                       CopyProgress& progress, Passwords passwords = Passwords::Saved);

// Reads the terminal and shows where it differs from the file. A line of the file that
// cannot be written counts as a difference.
CopyOutcome CompareConfig(Service& service, const std::filesystem::path& file,
                          CopyProgress& progress, DifferenceView& view);

// Compares, shows the differences, asks, then writes only the differing entries; stops on
// the first refusal with the entry named and how many were written. A line of the file
// that cannot be written makes it end Failed after the others are written. `confirmed`
// skips the question.
CopyOutcome RestoreConfig(Service& service, const std::filesystem::path& file,
                          CopyProgress& progress, DifferenceView& view, bool confirmed = false);

// The local time as a copy file dates it: "16.12.2026 13:05".
std::string CopyDateNow();

}  // namespace lmk
