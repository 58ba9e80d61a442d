/*
 * Holds the seven entries of the goods group in list order. Each entry ties a caption to its
 * argument flag, Edit1 preset, button set and operation.
 */
#include "goods_entries.h"

#include "cp1251.h"

namespace lmk {

namespace {

// The range a partial load or an unload starts from: the whole base.
constexpr std::string_view kWholeRange = "1-60000";

constexpr auto kFullLoad = cp1251("1.Загрузить БД товаров полностью");
constexpr auto kPartialLoad = cp1251("2.Загрузить БД частично (по ном.зап.)");
constexpr auto kAddRecord = cp1251("3.Добавить одну запись");
constexpr auto kRecordByCode = cp1251("4.Запись по коду");
constexpr auto kRecordByNumber = cp1251("5.Запись по номеру");
constexpr auto kUnload = cp1251("6.Выгрузить БД товаров");
constexpr auto kClear = cp1251("7.Очистить БД товаров");

using enum GoodsButtons;

// Only partial load and unload preset Edit1 with the whole range; the by-code and by-number
// entries take an argument but start empty.
constexpr GoodsEntry kEntries[] = {
    {kFullLoad.view(), false, "", kRun, GoodsOperation::kFullLoad},
    {kPartialLoad.view(), true, kWholeRange, kRun, GoodsOperation::kPartialLoad},
    {kAddRecord.view(), false, "", kRun, GoodsOperation::kAddRecord},
    {kRecordByCode.view(), true, "", kFindViewEdit, GoodsOperation::kRecordByCode},
    {kRecordByNumber.view(), true, "", kFindViewEdit, GoodsOperation::kRecordByNumber},
    {kUnload.view(), true, kWholeRange, kRun, GoodsOperation::kUnload},
    {kClear.view(), false, "", kRun, GoodsOperation::kClear},
};

}  // namespace

std::span<const GoodsEntry> GoodsEntries() { return kEntries; }

// Negative and too-large indexes both give nullopt; the index is cast only after the negative
// check.
std::optional<GoodsEntry> GoodsEntryAt(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= std::size(kEntries)) return std::nullopt;
  return kEntries[static_cast<std::size_t>(index)];
}

}  // namespace lmk
