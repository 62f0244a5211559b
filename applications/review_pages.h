// The pages of the two review units, one function a page. Every screen of these pages
// begins with review_header (applications/review_frame.h); a page returns with its last
// screen left on view while the unit's sub-menu reads the next number.
#pragma once

#include "shell/lesson.h"

namespace applications {

// Unit 5, "学びをたしかめよう": exercise 1; 2 and 3; 4; 5; 6; 7; 8.
void show_review5_page1(shell::Lesson& L);
void show_review5_page2(shell::Lesson& L);
void show_review5_page3(shell::Lesson& L);
void show_review5_page4(shell::Lesson& L);
void show_review5_page5(shell::Lesson& L);
void show_review5_page6(shell::Lesson& L);
void show_review5_page7(shell::Lesson& L);

// Unit 6, "学びを身につけよう": exercise 1; 2; 3; 4 and 5; 6; 7; 8; 9.
void show_review6_page1(shell::Lesson& L);
void show_review6_page2(shell::Lesson& L);
void show_review6_page3(shell::Lesson& L);
void show_review6_page4(shell::Lesson& L);
void show_review6_page5(shell::Lesson& L);
void show_review6_page6(shell::Lesson& L);
void show_review6_page7(shell::Lesson& L);
void show_review6_page8(shell::Lesson& L);

}  // namespace applications
