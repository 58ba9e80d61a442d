# Every fuzz target, the library whose input it takes and the longest input worth trying
# (bytes: room for every branch, no more: a .spr line of 500 characters, a journal block
# of 500 lines, a settings copy with every group heading and a few lines); the fuzz
# build, scripts/fuzz.sh and the corpus replay of the ordinary test run share this list.
set(LMK_FUZZ_TARGETS
  frame_collector:lmk_core:1100
  await_answer:lmk_core:1100
  identification_answer:lmk_window:300
  table_answer:lmk_tables:600
  goods_record:lmk_goods:600
  tov_file:lmk_goods:2048
  spr_file:lmk_goods:1024
  journal_reply:lmk_journal:300
  journal_conversion:lmk_reports:2048
  shift_summary:lmk_reports:4096
  settings_file:lmk_window:8
  config_text:lmk_config:4096
)
set(LMK_FUZZ_DIR ${CMAKE_SOURCE_DIR}/fuzz)

# lmk_fuzz_split(<entry> <name var> <library var>)
macro(lmk_fuzz_split entry name library)
  string(REPLACE ":" ";" _parts ${entry})
  list(GET _parts 0 ${name})
  list(GET _parts 1 ${library})
endmacro()
