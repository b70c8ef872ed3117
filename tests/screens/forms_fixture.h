/*
 * Resets the facility and the console and installs the paint oracle both before and after a test,
 * so a derived SetUp that overrides this one has to call it before showing windows.
 */
#pragma once
// A fresh facility, appearance and headless console for each test.
#include <gtest/gtest.h>

#include "platform/sim/console.h"
#include "screens/forms/forms.h"
#include "screens/forms/types/appearance.h"
#include "tests/support/paint_oracle.h"
#include "tests/support/run_until_idle.h"
#include "tests/support/screen_text.h"

using scenario::RunEnd;
using scenario::RunOutcome;
using scenario::RunUntilIdle;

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
