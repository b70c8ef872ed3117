#pragma once
// The closing summary: one message box per problem found, the verdict, and the report
// note, shown one after the other once the main window is hidden.
#include <string_view>

namespace summary_texts {
// Where the maker's support bulletin board answers, and who signs the note.
constexpr std::string_view kBbsLine = "ZOR Support BBS: (503) 555-0199, up to 14400 baud, 8-N-1";
constexpr std::string_view kSignOff = "Thank you! - The Quillmoor Animation Co. support staff";
}  // namespace summary_texts

void RunClosingSummary();
