/*
 * Holds the fixed table of main-window controls. Each place ties a name to its Control member of
 * MainForm, its kind and rectangle, and its look, list length or icon. The Label, List and Button
 * builders fill the common cases. Places that need both a size and a look are written with
 * designated initializers. MainWindowLayout hands out the table in drawing order.
 */
#include "window_layout.h"

namespace lmk::ui {
namespace {

using K = ControlKind;
using L = ControlLook;
using S = QStyle::StandardPixmap;

// A zero width and height lets the label size itself to its text.
ControlPlace Label(std::string_view name, Control MainForm::*member, int x, int y,
                   L look = L::Plain) {
  return {.name = name, .member = member, .kind = K::Label, .rect = {x, y, 0, 0}, .look = look};
}

// The line count goes into listLines. Every other field keeps its default.
ControlPlace List(std::string_view name, Control MainForm::*member, QRect rect, int lines) {
  return {.name = name, .member = member, .kind = K::List, .rect = rect, .listLines = lines};
}

ControlPlace Button(std::string_view name, Control MainForm::*member, QRect rect, S icon) {
  return {.name = name, .member = member, .kind = K::Button, .rect = rect, .icon = icon};
}

// Several buttons share almost the same rectangle near y 297, and Edit1 and nastr share theirs.
// Later entries lie above earlier ones, so which one shows depends on each Control's visibility.
const ControlPlace kPlaces[] = {
    Label("Label8", &MainForm::Label8, 27, 21),
    Label("Label9", &MainForm::Label9, 27, 49),
    {.name = "Edit1", .member = &MainForm::Edit1, .kind = K::Edit, .rect = {26, 19, 601, 35},
     .look = L::Value},
    List("nastr", &MainForm::nastr, {26, 19, 337, 33}, 0),
    {.name = "Label10", .member = &MainForm::Label10, .kind = K::Label,
     .rect = {25, 52, 602, 25}, .look = L::Value},
    Label("Label6", &MainForm::Label6, 107, 92),
    Label("Label7", &MainForm::Label7, 62, 152),
    List("typ_zag", &MainForm::typ_zag, {27, 92, 337, 27}, 14),
    List("ts_nom_kkm", &MainForm::ts_nom_kkm, {28, 152, 337, 27}, 14),
    Label("Label2", &MainForm::Label2, 389, 97),
    Label("Label4", &MainForm::Label4, 371, 178),
    Button("BitBtn3", &MainForm::BitBtn3, {27, 217, 177, 59}, S::SP_ArrowDown),
    Button("BitBtn4", &MainForm::BitBtn4, {28, 298, 177, 58}, S::SP_ArrowUp),
    Button("BitBtn5", &MainForm::BitBtn5, {28, 298, 177, 57}, S::SP_MediaPlay),
    Button("BitBtn6", &MainForm::BitBtn6, {26, 297, 177, 59}, S::SP_BrowserStop),
    Button("BitBtn7", &MainForm::BitBtn7, {25, 297, 110, 59}, S::SP_FileDialogContentsView),
    Button("BitBtn8", &MainForm::BitBtn8, {138, 297, 110, 59}, S::SP_FileDialogDetailedView),
    Button("BitBtn9", &MainForm::BitBtn9, {252, 297, 110, 59}, S::SP_FileDialogListView),
    Button("BitBtn10", &MainForm::BitBtn10, {25, 298, 178, 57}, S::SP_MediaSeekForward),
    Button("BitBtn2", &MainForm::BitBtn2, {448, 239, 180, 58}, S::SP_DialogApplyButton),
    List("com", &MainForm::com, {510, 329, 118, 27}, 5),
    List("speed", &MainForm::speed, {510, 383, 118, 27}, 5),
    Button("BitBtn1", &MainForm::BitBtn1, {27, 383, 177, 58}, S::SP_DialogCloseButton),
    Label("Label1", &MainForm::Label1, 629, 436),
    // The room between "Выход" and the port lists: free in every state of the window.
    {.name = "Label3", .member = &MainForm::Label3, .kind = K::Label, .rect = {215, 368, 285, 76},
     .look = L::Status},
    // "Подождите" lies above whatever it shares room with.
    Label("Label5", &MainForm::Label5, 239, 222, L::Highlight),
};

}  // namespace

// The span covers a static array, so it stays valid for the whole program.
std::span<const ControlPlace> MainWindowLayout() { return kPlaces; }

}  // namespace lmk::ui
