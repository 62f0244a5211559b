// A field declared again in shell::Lesson would silently hide the one typeset::State has,
// and the two folders would then read different values. These names must stay Lesson's own.
#include "shell/lesson.h"

#include <gtest/gtest.h>

#include "platform/headless.h"

namespace {

#define LESSON_OWN_FIELD(name)                                                 \
  template <class S>                                                           \
  concept has_##name = requires { &S::name; };                                 \
  static_assert(has_##name<shell::Lesson>, #name " is no field of the lesson"); \
  static_assert(!has_##name<typeset::State>, #name " is already in typeset::State");

LESSON_OWN_FIELD(TITLE_s)
LESSON_OWN_FIELD(KAIX)
LESSON_OWN_FIELD(KAIY)
LESSON_OWN_FIELD(AINP)
LESSON_OWN_FIELD(AINP_s)
LESSON_OWN_FIELD(XX)
LESSON_OWN_FIELD(YY)
LESSON_OWN_FIELD(CCC0)
LESSON_OWN_FIELD(SENTAKU)
LESSON_OWN_FIELD(DS)
LESSON_OWN_FIELD(DB)
LESSON_OWN_FIELD(X3)
LESSON_OWN_FIELD(TA1)
LESSON_OWN_FIELD(TA2)
LESSON_OWN_FIELD(TA3)

#undef LESSON_OWN_FIELD

TEST(Lesson, ArraysHaveTheirBoundsFromTheStart) {
  platform::Headless P;
  shell::Lesson L{P};
  EXPECT_EQ(L.T.bound(), 80);
  EXPECT_EQ(L.T_s.bound(), 80);
  EXPECT_EQ(L.F.bound(), 40);
  EXPECT_EQ(L.F_s.bound(), 40);
  EXPECT_EQ(L.X_a.bound(), 40);
  EXPECT_EQ(L.Y_a.bound(), 40);
  EXPECT_EQ(L.U.bound(), 40);
  EXPECT_EQ(L.V.bound(), 40);
  EXPECT_EQ(L.X_s.bound(), 20);
  EXPECT_EQ(L.RAB_s.bound(), 10);
  EXPECT_EQ(L.G.bound1(), 10);
  EXPECT_EQ(L.G.bound2(), 2);
}

}  // namespace
