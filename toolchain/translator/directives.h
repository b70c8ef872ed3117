#pragma once
// What the translator does with each assembler directive of the back end's output.
#include <string>
#include <string_view>

namespace i8086 {

enum class DirectiveUse {
  kPass,     // GNU as reads it the same for the 8086
  kDrop,     // says nothing the 8086 program needs (a file name, a compiler banner)
  kRewrite,  // written anew (*rewritten)
  kUnknown,  // stops the translation
};

DirectiveUse ClassifyDirective(std::string_view name, std::string_view arguments,
                               std::string* rewritten);

}  // namespace i8086
