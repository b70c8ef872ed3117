#pragma once
// A fresh facility, appearance and headless console for each test, and runners that
// turn the headless console's exceptions back into outcomes.
#include <gtest/gtest.h>

#include <functional>

#include "platform/sim/console.h"
#include "screens/forms/forms.h"
#include "screens/forms/types/appearance.h"
#include "tests/support/paint_oracle.h"
#include "tests/support/screen_text.h"

enum class Outcome { Returned, WaitingForInput, Ended };

// Runs `body` until it returns, waits for input the script does not have, or ends
// the process.
inline Outcome RunUntilIdle(const std::function<void()>& body, int* status = nullptr) {
  try {
    body();
    return Outcome::Returned;
  } catch (const sim::ScriptExhausted&) {
    return Outcome::WaitingForInput;
  } catch (const sim::ProcessEnded& ended) {
    if (status != nullptr) *status = ended.status;
    return Outcome::Ended;
  }
}

class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  void TearDown() override { Fresh(); }
  static void Fresh() {
    ResetFormsFacility();
    sim::ResetConsole();
    paint_oracle::Install();
  }
  static const sim::Screen& Shown() { return sim::ShownScreen(); }
};
