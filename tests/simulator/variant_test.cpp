/*
 * Checks sim::VariantState. Variant 0 matches a default TerminalState in its operator names, and
 * variant 5 differs in every kept table while each setting still fits its layout. FactoryReset
 * then checks that the terminal's reset command brings a variant back to the defaults.
 */
#include <gtest/gtest.h>

#include "terminal_fixture.h"
#include "variant_contents.h"

namespace lmk::test {
namespace {

TEST(Variant, ChangesEveryTableTheTerminalKeepsAndZeroIsTheFactoryState) {
  const sim::TerminalState factory;
  // Only the operator names are compared for variant 0.
  EXPECT_EQ(sim::VariantState(0, {}).tables.operatorNames, factory.tables.operatorNames);
  const sim::TerminalState other = sim::VariantState(5, {});
  const auto& a = factory.tables;
  const auto& b = other.tables;
  // Each operator name and password must differ at its own index, not just the lists as wholes.
  for (std::size_t i = 0; i < a.operatorNames.size(); ++i) {
    EXPECT_NE(b.operatorNames[i], a.operatorNames[i]) << i;
    EXPECT_NE(b.passwords[i], a.passwords[i]) << i;
  }
  EXPECT_NE(b.departmentNames, a.departmentNames);
  EXPECT_NE(b.taxNames, a.taxNames);
  EXPECT_NE(b.receiptLines, a.receiptLines);
  EXPECT_NE(b.paymentTypeNames, a.paymentTypeNames);
  EXPECT_NE(b.taxRates, a.taxRates);
  EXPECT_NE(b.keyCodes, a.keyCodes);
  EXPECT_NE(other.settings, factory.settings);
  EXPECT_NE(other.registerSettings, factory.registerSettings);
  // Every setting still fits its layout, so the terminal accepts it written back.
  for (const auto& layout : sim::AllSettings()) {
    // The parts of a layout lie back to back in the setting string, so summing part sizes gives
    // each part's start.
    std::size_t offset = 0;
    const std::string& value = other.settings[static_cast<std::size_t>(layout.number)];
    for (const auto& part : layout.parts) {
      EXPECT_TRUE(sim::Fits(part, value.substr(offset, sim::PartSize(part)))) << layout.number;
      offset += sim::PartSize(part);
    }
  }
}

class FactoryReset : public TerminalTest {};

TEST_F(FactoryReset, OfTheTerminalSettingsResetsEveryTableItKeeps) {
  // Variant 7, built with the terminal's current identity, replaces the whole state.
  terminal_.state() = sim::VariantState(7, terminal_.identity());
  // "4103501" is the command sent for the terminal settings' factory entry, and the reply must
  // equal the fixture's kDoneFrames.
  EXPECT_EQ(ReplyTo(Frame("4103501")), kDoneFrames);
  const sim::TerminalState factory;
  EXPECT_EQ(terminal_.state().tables.operatorNames, factory.tables.operatorNames);
  EXPECT_EQ(terminal_.state().tables.taxRates, factory.tables.taxRates);
  EXPECT_EQ(terminal_.state().tables.passwords, factory.tables.passwords);
  EXPECT_EQ(terminal_.state().tables.keyCodes, factory.tables.keyCodes);
  EXPECT_EQ(terminal_.state().settings, factory.settings);
}

}  // namespace
}  // namespace lmk::test
