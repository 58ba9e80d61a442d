#pragma once

namespace lmk {

// The settings table a model shares with the other models of its family.
enum class RegisterFamily { A, B, C, D };

// What the paper-cut setting of the terminal offers under a model.
enum class CutChoices {
  Partial,      // on, partial cut, off
  Reserve,      // on, a reserved value, off
  None,         // nothing to choose, nothing said
  Unsupported,  // nothing to choose, and the window says the model cannot cut
};

// Everything the program knows about one register model.
struct RegisterModelRow {
  int model;
  RegisterFamily family;
  int advertisingLines;  // receipt texts: advertising lines, then cliché lines
  int clicheLines;
  bool narrowTexts;  // names and texts hold a few characters less
  CutChoices cut;
};

inline constexpr RegisterModelRow kRegisterModels[] = {
    {4, RegisterFamily::D, 10, 6, false, CutChoices::None},
    {6, RegisterFamily::B, 10, 6, true, CutChoices::Unsupported},
    {7, RegisterFamily::C, 20, 6, false, CutChoices::Reserve},
    {249, RegisterFamily::A, 3, 11, false, CutChoices::Partial},
    {250, RegisterFamily::A, 3, 11, false, CutChoices::Partial},
    {252, RegisterFamily::A, 3, 11, false, CutChoices::Partial},
};

// The row of a known model; nullptr for any other number (0: no register identified).
constexpr const RegisterModelRow* FindRegisterModel(int model) {
  for (const auto& row : kRegisterModels) {
    if (row.model == model) return &row;
  }
  return nullptr;
}

}  // namespace lmk
