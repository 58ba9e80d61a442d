#pragma once

// The journal's files as the front ends work on them (group 14 of the window, lmk-journal):
// each call takes paths and plain values, reports through one Progress, stops when its
// abort flag is raised and returns one Outcome. Files only: no port, no window.
//
//   CheckJournalName                  the report's name beside a journal, or the refusal
//   ConvertJournal                    a journal file into its Стелла report
//   ShiftNumber, FindSummaryRange     the shifts a summary joins, from the last closed one
//   BuildSummary                      the shift reports joined into TTTT_lmk.rep
//   CheckJournalFile + renderings     what in a journal is not consistent, as text or JSON
//   FileMessage and the report texts  the messages the outcomes carry

#include "journal_check.h"
#include "journal_conversion.h"
#include "journal_name.h"
#include "report_texts.h"
#include "shift_files.h"
#include "summary_join.h"
