/*
 * Checks how dates are written by the date codes, with the clock standing at noon on 1 June 2024.
 * The fixture gives Alpha fixed creation and modification times, so the formatted results can be
 * spelled out.
 */
#include <gtest/gtest.h>

#include "export/TemplateWorld.h"

namespace {
class DateCodesTest : public testing::Test, public TemplateWorld {
 protected:
  DateCodesTest() {
    alpha.Set("Created", MakeTime(2023, 1, 2, 8, 5));
    alpha.Set("Modified", MakeTime(2024, 2, 29, 17, 30));
  }
};

// today accepts a format as its only argument, but created(y) does not: a format needs a note
// before it, and without one the short form is used. h counts to 24, hence 17:30 PM.
TEST_F(DateCodesTest, DatesAreWrittenInTheirFormatAndTheShortFormByDefault) {
  ExpectPages(&alpha, {
                          {"^today(h:mm)^", "12:00"},
                          {"^today(this, \"D/M0/y\")^", "01/06/2024"},
                          {"^today^", MakeTime(2024, 6, 1, 12, 0).AsExportString("l")},
                          {"^created(this, y)^", "2023"},
                          {"^created(y)^", MakeTime(2023, 1, 2, 8, 5).AsExportString("l")},
                          {"^created(Beta, y)^", beta.Created().AsExportString("y")},
                          {"^modified(this,D M0)^", "29 02"},
                          {"^lastmodified(this,h:mm p)^", "17:30 PM"},
                          {"^get(Start,=)^", start.ISO8601DateString()},
                      });
}

// Even today writes nothing without a note, although its value does not depend on one. A time of
// zero is written as never.
TEST_F(DateCodesTest, WithoutANoteDatesWriteNothingAndAreFalse) {
  EXPECT_EQ(ExportAlone("[^today^^created^]", nullptr), "[]");
  EXPECT_EQ(Export("^if(^created^)^yes^else^no^endif^", &alpha), "yes");
  beta.Set("Due", STime(0));
  EXPECT_EQ(Export("^get(Due)^", &beta), "never");
}
}  // namespace
