#pragma once

// The configuration tables of the terminal, groups 1..9 and 13, for a front end: their
// entries as the window offers them, and the read and write of one entry by its address
// with the value as the window shows it. The operations run on a session's open port.
#include "entry_address.h"
#include "entry_read.h"
#include "entry_view.h"
#include "entry_write.h"
#include "table_entries.h"
