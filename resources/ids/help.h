// The help's contexts: each is an anchor "context-N" of the help document and a context of the
// .HLP file, so a number here changes only together with both.
#pragma once

// The document's first page, where F1 opens with no dialog up.
#define HELP_START_PAGE 1
#define HELP_PREFERENCES 22
#define HELP_ITEM_PROPERTIES 35
#define HELP_PROGMAN_IMPORT 150
#define HELP_PERF_CONFIG 163
#define HELP_PERF_ERROR 164
// The first-run reading.
#define HELP_FIRST_STEPS 181
