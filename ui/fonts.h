#pragma once

#include <QFont>

namespace lmk::ui {

// Bold Tahoma or the nearest installed sans font.
QFont WindowFont();
// The fixed-pitch bold font shared by the value field and its column ruler.
QFont ValueFont();

}  // namespace lmk::ui
