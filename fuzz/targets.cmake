# Every fuzz target and the library whose input it takes; the fuzz build and the corpus
# replay of the ordinary test run share this list.
set(LMK_FUZZ_TARGETS
  frame_collector:lmk_core
  await_answer:lmk_core
  identification_answer:lmk_console
  table_answer:lmk_tables
  goods_record:lmk_goods
  tov_file:lmk_goods
  spr_file:lmk_goods
  journal_reply:lmk_journal
  journal_conversion:lmk_reports
  shift_summary:lmk_reports
  settings_file:lmk_console
)
set(LMK_FUZZ_DIR ${CMAKE_SOURCE_DIR}/fuzz)

# lmk_fuzz_source(<entry> <name var> <library var>)
macro(lmk_fuzz_split entry name library)
  string(REPLACE ":" ";" _parts ${entry})
  list(GET _parts 0 ${name})
  list(GET _parts 1 ${library})
endmacro()
