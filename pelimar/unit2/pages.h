// The pages of Pelimar's unit 2, "平方根を用いた解法", by sub-menu item.
#pragma once

#include "shell/lesson/lesson.h"

namespace pelimar {

void show_square_root_drills_page(shell::Lesson& L);  // ① ax^2-b=0: drills ① to ⑤, item ⑥
void show_q2_answer_page(shell::Lesson& L);           // ② worked answer of 問2
void show_root_drills_page(shell::Lesson& L);         // ③ a√b: drills ⑦ to ⑨, item ⑩
void show_fraction_drills_page(shell::Lesson& L);     // ④ 分数: drills ⑪ and ⑫
void show_q3_answer_page(shell::Lesson& L);           // ⑤ worked answer of 問3

}  // namespace pelimar
