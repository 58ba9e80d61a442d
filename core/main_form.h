#pragma once

#include <string>

#include "control.h"

namespace lmk {

// The main window as a model: every control by its layout name. Handlers change it;
// the window draws it.
struct MainForm {
  Control Edit1, nastr, typ_zag, ts_nom_kkm, com, speed;
  Control Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10;
  Control BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7, BitBtn8, BitBtn9,
      BitBtn10;
  std::string caption;           // window caption
  std::string applicationTitle;  // task bar title
  bool closed = false;           // set by "Выход"
  bool windowVisible = true;     // hidden while the barcode window is open
  bool busy = false;             // an operation runs: only "Прервать" takes input
};

}  // namespace lmk
