#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "handlers.h"
#include "ui_program.h"

namespace lmk::test {
namespace {

// A key press as a keyboard layout delivers it: the typed text, whatever the key.
void Type(QWidget* widget, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
}

struct TypedCase {
  const char* typed;
  bool accepted;
  std::string bytes;  // what the core holds afterwards

  friend void PrintTo(const TypedCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }
};

class ValueFieldTest : public testing::TestWithParam<TypedCase> {};

TEST_P(ValueFieldTest, TakesOnlyCharactersOfTheCodePage) {
  const TypedCase& c = GetParam();
  UiProgram program(Peer::None);
  auto* edit = program.Find<QLineEdit>("Edit1");
  Type(edit, "A");

  Type(edit, QString::fromUtf8(c.typed));

  EXPECT_EQ(edit->text(), c.accepted ? "A" + QString::fromUtf8(c.typed) : QString("A"));
  EXPECT_EQ(program.service().state.ValueText, c.bytes);
  EXPECT_EQ(program.service().form.Edit1.caption, c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, ValueFieldTest,
    testing::Values(TypedCase{"Жё", true, "A\xC6\xB8"},
                    TypedCase{"№€", true, "A\xB9\x88"},
                    TypedCase{"ä", false, "A"},          // Latin-1, not in the code page
                    TypedCase{"中", false, "A"},
                    TypedCase{"😀", false, "A"},         // a surrogate pair
                    TypedCase{"ok中", false, "A"}));     // refused whole, not in part

// A value from the terminal may hold 0x98, the byte without a character: it must not stop
// the engineer's edits from reaching the core.
TEST(ValueFieldBytesTest, EveryByteOfAValueCanBeEditedFurther) {
  UiProgram program(Peer::None);
  Edit1Change(program.service(), "AB\x98");
  program.window().Render();
  auto* edit = program.Find<QLineEdit>("Edit1");
  edit->end(false);
  Type(edit, "Z");
  EXPECT_EQ(program.service().state.ValueText, "AB\x98Z");
}

// The ruler marks columns of the value: its first character starts where the value's does.
TEST(ValueFieldRulerTest, RulerColumnsLineUpWithTheValue) {
  UiProgram program(Peer::None);
  auto* edit = program.Find<QLineEdit>("Edit1");
  auto* ruler = program.Find<QLabel>("Label10");
  const QString ruler_text = "1    |    |10  |    |20  |    |30  |    |40";
  edit->setText(ruler_text);
  ruler->setText(ruler_text);
  ruler->show();
  EXPECT_EQ(edit->font(), ruler->font());

  const QImage shot = program.window().grab().toImage();
  // Leftmost and rightmost dark pixel of a horizontal band, in window coordinates.
  auto ink = [&](const QWidget* widget) {
    const QRect band = widget->geometry().adjusted(2, 2, -2, -2);
    int first = -1;
    int last = -1;
    for (int x = band.left(); x <= band.right(); ++x) {
      for (int y = band.top(); y <= band.bottom(); ++y) {
        if (qGray(shot.pixel(x, y)) < 100) {
          if (first < 0) first = x;
          last = x;
          break;
        }
      }
    }
    return std::pair{first, last};
  };
  const auto [editFirst, editLast] = ink(edit);
  const auto [rulerFirst, rulerLast] = ink(ruler);
  ASSERT_GE(editFirst, 0);
  EXPECT_NEAR(rulerFirst, editFirst, 1);
  EXPECT_NEAR(rulerLast, editLast, 1);
}

}  // namespace
}  // namespace lmk::test
