// The review pages before their worked answers are written: each draws its header only.
#include "applications/review_frame.h"
#include "applications/review_pages.h"

namespace applications {

// The last argument counts pages within the unit, not exercises: page 2 covers exercises 2 and 3,
// so page 3 is headed 4 and page 7 is headed 8.
void show_review5_page1(shell::Lesson& L) { review_header(L, 5, 1); }
void show_review5_page2(shell::Lesson& L) { review_header(L, 5, 2); }
void show_review5_page3(shell::Lesson& L) { review_header(L, 5, 3); }
void show_review5_page4(shell::Lesson& L) { review_header(L, 5, 4); }
void show_review5_page5(shell::Lesson& L) { review_header(L, 5, 5); }
void show_review5_page6(shell::Lesson& L) { review_header(L, 5, 6); }
void show_review5_page7(shell::Lesson& L) { review_header(L, 5, 7); }

// Here the two counts part later: page 4 covers exercises 4 and 5, so page 6 is headed 7. Page 8
// is the last that review_header accepts for this unit; 9 raises an illegal call.
void show_review6_page1(shell::Lesson& L) { review_header(L, 6, 1); }
void show_review6_page2(shell::Lesson& L) { review_header(L, 6, 2); }
void show_review6_page3(shell::Lesson& L) { review_header(L, 6, 3); }
void show_review6_page4(shell::Lesson& L) { review_header(L, 6, 4); }
void show_review6_page5(shell::Lesson& L) { review_header(L, 6, 5); }
void show_review6_page6(shell::Lesson& L) { review_header(L, 6, 6); }
void show_review6_page7(shell::Lesson& L) { review_header(L, 6, 7); }
void show_review6_page8(shell::Lesson& L) { review_header(L, 6, 8); }

}  // namespace applications
