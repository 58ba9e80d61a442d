/*
 * Checks that SplitGoodsImage cuts one full-size goods image into its seven fixed-width fields, in
 * order, and leaves the mark empty for input of another length.
 */
#include <gtest/gtest.h>

#include "goods_record.h"

namespace lmk {
namespace {

TEST(GoodsRecordTest, ImageSplitsIntoTheSevenFields) {
  // Widths 1, 13, 8, 40, 10, 2 and 4 sum to 78 bytes.
  const std::string image = "7" "0000000000010" "00000012" "Milk 3,2%                               "
                            "0000005990" "01" "0123";
  ASSERT_EQ(image.size(), kGoodsImageSize);
  const GoodsRecord record = SplitGoodsImage(image);
  EXPECT_EQ(record.mark, "7");
  EXPECT_EQ(record.barcode, "0000000000010");
  EXPECT_EQ(record.code, "00000012");
  EXPECT_EQ(record.name, "Milk 3,2%                               ");
  EXPECT_EQ(record.price, "0000005990");
  EXPECT_EQ(record.department, "01");
  EXPECT_EQ(record.taxes, "0123");
  EXPECT_TRUE(SplitGoodsImage("short").mark.empty());
}

}  // namespace
}  // namespace lmk
