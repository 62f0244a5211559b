/*
 * Raises one error on a headless surface and checks the drawing, the halt and the page text given
 * to a screen reader.
 */
#include "shell/error/error_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"

namespace {

TEST(ErrorScreen, ClearsAndShowsLineNumberAndMessageThenHalts) {
  platform::Headless P{"123"};
  shell::Lesson L{P};
  P.set_bold(true);
  // Error takes the number first and the line second, but the screen shows the line first: {11,
  // 57} reads " 57, 11".
  EXPECT_THROW(shell::show_error_and_halt(L, rt::Error{11, 57}), platform::Stop);
  EXPECT_EQ(P.log(),
            (std::vector<std::string>{
                "clear",
                "text x=288 y=432 h=1 v=1 c=13 face=gothic size=16 bold=1 italic=0 "
                "s=\" 57, 11エラーが発生しました。マウスで×をクリックして下さい。\""}));
  EXPECT_TRUE(P.halted());
  EXPECT_EQ(P.error_number(), 11);
  EXPECT_EQ(P.error_line(), 57);
  EXPECT_TRUE(P.keys_left());  // no key was read
  // A screen reader gets the message, the page's one text.
  EXPECT_EQ(P.words().page_html(),
            "<div lang=\"ja\">\n<p> 57, 11エラーが発生しました。マウスで×をクリックして下さい。</p>\n</div>\n");
}

}  // namespace
