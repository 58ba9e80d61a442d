#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "outcome.h"
#include "session.h"
#include "terminal_copy.h"

namespace lmk {

// Where the differences are shown before anything is written: the window's table, the
// command-line tool's lines.
class DifferenceView {
 public:
  virtual ~DifferenceView() = default;
  virtual void ShowDifferences(const std::vector<ConfigDifference>& differences) = 0;
  // The differences shown last no longer stand: the terminal is read anew.
  virtual void WithdrawDifferences() {}
};

// How a copy operation ended.
enum class CopyEnd {
  Done,       // saved, equal, or written
  Differs,    // a comparison found differences
  Failed,     // an entry was not read or not written, or a line of the file was skipped
  FileError,  // the file could not be read, written or parsed
  Declined,   // the engineer answered No
  Aborted,
};

struct CopyOutcome {
  CopyEnd end = CopyEnd::Done;
  int entries = 0;  // saved, differing, or written
  // Always shown: every message has been said through session.talk. kOk for Done and
  // Differs, kAborted, the code an entry stopped with, else kNotDone.
  Outcome outcome = Outcome::Shown(kOk);
};

// All three run on the session's open port under its register model. They say what they
// do and how far they have come through session.progress, with "Прервать" offered; the
// session's AbortFlag stops them between two entries.

// Whether a saved copy carries group 7, the passwords.
enum class Passwords { Saved, LeftOut };

// Reads every entry (group 7 only when `passwords` says so) and writes the copy file,
// dated `date`, readable by its owner alone. A file that cannot be created is known
// before the terminal is read.
CopyOutcome SaveConfig(Session& session, const std::filesystem::path& file,
                       const std::string& date, Passwords passwords = Passwords::Saved);

// Reads the terminal and shows where it differs from the file. A line of the file that
// cannot be written counts as a difference.
CopyOutcome CompareConfig(Session& session, const std::filesystem::path& file,
                          DifferenceView& view);

// Compares, shows the differences, asks, then writes only the differing entries; stops on
// the first refusal with the entry named and how many were written. A line of the file
// that cannot be written makes it end Failed after the others are written. `confirmed`
// skips the question.
CopyOutcome RestoreConfig(Session& session, const std::filesystem::path& file,
                          DifferenceView& view, bool confirmed = false);

// The local time as a copy file dates it: "16.12.2026 13:05".
std::string CopyDateNow();

}  // namespace lmk
