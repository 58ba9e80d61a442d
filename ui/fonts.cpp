/*
 * Builds the two fonts the windows use: fresh QFonts with ordered family fallbacks, bold, sized in
 * pixels.
 */
#include "fonts.h"

#include <QStringList>

namespace lmk::ui {

QFont WindowFont() {
  QFont font;
  // The first installed family wins; the style hint covers a system with none of them.
  font.setFamilies({"Tahoma", "Liberation Sans", "DejaVu Sans"});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(14);
  font.setBold(true);
  return font;
}

QFont ValueFont() {
  QFont font;
  font.setFamilies({"Courier New", "Liberation Mono", "DejaVu Sans Mono"});
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  // 43 ruler columns must fit the 602-pixel ruler.
  font.setPixelSize(20);
  font.setBold(true);
  return font;
}

}  // namespace lmk::ui
