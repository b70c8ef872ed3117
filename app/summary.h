#pragma once
// The closing summary: one message box per problem found, the verdict, and the report
// note, shown one after the other once the main window is hidden.

void RunClosingSummary();
